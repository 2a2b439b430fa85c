#pragma once
// The developer aids over every screen, in the base scene: the debug console, the last log line
// and the frame-time readout (all three shown while "DebugConsoleEnabled" is on), the K-key
// screenshot and the drag threshold scaled to the screen.

class Scene;

namespace DeveloperOverlayBuilder {
void Build(Scene& base);
}
