#pragma once
// "S_EggObtained": the egg-obtained screen, built around KV_EggObtainedManager.

class Scene;

namespace EggObtainedScene {
void Build(Scene& scene);
}
