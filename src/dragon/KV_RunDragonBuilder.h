#pragma once
// The dragon half of the run's scene: the dragon registry, the camera with its framing and shakes,
// the dragon (picture, tail trail, mouth, body) and its controller, its loot effects, the fire
// breath, the death burst and, with --autoplay, the pilot. The world half (sky, tiles, royals,
// chests) is built beside it.

class Scene;

void BuildRunDragon(Scene& scene);
