#pragma once
// "S_Demo", the engine's show-case: a camera with a background, twinkling stars, a flapping
// dragon with a tail ribbon, a ribbon that follows the pointer, a cracking egg that can be spun
// with a drag, a dissolving egg, and the circular wipe that opens the screen.

class Scene;

namespace DemoScene {
void Build(Scene& scene);
}  // namespace DemoScene
