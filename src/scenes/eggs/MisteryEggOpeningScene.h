#pragma once
// "S_MisteryEggOpening": the mystery-egg reveal, built around KV_MisteryEggOpeningManager.

class Scene;

namespace MisteryEggOpeningScene {
void Build(Scene& scene);
}
