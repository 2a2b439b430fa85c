#pragma once
// One world (ids 0 to 7): what its course is built from, the royals living there, its music,
// water and bubbles, and its themes.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/AnimationCurve.h"
#include "platform/core/SpriteRef.h"
#include "world/KV_TileTemplate.h"

class KV_AudioClip;
class KV_Royal;
class KV_Theme;

class KV_World {
public:
    int32_t id = 0;
    std::string name;
    SpriteRef portrait;
    std::vector<const KV_Theme*> themes;    ///< at least one, in authoring order
    std::vector<const KV_Royal*> royals;    ///< at least one
    std::string towerDestructionParticles;  ///< effect name played where a tower breaks
    AnimationCurve spacingCurve;            ///< distance between towers by run progress 0..1
    AnimationCurve closureCurve;            ///< half-height of the gap by run progress 0..1
    KV_TileTemplate tile;
    const KV_AudioClip* audioClip = nullptr;  ///< the world's music
    bool hasWater = false;
    bool isUnderwater = false;  ///< bubbles
};
