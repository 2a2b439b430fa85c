#pragma once
// "S_EggOpening": the hatching scene, built around KV_EggOpeningManager.

class Scene;

namespace EggOpeningScene {
void Build(Scene& scene);
}
