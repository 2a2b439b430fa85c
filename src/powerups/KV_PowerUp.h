#pragma once
// One of the twelve power-ups: its weight on tiles, look, duration and strength.

#include <cstdint>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/SpriteRef.h"

class KV_AudioClip;

class KV_PowerUp {
public:
    // The ids the game relies on.
    static constexpr int32_t DragonHeart = 1;
    static constexpr int32_t GiantMushroom = 2;
    static constexpr int32_t FairyDust = 3;
    static constexpr int32_t DragonSenses = 4;
    static constexpr int32_t DragonChilli = 5;
    static constexpr int32_t ThunderCloud = 6;
    static constexpr int32_t SandsOfTime = 7;
    static constexpr int32_t CosmicStars = 8;
    static constexpr int32_t LuckyCharm = 9;
    static constexpr int32_t CurvedSpoon = 10;
    static constexpr int32_t FrozenDragon = 11;
    static constexpr int32_t GhostDragon = 12;
    static constexpr int32_t Count = 12;

    int32_t id = 0;  ///< 1 to 12
    std::string name;
    std::string description;
    int32_t chance = 0;  ///< weight in the random choice of a tile's power-up
    SpriteRef sprite;
    Color primaryColor{1, 1, 1, 1};    ///< slot aura and countdown
    Color secondaryColor{1, 1, 1, 1};  ///< countdown
    Color dramaticBackgroundColor{1, 1, 1, 1};
    bool isActive = false;                   ///< authoring flag
    bool isPassive = false;                  ///< held rather than timed (the heart)
    int32_t duration = 0;                    ///< seconds when no other duration is given
    int32_t radius = 0;                      ///< reach of the curved spoon
    int32_t power = 0;                       ///< strength 0 to 10; the curved spoon's gap opening
    int32_t ticks = 0;                       ///< authoring value
    float newCameraOrthographicSize = 5.0f;  ///< while dragon senses runs
    float newTimeScale = 1.0f;               ///< while sands of time runs
    bool givesExtraLife = false;
    bool givesExtraShield = false;
    const KV_AudioClip* powerUpPickUpSound = nullptr;   ///< may be absent
    const KV_AudioClip* powerUpActiveSound = nullptr;   ///< may be absent
    const KV_AudioClip* powerUpDestroySound = nullptr;  ///< may be absent
    std::string powerUpPickupParticles;                 ///< effect name at the pickup

    /// The strength as a fraction: `power` between 0 and 10, clamped to 0..1.
    float PowerFraction() const;
    /// a + (b - a) x PowerFraction(): how far an effect goes from its weakest to its strongest.
    float ScaleByPower(float a, float b) const { return a + (b - a) * PowerFraction(); }
};
