#pragma once
// A crowns pack of the store. The six packs, smallest to largest, pair with the save's first-time
// flags hasPurchasedCrownsPack1 to 6.

#include <cstdint>

#include "platform/core/SpriteRef.h"

class KV_CrownsPack {
public:
    SpriteRef shopIcon;
    int32_t amount = 0;  ///< crowns granted (twice the first time)
};
