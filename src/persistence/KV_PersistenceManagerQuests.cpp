// The persistence manager's quest bookkeeping: reports from game events, the one-run reset, the
// collection of a finished quest and the quest screen's order.
#include <algorithm>
#include <string>

#include "meta/KV_Quest.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/log/Log.h"
#include "presentation/KV_LogTags.h"
#include "services/KV_GameServicesManager.h"

namespace {

bool IsSingleGame(QuestType type) {
    switch (type) {
        case QuestType::GetCrownsSingleGame:
        case QuestType::GetRoyalsSingleGame:
        case QuestType::GetTowersSingleGame:
        case QuestType::DestroyTowersSingleGame:
        case QuestType::GetPowerupsSingleGame:
        case QuestType::GetChestsSingleGame:
            return true;
        default:
            return false;
    }
}

/// Quests collected for the "Quest Master" achievement to reach 100 percent.
constexpr double kQuestMasterCount = 20;

}  // namespace

// Answers 0 when the quest id has no content entry; SortActiveQuest relies on that to give such an
// entry ratio 0 instead of dividing by it.
int32_t KV_PersistenceManager::Objective(const KV_ActiveQuest& activeQuest) const {
    const KV_Quest* quest = GetQuest(activeQuest.questID);
    return quest ? quest->Objective(activeQuest.difficulty) : 0;
}

// Moves on the unfinished entries of this type whose aux is -1 (which accepts whatever currentAux
// is) or equal to currentAux. Progress stops at the objective: 8 of 10 plus 5 makes 13, which is
// stored as 10 and marks the quest completed.
void KV_PersistenceManager::UpdateQuestsProgressByType(QuestType activeQuestType, int currentAux, int progressToAdd) {
    for (KV_ActiveQuest& active : saveData.activeQuests) {
        const KV_Quest* quest = GetQuest(active.questID);
        if (!quest || quest->type != activeQuestType) continue;
        if ((active.aux != -1 && active.aux != currentAux) || active.completed) continue;
        // The sum is made in 64 bits and capped before it is narrowed, so a huge step cannot wrap
        // to a negative progress.
        active.progress = int32_t(std::min<int64_t>(int64_t(active.progress) + progressToAdd, INT32_MAX));
        Log(LogTag::QuestProgressUpdated, ToString(activeQuestType));
        const int32_t objective = quest->Objective(active.difficulty);
        if (active.progress >= objective) {
            active.completed = true;
            active.progress = objective;
            Log(LogTag::QuestCompleted, ToString(activeQuestType));
        }
    }
    // Runs after the loop, so a listener sees the new progress; it is called even when no active
    // quest matched.
    if (hooks.updateQuestsProgressByType) hooks.updateQuestsProgressByType(activeQuestType, currentAux, progressToAdd);
}

void KV_PersistenceManager::ResetSingleGameQuestsProgress() {
    for (KV_ActiveQuest& active : saveData.activeQuests) {
        const KV_Quest* quest = GetQuest(active.questID);
        // A quest finished during a run keeps its full progress and can still be collected after
        // the reset.
        if (quest && !active.completed && IsSingleGame(quest->type)) active.progress = 0;
    }
}

// Finds the entry by address, so the argument must be the list's own element; a copy with equal
// values is refused. After a successful call the caller's reference is dangling.
bool KV_PersistenceManager::CollectQuestRewards(const KV_ActiveQuest& activeQuest) {
    const auto it = std::find_if(saveData.activeQuests.begin(), saveData.activeQuests.end(),
                                 [&](const KV_ActiveQuest& a) { return &a == &activeQuest; });
    if (it == saveData.activeQuests.end()) {
        Log(LogTag::Persistence, "no such active quest to collect", LogLevel::Warning);
        return false;
    }
    // Read before the erase, because the iterator and activeQuest both end with the entry.
    const int32_t crowns = KV_Quest::GetRewardAmount(it->difficulty);
    // The quest leaves the list before the crowns' save, so that save cannot pay it a second time.
    saveData.activeQuests.erase(it);
    // Counted before AddCrowns, whose save then holds the shorter list, the new count and the
    // crowns together.
    saveData.IncreaseQuestsCompleted();
    saveData.AddCrowns(crowns);
    if (KV_GameServicesManager::instance)
        KV_GameServicesManager::instance->ReportAchievementProgress(
            "Quest Master", double(saveData.questsCompleted) / kQuestMasterCount * 100.0);
    return true;
}

// Puts the quest nearest its objective first: 3 of 4 (0.75) comes before 1 of 2 (0.5). Equal
// ratios put the smaller reward first, and the quest id settles what is left, which keeps the
// order stable between calls.
bool KV_PersistenceManager::SortActiveQuest(const KV_ActiveQuest& aq1, const KV_ActiveQuest& aq2) const {
    const auto ratio = [this](const KV_ActiveQuest& a) {
        const int32_t objective = Objective(a);
        return objective > 0 ? float(a.progress) / float(objective) : 0.0f;
    };
    const float r1 = ratio(aq1), r2 = ratio(aq2);
    if (r1 != r2) return r1 > r2;
    const int32_t c1 = KV_Quest::GetRewardAmount(aq1.difficulty), c2 = KV_Quest::GetRewardAmount(aq2.difficulty);
    if (c1 != c2) return c1 < c2;
    return aq1.questID < aq2.questID;
}

void KV_PersistenceManager::OrderActiveQuests() {
    // A list sort relinks its nodes without moving the entries, so references held to them stay
    // valid for CollectQuestRewards.
    saveData.activeQuests.sort(
        [this](const KV_ActiveQuest& a, const KV_ActiveQuest& b) { return SortActiveQuest(a, b); });
}
