#pragma once
// "S_RunTest": a run on its own, for tests, benchmarks and screenshots until the home scene is
// composed from its halves. It holds the managers a run talks to, the world half when it is part
// of the build, and the dragon half, and opens in the home state with the game's first dragon,
// world and theme (or those given).

#include <cstdint>

class Scene;

struct KV_RunTestSettings {
    int32_t dragonId = 1;
    int32_t worldId = 0;
    int32_t themeIndex = 0;  ///< among the world's themes
};

void BuildRunTestScene(Scene& scene, const KV_RunTestSettings& settings = {});
