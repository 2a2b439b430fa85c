#pragma once
// All of the player's progress in one record. The persistence manager owns the one live instance,
// fills it from the save file in place (so references to it stay valid) and writes it back. The
// record holds only numbers, flags, strings and lists of plain entries; content is referred to by
// integer id.

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "collection/KV_EggItem.h"
#include "meta/KV_ActiveQuest.h"
#include "persistence/KV_DragonPersistence.h"

class KV_Egg;
class KV_Quest;

class KV_SaveData {
public:
    static constexpr int kDragonCount = 67;
    static constexpr int kNestCount = 10;
    static constexpr int32_t kMaxCounter = 999999;
    /// The most entries a list of the record holds (egg items, active quests): far beyond play,
    /// and few enough that every screen listing them stays responsive. A save with more is refused.
    static constexpr size_t kMaxListEntries = 10000;

    /// A new record holds the fresh-game values of Reset, except the values Reset draws (offers,
    /// quests, quest egg), which stay 0 / empty until Reset runs with a persistence manager.
    KV_SaveData();

    // ---- fields, in stored order -----------------------------------------------------------
    int32_t currentDragonID = 1;                                         // the dragon the player flies; ids start at 1
    int32_t crowns = 100;                                                // the balance; no cap
    std::array<KV_DragonPersistence, kDragonCount> dragonPersistence{};  // entry id - 1
    std::list<KV_EggItem> eggItems;                // a list, so the nest and hatching screens can keep references
    std::array<bool, kNestCount> unlockedNests{};  // entry i: nest id i is unlocked
    std::string lastDate;                          // local date and time of the last local save ("MM/dd/yyyy HH:mm:ss")
    bool hasPlayed = false;                        // false until the first clock start after a fresh record or a reset
    bool hasPurchasedMythicEgg = false;
    bool hasPurchasedCrownsPack1 = false;
    bool hasPurchasedCrownsPack2 = false;
    bool hasPurchasedCrownsPack3 = false;
    bool hasPurchasedCrownsPack4 = false;
    bool hasPurchasedCrownsPack5 = false;
    bool hasPurchasedCrownsPack6 = false;
    int32_t dailyRefreshRemainingTime = 86400;  // seconds until the next daily refresh
    int32_t freeOfferEgg1ID = 0;
    bool freeOfferEgg1Claimed = false;
    int32_t freeOfferEgg2ID = 0;
    bool freeOfferEgg2Claimed = false;
    int32_t freeOfferEgg3ID = 0;
    bool freeOfferEgg3Claimed = false;
    int32_t dailyOfferEgg1ID = 0;  // the three daily crown offers, pairwise different
    int32_t dailyOfferEgg2ID = 0;
    int32_t dailyOfferEgg3ID = 0;
    int32_t adsWatched = 0;                  // 0..2, the store's three-step ad counter
    std::list<KV_ActiveQuest> activeQuests;  // the day's quests, at most three
    int32_t questEggID = 0;                  // reward for finishing the day's quests
    bool questEggCollected = false;
    int32_t dailyBonusDay = 0;  // 0..6 of the seven-day bonus cycle
    bool dailyBonusCollected = false;
    int32_t misteryEggs = 0;      // mystery eggs waiting to be opened, never below 0
    int32_t gamesPlayed = 0;      // at most 999999
    int32_t eggsOpened = 0;       // at most 999999
    int32_t questsCompleted = 0;  // at most 999999
    bool woodenChestFound = false;
    bool ironChestFound = false;
    bool goldenChestFound = false;
    bool runicChetFound = false;
    bool dragonHeartUsed = false;  // power-ups 1 to 10, in id order
    bool giantMushroomUsed = false;
    bool fairyDustUsed = false;
    bool dragonSensesUsed = false;
    bool dragonChilliUsed = false;
    bool thunderCloudUsed = false;
    bool sandsOfTimeUsed = false;
    bool cosmicStarsUsed = false;
    bool luckyCharmUsed = false;
    bool curvedSpoonUsed = false;
    bool ronokaMountainsExplored = false;  // worlds 0 to 7, in id order
    bool pipelandExplored = false;
    bool scalesRoadExplored = false;
    bool arehmaDesertExplored = false;
    bool dragoniteMinesExplored = false;
    bool coralReefExplored = false;
    bool windValleyExplored = false;
    bool canaryIslandsExplored = false;
    bool hasWatchedRateUsPopup = false;
    float totalPlayTime = 0;  // seconds counted by the daily tick since the first start

    // ---- operations ------------------------------------------------------------------------
    // Dragon ids run 1..67, nest ids 0..9, reward ids 0..30; a caller passing another id gets an
    // error line and no change. "Saves" means the persistence manager's SaveGame runs at the end
    // (only for the manager's own record).

    /// Back to a fresh game (does not save; keeps dailyRefreshRemainingTime). The offers and quests
    /// are drawn by the persistence manager when one exists.
    void Reset();
    void UnlockAllDragons();
    /// lastDate = now (through the wall clock).
    void UpdateLastDate();
    /// Adds to the balance (any sign; it stops at the 32-bit limits instead of wrapping) and saves.
    void AddCrowns(int32_t crownsToAdd);
    /// A new egg item of that kind with its full incubation time and the dragon drawn now; reports
    /// one GetEggs quest step and saves. Returns the item, or null when the kind has no dragon to
    /// draw or the record holds kMaxListEntries eggs (then nothing is added or written).
    KV_EggItem* AddEgg(const KV_Egg& egg);
    /// Removes that very entry (by identity) if the list holds it.
    void RemoveEggItem(const KV_EggItem& item);
    /// Adds mystery eggs, unlocks "Eggcelent" and saves.
    void AddMisteryEgg(int32_t amount);
    /// Takes one mystery egg, never below 0 (warns when there was none). Does not save.
    void RemoveMisteryEgg();
    KV_ActiveQuest& AddActiveQuest(const KV_Quest& quest, QuestDifficulty difficulty);
    /// A debug aid: appends an entry with exactly these values.
    KV_ActiveQuest& AddTestActiveQuest(int32_t questID, QuestDifficulty difficulty, int32_t progress, bool completed,
                                       int32_t aux);
    void RemoveActiveQuest(const KV_ActiveQuest& quest);
    void IncreaseQuestsCompleted();
    void IncreaseGamesPlayed();
    void IncreaseEggsOpened();
    /// 0, 1, 2, then back to 0.
    void IncreaseWatchedAds();
    void UnlockNest(int nestID);
    int32_t GetDragonShards(int dragonID) const;
    /// Raises the level by shardsToAdd, never above 10.
    void AddDragonShards(int dragonID, int32_t shardsToAdd);
    /// Adds a run's score to the dragon's total, stored as at most 999999999.
    void SetDragonScore(int dragonID, int32_t score);
    /// Stores a new best run, at most 999999999.
    void SetDragonHighscore(int dragonID, int32_t newHighscore);
    /// The best run over all dragons (0 when none has flown).
    int32_t GetHighscore() const;
    /// Marks reward rewardID of that dragon collected and saves.
    void CollectProgressionReward(int dragonID, int rewardID);

    /// Sum of dragonShards over all entries (the merge compares it first).
    int64_t TotalDragonLevels() const;
    /// Brings numbers a file may hold out of their range (negative crowns, mystery eggs or counters,
    /// levels past 10, scores past their cap, a bonus day or ad step that does not exist) to the
    /// nearest allowed value, so no later sum or step overflows. Answers what was changed, one entry
    /// each ("crowns -5 to 0").
    std::vector<std::string> ClampToLimits();
    /// The entry of a dragon id, or null (with an error line) for an id outside 1..67.
    KV_DragonPersistence* Dragon(int dragonID);
    const KV_DragonPersistence* Dragon(int dragonID) const;

    bool operator==(const KV_SaveData&) const = default;

    /// Every stored field in stored order: v("name", field).
    template <typename Self, typename Visitor>
    static void VisitFields(Self& self, Visitor&& v);

private:
    /// True when this is the persistence manager's record (only that one saves and reports).
    bool IsLive() const;
    void SaveIfLive();
};

#include "persistence/KV_SaveDataFields.h"
