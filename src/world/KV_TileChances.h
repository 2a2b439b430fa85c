#pragma once
// Content weights of a world's tiles: the weighted roll picks none, a portal, a royal, a chest,
// an egg or a power-up. Weights are not negative.

#include <cstdint>

#include "platform/core/AnimationCurve.h"

class KV_TileChances {
public:
    int32_t normalChance = 0;  ///< weight of a tile with no content
    int32_t royalChance = 0;
    int32_t chestChance = 0;
    int32_t powerUpChance = 0;
    int32_t eggChance = 0;
    AnimationCurve portalChanceCurve;  ///< portal weight by difficulty counter / 100
};
