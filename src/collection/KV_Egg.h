#pragma once
// One egg type. Ids 1 to 6 are the rarity eggs Common to Mythic (type pool All), 7 to 13 the type
// eggs Western to Cosmic (rarity pool All): egg id = 7 + DragonType.

#include <cstdint>
#include <string>
#include <vector>

#include "collection/rarityDragonPool.h"
#include "collection/typeDragonPool.h"
#include "platform/core/MaterialProperties.h"
#include "platform/core/Math.h"
#include "platform/core/SpriteRef.h"

class KV_Database;
class KV_Dragon;

class KV_Egg {
public:
    int32_t id = 0;
    int32_t sortId = 0;  ///< order in the nest screen's egg grid (ascending)
    std::string name;
    int32_t incubationTime = 0;  ///< whole hours
    SpriteRef shopIcon;
    const KV_Database* database = nullptr;  ///< whose dragons the egg draws from
    rarityDragonPool rarityPool = rarityDragonPool::All;
    typeDragonPool typePool = typeDragonPool::All;
    MaterialProperties material;  ///< the 3D egg's surface; carries "BreakingLevel"
    Vector3 eggScale{1, 1, 1};    ///< multiplies each scene's base egg scale

    /// Seconds an egg of this type incubates.
    int32_t IncubationSeconds() const { return incubationTime * 3600; }
    /// The dragons this egg can hatch, in list order: the egg's type with any rarity (rarity pool
    /// All), or the egg's rarity with any type (type pool All). Empty when both or neither are All.
    std::vector<const KV_Dragon*> Candidates() const;
    /// Draws the dragon inside a new egg, each candidate equally likely; nullptr (with an error
    /// logged) when there is none.
    const KV_Dragon* GenerateDragon() const;
};
