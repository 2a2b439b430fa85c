#pragma once
// The scenery a theme puts behind the towers: layers of pictures that scroll with the dragon,
// and an optional sandstorm overlay that comes and goes.

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SpriteRef.h"

struct KV_SceneryLayer {
    SpriteRef sprite;          ///< key colour #ff00ff takes the theme's tint
    float scrollSpeed = 0.5f;  ///< texture scroll speed (KV_Parallax)
    bool vertical = false;     ///< scrolls upwards instead (KV_VerticalParallax)
    float height = 0.0f;       ///< vertical placement, 0 = bottom of the screen, 1 = top
    float alpha = 1.0f;
};

struct KV_SandstormSettings {
    Vector2 apparitionInterval{20, 40};  ///< seconds between sandstorms (min, max)
    Vector2 durationInterval{6, 12};     ///< seconds a sandstorm lasts (min, max)
};

class KV_EnvironmentTemplate {
public:
    std::vector<KV_SceneryLayer> layers;  ///< back to front
    std::optional<KV_SandstormSettings> sandstorm;
};
