#pragma once
// "S_Postgame": the end of a run over the current theme's sky.

class Scene;

namespace PostgameScene {
void Build(Scene& scene);
}
