#pragma once
// "S_Loading": the first screen, shown while the save loads.

class Scene;

namespace LoadingScene {
void Build(Scene& scene);
}
