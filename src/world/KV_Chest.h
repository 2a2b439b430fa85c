#pragma once
// One kind of treasure chest (0 wooden, 1 iron, 2 golden, 3 runic): its weight among a slot's
// chests and the crowns it pays.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SpriteRef.h"

class KV_AudioClip;

class KV_Chest {
public:
    int32_t id = 0;  ///< 0..3 have a found flag in the save
    std::string name;
    int32_t chance = 0;           ///< weight among the slot's chests
    Vector2 crowns{0, 0};         ///< minimum and maximum crowns paid
    int32_t randomEggChance = 0;  ///< authoring value, not read by the game
    SpriteRef sprite;
    std::vector<const KV_AudioClip*> explosionAudioClips;  ///< all played when it breaks
    bool hasExtraRunes = false;
    std::string brokenChestParticles;  ///< effect name emitted where it breaks
};
