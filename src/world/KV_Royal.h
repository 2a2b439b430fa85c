#pragma once
// One kind of royal: the small creature a dragon eats for a crown.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SpriteRef.h"
#include "world/RoyalBehaviour.h"

class KV_AudioClip;

class KV_Royal {
public:
    int32_t id = 0;
    std::string name;
    SpriteRef idle;                    ///< eyes open
    SpriteRef idle2;                   ///< eyes closed (blinking, sleeping)
    std::string deathParticles;        ///< effect name emitted where the royal dies
    Vector3 transformOffset{0, 0, 0};  ///< local position of the picture in its slot
    Vector3 transformScale{1, 1, 1};   ///< local scale of the picture
    Vector2 offset{0, 0};              ///< box collider offset
    Vector2 size{1, 1};                ///< box collider size
    bool canSleep = false;             ///< sleep particles in night themes
    bool hasExtraAtrezzo = false;      ///< shows the slot's extra decoration
    Vector2 extraAtrezzoOffset{0, 0};
    RoyalBehaviour behaviour = RoyalBehaviour::Static;
    std::vector<const KV_AudioClip*> deathAudioClips;  ///< all played when it dies
    int32_t layer = 0;                                 ///< drawing order of the picture
};
