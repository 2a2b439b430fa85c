/*
 * Works out which dragons an egg may hatch and draws one of them at random. GenerateDragon builds
 * the candidate list afresh on each call, so it follows the database as it stands.
 */
#include "collection/KV_Egg.h"

#include "dragon/KV_Dragon.h"
#include "content/KV_Database.h"
#include "platform/log/Log.h"
#include "platform/time/Random.h"
#include "presentation/KV_LogTags.h"

std::vector<const KV_Dragon*> KV_Egg::Candidates() const {
    std::vector<const KV_Dragon*> candidates;
    if (!database) return candidates;
    for (const KV_Dragon& dragon : database->dragons) {
        // The enums are compared by number, so each pool value must keep the same number as its
        // dragon type or rarity.
        bool byType = rarityPool == rarityDragonPool::All && typePool != typeDragonPool::All &&
                      static_cast<int32_t>(dragon.type) == static_cast<int32_t>(typePool);
        bool byRarity = typePool == typeDragonPool::All && rarityPool != rarityDragonPool::All &&
                        static_cast<int32_t>(dragon.rarity) == static_cast<int32_t>(rarityPool);
        if (byType || byRarity) candidates.push_back(&dragon);
    }
    return candidates;
}

const KV_Dragon* KV_Egg::GenerateDragon() const {
    std::vector<const KV_Dragon*> candidates = Candidates();
    if (candidates.empty()) {
        Log(LogTag::Egg, "Egg " + std::to_string(id) + " (" + name + ") has no dragon to hatch: index out of range",
            LogLevel::Error);
        return nullptr;
    }
    // The upper bound is exclusive: three candidates give an index of 0 to 2.
    return candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}
