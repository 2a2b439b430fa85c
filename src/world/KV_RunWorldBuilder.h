#pragma once
// The world half of the run's scene: sky, stars, mist, the three cloud layers, the scenery parent,
// water and bubbles, the world manager that themes them, and the tile manager with its recycle
// marker. The dragon half (camera, dragon, HUD hooks) is built by the dragon side.

class Scene;

void BuildRunWorld(Scene& scene);
