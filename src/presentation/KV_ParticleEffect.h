#pragma once
// A pooled one-shot effect that game code emits by name ("PS_NovaExplosion"): how many emitters
// its pool keeps and the look the effects manager builds them with.

#include <cstdint>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/SpriteRef.h"

class KV_ParticleEffect {
public:
    std::string name;       ///< "PS_" followed by the effect's name
    int32_t poolSize = 2;   ///< emitters kept ready; at least one
    bool looping = false;   ///< a looping emitter stays on after playing
    std::string preset;     ///< motion recipe: "burst", "nova", "debris", "sparkle", "splash"
    SpriteRef sprite;       ///< particle picture
    int32_t count = 20;     ///< particles per emission
    float duration = 1.0f;  ///< seconds
    float radius = 1.0f;    ///< world units the particles travel
    Color primaryColor{1, 1, 1, 1};
    Color secondaryColor{1, 1, 1, 1};
};
