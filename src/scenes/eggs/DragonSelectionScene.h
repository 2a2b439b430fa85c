#pragma once
// "S_DragonSelection": the collection screen, built around KV_DragonSelectionManager.

class Scene;

namespace DragonSelectionScene {
void Build(Scene& scene);
}
