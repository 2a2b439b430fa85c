// The persistence manager's answer about the progression track.
#include "persistence/KV_PersistenceManager.h"

#include <algorithm>

#include "meta/KV_ProgressTree.h"

// Dragon ids start at 1, so id 1 reads slot 0. Only entries that have both a tree row and a
// collected flag are counted, which keeps the two lists safe to index when their lengths differ.
// With thresholds 0, 100 and 250, a score of 120 and nothing collected, two are reached and the
// result is 1.
int32_t KV_PersistenceManager::GetProgressionRewardsToCollect(int32_t dragonID) const {
    if (!progressTree || dragonID < 1 || size_t(dragonID) > saveData.dragonPersistence.size()) return 0;
    const KV_DragonPersistence& dragon = saveData.dragonPersistence[size_t(dragonID - 1)];
    const auto& entries = progressTree->TableListWithIndexLabels;
    const size_t flags = std::min(entries.size(), dragon.collectedRewards.size());
    int32_t reached = 0;
    for (size_t i = 0; i < flags; ++i)
        if (dragon.score >= entries[i].progress && !dragon.collectedRewards[i]) ++reached;
    // The start entry is always among them.
    return std::max(0, reached - 1);
}

// Unlike the count above, this includes the start entry, and a score equal to the threshold is
// enough.
bool KV_PersistenceManager::IsProgressionRewardReached(int32_t dragonID, int index) const {
    if (!progressTree || dragonID < 1 || size_t(dragonID) > saveData.dragonPersistence.size()) return false;
    const auto& entries = progressTree->TableListWithIndexLabels;
    if (index < 0 || size_t(index) >= entries.size()) return false;
    return saveData.dragonPersistence[size_t(dragonID - 1)].score >= entries[size_t(index)].progress;
}

// Needs no tree; an index beyond the stored flags reads as not collected.
bool KV_PersistenceManager::IsProgressionRewardCollected(int32_t dragonID, int index) const {
    if (dragonID < 1 || size_t(dragonID) > saveData.dragonPersistence.size()) return false;
    const auto& flags = saveData.dragonPersistence[size_t(dragonID - 1)].collectedRewards;
    return index >= 0 && size_t(index) < flags.size() && flags[size_t(index)];
}
