#pragma once
// Keeps the save record on the device and in the cloud and runs the game's real-time clocks: loads
// the save once at start-up (the local file, or the cloud copy merged with it by a fixed rule),
// writes it after every change that matters, applies the real time that passed while the game was
// closed or in the background to the egg timers and the daily countdown, counts both down once a
// second, and when the countdown runs out redraws the store offers and quests and moves the daily
// bonus on.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "persistence/KV_PersistenceHooks.h"
#include "persistence/KV_SaveData.h"
#include "persistence/KV_SaveFile.h"
#include "persistence/KV_SaveSettings.h"
#include "platform/core/Singleton.h"
#include "platform/time/WallClock.h"
#include "platform/services/SavedGames.h"

class KV_Egg;
class KV_Quest;
class KV_ProgressTree;

class KV_PersistenceManager : public Singleton<KV_PersistenceManager> {
public:
    static constexpr const char* kSavedGameName = "My_Saved_Game";
    static constexpr int32_t kDailyRefreshSeconds = 86400;
    static constexpr float kTickSeconds = 1;

    // ---- fields ------------------------------------------------------------------------------
    std::optional<SavedGame> mySavedGame;  // the cloud saved game last opened
    KV_SaveData saveData;                  // the one save record
    KV_SaveSettings settings;              // built once at creation
    bool isSaving = false;                 // what the pending cloud open is for
    std::vector<const KV_Egg*> dailyEggs;  // pool of the daily offers, quest egg and part of the free offers
    std::vector<const KV_Quest*> quests;   // the quest pool
    const KV_ProgressTree* progressTree = nullptr;
    KV_PersistenceHooks hooks;

    /// Registers the instance, builds the settings, takes the content pools from the loaded
    /// content and gives the record its fresh-game values.
    void Awake() override;

    // ---- loading and saving ------------------------------------------------------------------
    /// Start-up load (only in Boot): the local file when signed out, else the cloud copy.
    void LoadSave();
    /// The local file, then the cloud copy when signed in.
    void SaveGame();
    void SaveLocalSaveData();
    void LoadLocalSaveData();
    void GoToTitle();
    void OpenSavedGame();
    void OpenSavedGameCallback(const SavedGame& game, const Result& opened);
    void ReadSavedGame(const SavedGame& game);
    /// The cloud read's answer: picks the local or the cloud record, then loads the local file.
    void ReadBinaryCallback(const SavedGame& game, const ResultOf<std::vector<uint8_t>>& read);
    void WriteSavedGame(const SavedGame& game, std::span<const uint8_t> data);

    // ---- clocks ------------------------------------------------------------------------------
    // ---- quests ------------------------------------------------------------------------------
    /// One game event for every active quest of `activeQuestType` (and of qualifier `currentAux`
    /// when the quest has one): progress rises, and a quest that reaches its objective is completed
    /// at exactly the objective. Does not save. hooks.updateQuestsProgressByType hears every report.
    void UpdateQuestsProgressByType(QuestType activeQuestType, int currentAux, int progressToAdd);
    /// Open quests of the six one-run types go back to 0 (after a run, and before the next).
    void ResetSingleGameQuestsProgress();
    /// The quest's crowns (AddCrowns saves), the quest leaves the list, and one more completed
    /// quest counts towards "Quest Master". False when `activeQuest` is not in the list.
    bool CollectQuestRewards(const KV_ActiveQuest& activeQuest);
    /// The quest screen's order: higher completion ratio first, then lower crowns, then lower id.
    bool SortActiveQuest(const KV_ActiveQuest& aq1, const KV_ActiveQuest& aq2) const;
    void OrderActiveQuests();
    /// The quest's objective at its difficulty; 0 for a quest missing from the pool.
    int32_t Objective(const KV_ActiveQuest& activeQuest) const;

    void LoadCurrentDragon();
    /// Applies the real time since lastDate to the timers (the time the game was closed) and
    /// starts the ticks, which from then on count wall-clock seconds: a pause or the slow motion
    /// of a run does not hold them up.
    void LoadTimers();
    /// Runs the egg and daily ticks once per wall-clock second passed since the last one.
    void Update() override;
    /// Hears the program going to the background and coming back.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The app went to the background (true) or came back (false): the time away is applied.
    void OnApplicationPause(bool paused);
    void UpdateEggItemsRemainingTime();
    void UpdateDailyRefreshRemainingTime();

    // ---- daily refresh -----------------------------------------------------------------------
    // Each acts on the manager's record, or on the record given (a fresh record being reset).
    void RefreshFreeEggOffers() { RefreshFreeEggOffers(saveData); }
    void RefreshFreeEggOffers(KV_SaveData& data);
    void RefreshDailyEggOffers() { RefreshDailyEggOffers(saveData); }
    void RefreshDailyEggOffers(KV_SaveData& data);
    void RefreshDailyBonus();
    int32_t GetWeightedEggID();
    void GenerateNewQuests() { GenerateNewQuests(saveData); }
    void GenerateNewQuests(KV_SaveData& data);
    /// A random quest of the pool that is not already active in `data`; null when the pool has none.
    const KV_Quest* GetUniqueQuest(const KV_SaveData& data);
    const KV_Quest* GetQuest(int32_t questID) const;

    void ResetSaveData();
    void UnlockAllDragons();

    // ---- progression -------------------------------------------------------------------------
    /// Rewards of the progress tree the dragon has reached and not collected, not counting the
    /// start entry (always reached, never collected); 0 for an unknown dragon or without a tree.
    int32_t GetProgressionRewardsToCollect(int32_t dragonID) const;
    /// Whether the dragon has reached tree entry `index`, and whether it has collected it.
    bool IsProgressionRewardReached(int32_t dragonID, int index) const;
    bool IsProgressionRewardCollected(int32_t dragonID, int index) const;

    /// The save file this manager reads and writes.
    KV_SaveFile File() const { return KV_SaveFile(settings); }
    /// Waits until the local save and the cloud copy asked for so far are on the disk.
    void FlushWrites();
    /// Logs the first of a run of saves the writer's thread could not write, and the first
    /// written again after them.
    void ReportWriteFailures();
    /// True when the player is signed in to the game services.
    bool IsLogged() const;

private:
    enum class LocalRead { Missing, Loaded, Unreadable };
    /// Reads the local file into `into`; an unreadable file is moved aside (and logged).
    LocalRead ReadLocal(KV_SaveData& into);
    /// Moves an unreadable local file aside; false (logged) when it could not be moved.
    bool SetAsideUnreadable(const std::string& reason);
    GameState CurrentGameState() const;
    int32_t RandomDailyEggID() const;
    void ApplyElapsed(long long seconds);
    /// The save file's path, built again only when the settings name another file.
    const std::filesystem::path& SavePath();
    /// Ticks the seconds of wall clock since tickedUntil_; a long gap is applied as time away.
    void CountWallClock();

    /// Set once the start-up load has settled what the file holds; no save is written before,
    /// so an early save can never replace the player's file with a fresh record.
    bool loadedOnce_ = false;
    /// The local file could not be read nor moved aside: it is never written over.
    bool fileBlocked_ = false;
    /// The save writer's last write failed, and that was said (ReportWriteFailures).
    bool savesFailing_ = false;
    /// The clocks run (after the first load or save), and the wall time they have counted up to.
    bool ticking_ = false;
    uint64_t applicationPauseToken_ = 0;
    WallClock::TimePoint tickedUntil_{};
    /// The text of the last local save, which the cloud copy that follows it sends as it is; it
    /// keeps its room from one save to the next. Empty when the last save wrote nothing.
    std::string saveText_;
    bool saveTextWritten_ = false;
    /// A cloud copy was handed over, so quitting waits for the saved games too.
    bool cloudWritten_ = false;
    std::filesystem::path savePath_, savePathFolder_;
    std::string savePathName_;
};
