#pragma once
// A plain screen for a scene whose real screen is not built yet: its name and a back button home,
// so every transition of the game can be walked.

#include <string>

class Scene;

namespace PlaceholderScreen {
void Build(Scene& scene);
}
