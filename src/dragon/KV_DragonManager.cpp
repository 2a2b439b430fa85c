/*
 * Answers look-ups over the list of dragon records and works out ownership from the save at each
 * call, so no copy of it here can go stale.
 */
#include "dragon/KV_DragonManager.h"

#include <algorithm>

#include "persistence/KV_PersistenceManager.h"

const KV_Dragon* KV_DragonManager::GetDragon(int ID) const {
    if (dragons.empty()) return nullptr;
    // With 5 dragons, the IDs 0 and 9 skip the search and give the first dragon.
    if (ID > 0 && size_t(ID) <= dragons.size())
        for (const KV_Dragon* dragon : dragons)
            if (dragon && dragon->id == ID) return dragon;
    return dragons.front();
}

std::vector<const KV_Dragon*> KV_DragonManager::GetDragons(DragonType category) const {
    std::vector<const KV_Dragon*> result;
    for (const KV_Dragon* dragon : dragons)
        if (dragon && dragon->type == category) result.push_back(dragon);
    // Owned before locked; the sort is stable on the id order it is given.
    std::sort(result.begin(), result.end(), [](const KV_Dragon* a, const KV_Dragon* b) { return a->id < b->id; });
    // Keeps the id order inside both groups: ids 1 to 4 with 2 and 4 owned become 2, 4, 1, 3.
    std::stable_partition(result.begin(), result.end(), [](const KV_Dragon* d) { return IsUnlocked(*d); });
    return result;
}

bool KV_DragonManager::IsUnlocked(const KV_Dragon& dragon) {
    const KV_PersistenceManager* persistence = KV_PersistenceManager::instance;
    // Without a persistence instance, each dragon counts as locked.
    return persistence && IsUnlocked(dragon, persistence->saveData);
}

bool KV_DragonManager::IsUnlocked(const KV_Dragon& dragon, const KV_SaveData& save) {
    return save.GetDragonShards(dragon.id) > 0;
}
