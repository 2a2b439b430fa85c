// The daily refresh of the persistence manager: free and daily egg offers, the daily bonus and the
// day's quests.
#include "persistence/KV_PersistenceManager.h"

#include <set>

#include "collection/KV_Egg.h"
#include "meta/KV_Quest.h"
#include "platform/log/Log.h"
#include "platform/time/Random.h"
#include "presentation/KV_LogTags.h"

namespace {

// Counts different ids rather than entries, because the redraw loops below compare ids: a pool
// holding ids 2, 2 and 5 plus a null slot counts as 2.
size_t DistinctIds(const std::vector<const KV_Egg*>& eggs) {
    std::set<int32_t> ids;
    for (const KV_Egg* e : eggs)
        if (e) ids.insert(e->id);
    return ids.size();
}

}  // namespace

// Draws a pool slot uniformly, so an id listed twice comes up twice as often. An empty pool or a
// null slot falls back to id 1.
int32_t KV_PersistenceManager::RandomDailyEggID() const {
    if (dailyEggs.empty()) {
        Log(LogTag::Persistence, "the daily egg pool is empty; the common egg is offered", LogLevel::Error);
        return 1;
    }
    const KV_Egg* egg = dailyEggs[size_t(Random::Range(0, int(dailyEggs.size())))];
    return egg ? egg->id : 1;
}

// Range excludes its upper bound, so a and b each run from 0 to 100. When a is 71 to 100 (30 of
// 101 values) the daily pool decides. Otherwise b picks the id by cumulative bounds, which must
// stay in ascending order: 3 values give id 6, then 5, 9, 18 and 28 give ids 5 to 2, and the last
// 38 give id 1.
int32_t KV_PersistenceManager::GetWeightedEggID() {
    int a = Random::Range(0, 101);
    int b = Random::Range(0, 101);
    if (a > 70) return RandomDailyEggID();
    if (b <= 2) return 6;
    if (b <= 7) return 5;
    if (b <= 16) return 4;
    if (b <= 34) return 3;
    if (b <= 62) return 2;
    return 1;
}

// The three draws are independent, so the same egg can be offered twice, unlike the daily offers.
void KV_PersistenceManager::RefreshFreeEggOffers(KV_SaveData& data) {
    data.freeOfferEgg1Claimed = false;
    data.freeOfferEgg2Claimed = false;
    data.freeOfferEgg3Claimed = false;
    data.freeOfferEgg1ID = GetWeightedEggID();
    data.freeOfferEgg2ID = GetWeightedEggID();
    data.freeOfferEgg3ID = GetWeightedEggID();
}

void KV_PersistenceManager::RefreshDailyEggOffers(KV_SaveData& data) {
    // Three pairwise different eggs need three different ids in the pool; with fewer the draw
    // could never finish, so it is logged and repeats are allowed.
    const bool canDiffer = DistinctIds(dailyEggs) >= 3;
    if (!canDiffer) Log(LogTag::Persistence, "the daily egg pool needs at least three different eggs", LogLevel::Error);
    data.dailyOfferEgg1ID = RandomDailyEggID();
    do data.dailyOfferEgg2ID = RandomDailyEggID();
    while (canDiffer && data.dailyOfferEgg2ID == data.dailyOfferEgg1ID);
    // Two ids are already taken here, which is why the pool needs a third for this loop to end.
    do data.dailyOfferEgg3ID = RandomDailyEggID();
    while (canDiffer &&
           (data.dailyOfferEgg3ID == data.dailyOfferEgg1ID || data.dailyOfferEgg3ID == data.dailyOfferEgg2ID));
}

// The day cycles through 0 to 6, and a stored value above 6 also returns to 0. This changes the
// manager's own record, with no variant for another one.
void KV_PersistenceManager::RefreshDailyBonus() {
    saveData.dailyBonusDay = saveData.dailyBonusDay >= 6 ? 0 : saveData.dailyBonusDay + 1;
    saveData.dailyBonusCollected = false;
}

void KV_PersistenceManager::GenerateNewQuests(KV_SaveData& data) {
    data.activeQuests.clear();
    // Each quest is added before the next draw, so GetUniqueQuest sees it as active and the three
    // differ. A null draw just leaves that difficulty out.
    for (QuestDifficulty d : {QuestDifficulty::Easy, QuestDifficulty::Medium, QuestDifficulty::Hard})
        if (const KV_Quest* q = GetUniqueQuest(data)) data.AddActiveQuest(*q, d);
    const bool canDiffer = DistinctIds(dailyEggs) >= 2;
    if (!canDiffer)
        Log(LogTag::Persistence, "the daily egg pool needs at least two different eggs for the quest egg",
            LogLevel::Error);
    // Kept before the loop overwrites it, so the new quest egg differs from the last one whenever
    // the pool allows.
    const int32_t previous = data.questEggID;
    do data.questEggID = RandomDailyEggID();
    while (canDiffer && data.questEggID == previous);
    data.questEggCollected = false;
}

const KV_Quest* KV_PersistenceManager::GetUniqueQuest(const KV_SaveData& data) {
    std::set<int32_t> poolIds, activeIds;
    for (const KV_Quest* q : quests)
        if (q) poolIds.insert(q->id);
    for (const KV_ActiveQuest& a : data.activeQuests) activeIds.insert(a.questID);
    // Counting the free ids first guarantees that the random loop below can end. With pool ids 4,
    // 7, 7, 9 and active ids 4 and 7, free is 1 and the loop redraws until it hits 9.
    size_t free = 0;
    for (int32_t id : poolIds) free += activeIds.count(id) ? 0 : 1;
    if (free == 0) {
        Log(LogTag::Persistence, "the quest pool has no quest left to draw (it needs at least three)", LogLevel::Error);
        return nullptr;
    }
    const KV_Quest* q = nullptr;
    do q = quests[size_t(Random::Range(0, int(quests.size())))];
    while (!q || activeIds.count(q->id));
    return q;
}

const KV_Quest* KV_PersistenceManager::GetQuest(int32_t questID) const {
    for (const KV_Quest* q : quests)
        if (q && q->id == questID) return q;
    return nullptr;
}
