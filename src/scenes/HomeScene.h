#pragma once
// "S_Home": the title overlay, the home screen, the run and its HUD.

class Scene;

namespace HomeScene {
void Build(Scene& scene);
}
