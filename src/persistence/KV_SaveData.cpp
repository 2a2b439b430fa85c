/*
 * Holds the rules for changing the player's record: caps, id checks, and which changes are saved.
 * Operations that save do so through SaveIfLive, which acts only on the manager's own record, so
 * temporary records can be changed without touching the file. The other operations leave saving to
 * their caller. Dragon ids pass through Dragon, which checks the range and maps the id to its
 * array entry. ClampToLimits brings stored numbers back into the ranges the other operations count
 * on.
 */
#include "persistence/KV_SaveData.h"

#include <algorithm>
#include <limits>

#include "collection/KV_Egg.h"
#include "dragon/KV_Dragon.h"
#include "meta/KV_Quest.h"
#include "persistence/KV_LocalDate.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/log/Log.h"
#include "presentation/KV_LogTags.h"

namespace {

// Adds in 64 bits before capping, so the sum cannot wrap; a counter at 999999 stays there.
int32_t CappedAdd(int32_t value, int32_t add, int32_t cap) {
    return int32_t(std::min<int64_t>(int64_t(value) + add, cap));
}

}  // namespace

// A new player has dragon id 1 (entry 0) at level 1 and nest 0 open, matching the default
// currentDragonID.
KV_SaveData::KV_SaveData() {
    dragonPersistence[0].dragonShards = 1;
    unlockedNests[0] = true;
    UpdateLastDate();
}

// Compares addresses, so a copy of the live record, or the fresh one built in Reset, does not
// count as live.
bool KV_SaveData::IsLive() const {
    return KV_PersistenceManager::instance && &KV_PersistenceManager::instance->saveData == this;
}

void KV_SaveData::SaveIfLive() {
    if (IsLive()) KV_PersistenceManager::instance->SaveGame();
}

void KV_SaveData::Reset() {
    // A fresh record, except the daily clock, and the drawn values until they are drawn anew (the
    // quest egg draw needs the one it replaces).
    KV_SaveData fresh;
    fresh.dailyRefreshRemainingTime = dailyRefreshRemainingTime;
    fresh.freeOfferEgg1ID = freeOfferEgg1ID;
    fresh.freeOfferEgg2ID = freeOfferEgg2ID;
    fresh.freeOfferEgg3ID = freeOfferEgg3ID;
    fresh.dailyOfferEgg1ID = dailyOfferEgg1ID;
    fresh.dailyOfferEgg2ID = dailyOfferEgg2ID;
    fresh.dailyOfferEgg3ID = dailyOfferEgg3ID;
    fresh.questEggID = questEggID;
    *this = std::move(fresh);
    if (KV_PersistenceManager* manager = KV_PersistenceManager::instance) {
        // The draws must follow the assignment, which would otherwise overwrite them. They are
        // given this record, which need not be the manager's own.
        manager->RefreshFreeEggOffers(*this);
        manager->RefreshDailyEggOffers(*this);
        manager->GenerateNewQuests(*this);
    }
}

void KV_SaveData::UnlockAllDragons() {
    for (auto& d : dragonPersistence) d.dragonShards = KV_DragonPersistence::kMaxShards;
}

void KV_SaveData::UpdateLastDate() { KV_LocalDate::Format(WallClock::Now(), lastDate); }

// Does not check whether the balance covers a negative amount: 100 crowns and -150 give -50. A
// caller that spends crowns must check first.
void KV_SaveData::AddCrowns(int32_t crownsToAdd) {
    crowns = int32_t(std::clamp<int64_t>(int64_t(crowns) + crownsToAdd, std::numeric_limits<int32_t>::min(),
                                         std::numeric_limits<int32_t>::max()));
    SaveIfLive();
}

KV_EggItem* KV_SaveData::AddEgg(const KV_Egg& egg) {
    // The limit and the dragon draw both come before the list is touched, so a null answer means
    // nothing was added.
    if (eggItems.size() >= kMaxListEntries) {
        Log(LogTag::Persistence,
            "no room for another egg: the record holds " + std::to_string(kMaxListEntries) + " already",
            LogLevel::Warning);
        return nullptr;
    }
    const KV_Dragon* inside = egg.GenerateDragon();
    if (!inside) return nullptr;  // a content error, already logged by the egg kind
    // A list entry never moves, so the returned pointer stays good until this egg is removed.
    KV_EggItem& item = eggItems.emplace_back();
    item.eggID = egg.id;
    item.remainingTime = egg.IncubationSeconds();
    item.nestedSlot = -1;
    item.dragonInsideID = inside->id;
    item.notified = false;
    // Reported before the save, so the egg and the quest step it earns are written together. With
    // an aux of -1, only quests whose own aux is -1 move on.
    if (IsLive()) KV_PersistenceManager::instance->UpdateQuestsProgressByType(QuestType::GetEggs, -1, 1);
    SaveIfLive();
    return &item;
}

// Matches by address, so an equal copy removes nothing. The caller's reference is dangling after a
// match, and saving is left to the caller.
void KV_SaveData::RemoveEggItem(const KV_EggItem& item) {
    for (auto it = eggItems.begin(); it != eggItems.end(); ++it)
        if (&*it == &item) {
            eggItems.erase(it);
            return;
        }
}

void KV_SaveData::AddMisteryEgg(int32_t amount) {
    misteryEggs = int32_t(int64_t(misteryEggs) + amount);
    if (IsLive()) {
        auto& hooks = KV_PersistenceManager::instance->hooks;
        // Called at each addition, not just the first, so the hook must accept repeats.
        if (hooks.unlockAchievement) hooks.unlockAchievement("Eggcelent");
    }
    SaveIfLive();
}

void KV_SaveData::RemoveMisteryEgg() {
    if (misteryEggs - 1 < 0) {
        Log("CAREFUL! Tried to remove a mistery egg when it was already O.", LogLevel::Warning);
        misteryEggs = 0;
        return;
    }
    misteryEggs -= 1;
}

KV_ActiveQuest& KV_SaveData::AddActiveQuest(const KV_Quest& quest, QuestDifficulty difficulty) {
    // Starts at no progress with aux -1, so the quest counts events whatever their aux.
    return AddTestActiveQuest(quest.id, difficulty, 0, false, -1);
}

KV_ActiveQuest& KV_SaveData::AddTestActiveQuest(int32_t questID, QuestDifficulty difficulty, int32_t progress,
                                                bool completed, int32_t aux) {
    return activeQuests.emplace_back(KV_ActiveQuest{questID, difficulty, progress, completed, aux});
}

void KV_SaveData::RemoveActiveQuest(const KV_ActiveQuest& quest) {
    for (auto it = activeQuests.begin(); it != activeQuests.end(); ++it)
        if (&*it == &quest) {
            activeQuests.erase(it);
            return;
        }
}

void KV_SaveData::IncreaseQuestsCompleted() { questsCompleted = CappedAdd(questsCompleted, 1, kMaxCounter); }
void KV_SaveData::IncreaseGamesPlayed() { gamesPlayed = CappedAdd(gamesPlayed, 1, kMaxCounter); }
void KV_SaveData::IncreaseEggsOpened() { eggsOpened = CappedAdd(eggsOpened, 1, kMaxCounter); }

void KV_SaveData::IncreaseWatchedAds() { adsWatched = adsWatched + 1 >= 3 ? 0 : adsWatched + 1; }

void KV_SaveData::UnlockNest(int nestID) {
    if (nestID < 0 || nestID >= kNestCount) {
        Log(LogTag::SaveData, "no nest with id " + std::to_string(nestID) + " (nests are 0 to 9)", LogLevel::Error);
        return;
    }
    unlockedNests[size_t(nestID)] = true;
}

KV_DragonPersistence* KV_SaveData::Dragon(int dragonID) {
    // Keeps the range check in the const overload alone; casting const away is valid because this
    // record is not const here.
    return const_cast<KV_DragonPersistence*>(std::as_const(*this).Dragon(dragonID));
}

const KV_DragonPersistence* KV_SaveData::Dragon(int dragonID) const {
    if (dragonID < 1 || dragonID > kDragonCount) {
        Log(LogTag::SaveData, "no dragon with id " + std::to_string(dragonID) + " (dragons are 1 to 67)",
            LogLevel::Error);
        return nullptr;
    }
    // Ids start at 1 and entries at 0: id 1 is entry 0 and id 67 is entry 66.
    return &dragonPersistence[size_t(dragonID - 1)];
}

int32_t KV_SaveData::GetDragonShards(int dragonID) const {
    const KV_DragonPersistence* d = Dragon(dragonID);
    return d ? d->dragonShards : 0;
}

void KV_SaveData::AddDragonShards(int dragonID, int32_t shardsToAdd) {
    KV_DragonPersistence* d = Dragon(dragonID);
    // A dragon already at the top level is left alone whatever the amount.
    if (!d || d->dragonShards == KV_DragonPersistence::kMaxShards) return;
    int64_t sum = int64_t(d->dragonShards) + shardsToAdd;
    // Levels 7 plus 2 store 9, while 7 plus 5 make 12 and store 10.
    d->dragonShards = sum > 9 ? KV_DragonPersistence::kMaxShards : int32_t(sum);
}

void KV_SaveData::SetDragonScore(int dragonID, int32_t score) {
    KV_DragonPersistence* d = Dragon(dragonID);
    if (!d) return;
    // Added in 64 bits, so a total near the cap cannot wrap before it is compared.
    int64_t sum = int64_t(d->score) + score;
    d->score = sum > KV_DragonPersistence::kMaxScore - 1 ? KV_DragonPersistence::kMaxScore : int32_t(sum);
}

// Replaces the old value without comparing, so the caller must first make sure the run really is a
// new best.
void KV_SaveData::SetDragonHighscore(int dragonID, int32_t newHighscore) {
    if (KV_DragonPersistence* d = Dragon(dragonID))
        d->highscore = std::min(newHighscore, KV_DragonPersistence::kMaxScore);
}

int32_t KV_SaveData::GetHighscore() const {
    int32_t best = 0;
    for (auto& d : dragonPersistence) best = std::max(best, d.highscore);
    return best;
}

void KV_SaveData::CollectProgressionReward(int dragonID, int rewardID) {
    KV_DragonPersistence* d = Dragon(dragonID);
    if (!d) return;
    if (rewardID < 0 || rewardID >= KV_DragonPersistence::kRewardCount) {
        Log(LogTag::SaveData, "no progression reward " + std::to_string(rewardID) + " (rewards are 0 to 30)",
            LogLevel::Error);
        return;
    }
    // Marking a reward twice leaves the same flag but saves again; granting the reward itself is
    // up to the caller.
    d->collectedRewards[size_t(rewardID)] = true;
    SaveIfLive();
}

// A full collection sums to 67 times 10, or 670; the 64-bit sum also holds if a record has not
// been clamped yet.
int64_t KV_SaveData::TotalDragonLevels() const {
    int64_t sum = 0;
    for (auto& d : dragonPersistence) sum += d.dragonShards;
    return sum;
}

// Changes the record in place without saving; an empty answer means each checked number was
// already in range.
std::vector<std::string> KV_SaveData::ClampToLimits() {
    std::vector<std::string> changed;
    auto clamp = [&](int32_t& value, int32_t low, int32_t high, const std::string& name) {
        const int32_t allowed = std::clamp(value, low, high);
        if (allowed == value) return;
        // The message is built before the assignment, while the old value is still there to
        // report.
        changed.push_back(name + " " + std::to_string(value) + " to " + std::to_string(allowed));
        value = allowed;
    };
    // As the upper bound this has no effect, so crowns and mystery eggs are only raised to 0.
    constexpr int32_t kNoCap = std::numeric_limits<int32_t>::max();
    clamp(crowns, 0, kNoCap, "crowns");
    for (size_t i = 0; i < dragonPersistence.size(); ++i) {
        KV_DragonPersistence& d = dragonPersistence[i];
        // Names the array index, not the dragon id: dragon 1 is reported as dragonPersistence[0].
        const std::string at = "dragonPersistence[" + std::to_string(i) + "].";
        clamp(d.dragonShards, 0, KV_DragonPersistence::kMaxShards, at + "dragonShards");
        clamp(d.highscore, 0, KV_DragonPersistence::kMaxScore, at + "highscore");
        clamp(d.score, 0, KV_DragonPersistence::kMaxScore, at + "score");
    }
    clamp(dailyRefreshRemainingTime, 0, KV_PersistenceManager::kDailyRefreshSeconds, "dailyRefreshRemainingTime");
    // The top is 2 because IncreaseWatchedAds goes back to 0 instead of reaching 3.
    clamp(adsWatched, 0, 2, "adsWatched");
    clamp(dailyBonusDay, 0, 6, "dailyBonusDay");
    clamp(misteryEggs, 0, kNoCap, "misteryEggs");
    clamp(gamesPlayed, 0, kMaxCounter, "gamesPlayed");
    clamp(eggsOpened, 0, kMaxCounter, "eggsOpened");
    clamp(questsCompleted, 0, kMaxCounter, "questsCompleted");
    return changed;
}
