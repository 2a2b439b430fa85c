#pragma once
// The nest screen "S_Nest": the ring of nest stands in the world under a camera that slides along
// it, and over it the interface: back, title, the crowns counter, captions and buttons of the
// stands, the row of dots, the egg grid, the floating drag icon and the popups.

class Scene;

namespace NestScene {
void Build(Scene& scene);
}
