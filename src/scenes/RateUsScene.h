#pragma once
// Builds "S_RateUs": the "do you love the game?" panel and the feedback panel that replaces it.

class Scene;

namespace RateUsScene {
void Build(Scene& scene);
}
