#include "persistence/KV_PersistenceManager.h"

#include <algorithm>
#include <set>

#include "BuildSettings.h"
#include "collection/KV_Egg.h"
#include "collection/KV_NotificationsManager.h"
#include "dragon/KV_Dragon.h"
#include "meta/KV_Quest.h"
#include "persistence/KV_Database.h"
#include "persistence/KV_LocalDate.h"
#include "persistence/KV_SaveSerializer.h"
#include "platform/core/DataFolder.h"
#include "platform/log/Log.h"
#include "platform/services/PlatformServices.h"
#include "platform/time/Random.h"
#include "platform/time/WallClock.h"
#include "services/KV_GameServicesManager.h"

namespace {

const std::string kTag = "<b><color=teal>PERSISTENCE ► </color></b>";
const std::string kWrittenTag = "<b><color=green>PERSISTENCE ► </color></b>";
const char* kEggTick = "UpdateEggItemsRemainingTime";
const char* kDailyTick = "UpdateDailyRefreshRemainingTime";

size_t DistinctIds(const std::vector<const KV_Egg*>& eggs) {
    std::set<int32_t> ids;
    for (const KV_Egg* e : eggs)
        if (e) ids.insert(e->id);
    return ids.size();
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

void KV_PersistenceManager::Awake() {
    if (!RegisterSingleton()) return;
    // SetupSettings: the file in the data folder, keyed by the build's password.
    settings.folder = DataFolder::Root();
    settings.fileName = KV_SaveSettings::kDefaultFileName;
    settings.password = BuildSettings::savePassword;
    if (KV_Database::IsLoaded()) {
        const KV_Database& db = KV_Database::Get();
        dailyEggs = db.dailyEggs;
        quests.clear();
        for (const KV_Quest& q : db.quests) quests.push_back(&q);
        progressTree = &db.progressTree();
    }
    // A first start plays with the fresh-game record.
    saveData.Reset();
}

bool KV_PersistenceManager::IsLogged() const {
    return KV_GameServicesManager::instance && KV_GameServicesManager::instance->isLogged();
}

int KV_PersistenceManager::GameState() const { return hooks.gameState ? hooks.gameState() : KV_PersistenceHooks::kBoot; }

// ---- loading and saving ----------------------------------------------------------------------

void KV_PersistenceManager::LoadSave() {
    if (GameState() != KV_PersistenceHooks::kBoot) return;
    if (!IsLogged()) {
        LoadLocalSaveData();
        return;
    }
    isSaving = false;
    OpenSavedGame();
}

void KV_PersistenceManager::SaveGame() {
    SaveLocalSaveData();
    if (IsLogged() && loadedOnce_) {
        isSaving = true;
        OpenSavedGame();
    }
}

void KV_PersistenceManager::SaveLocalSaveData() {
    if (!loadedOnce_) {
        Log(kTag + "the save file has not been loaded yet, so nothing is written over it", LogLevel::Warning);
        return;
    }
    Log("PERSITENCE: Save LOCAL data");
    saveData.UpdateLastDate();
    if (fileBlocked_ && !SetAsideUnreadable("it still cannot be read")) {
        Log(kTag + "the progress of this session is not written, to keep the unreadable save file", LogLevel::Error);
    } else if (std::string error = File().SaveRecord(saveData); !error.empty()) {
        Log(kTag + "the save could not be written: " + error, LogLevel::Error);
    }
    LoadCurrentDragon();
    LoadTimers();
}

KV_PersistenceManager::LocalRead KV_PersistenceManager::ReadLocal(KV_SaveData& into) {
    KV_SaveFile file = File();
    KV_SaveFile::Load load = file.LoadRecord(into, [this](KV_SaveData& base) { base.Reset(); });
    switch (load.status) {
        case KV_SaveFile::Status::Missing:
            return LocalRead::Missing;
        case KV_SaveFile::Status::Unreadable:
            SetAsideUnreadable(load.error);
            return LocalRead::Unreadable;
        case KV_SaveFile::Status::Readable:
            break;
    }
    if (!load.report.missing.empty()) {
        std::string names;
        for (size_t i = 0; i < load.report.missing.size() && i < 8; ++i) names += (i ? ", " : "") + load.report.missing[i];
        if (load.report.missing.size() > 8) names += ", ...";
        Log(kTag + "the save was written by an older version; " + std::to_string(load.report.missing.size()) +
                " missing field(s) start with fresh values: " + names,
            LogLevel::Warning);
    }
    return LocalRead::Loaded;
}

bool KV_PersistenceManager::SetAsideUnreadable(const std::string& reason) {
    KV_SaveFile file = File();
    if (!file.Exists()) {
        fileBlocked_ = false;
        return true;
    }
    std::filesystem::path aside = file.MoveAside();
    if (!aside.empty()) {
        fileBlocked_ = false;
        Log(kTag + "the save file " + file.Path().string() + " cannot be read (" + reason + "). It was moved to " +
                aside.string() + " and the game starts as with no save.",
            LogLevel::Error);
        return true;
    }
    fileBlocked_ = true;
    Log(kTag + "the save file " + file.Path().string() + " cannot be read (" + reason +
            ") and cannot be moved aside; it is left as it is and nothing is written over it.",
        LogLevel::Error);
    return false;
}

void KV_PersistenceManager::LoadLocalSaveData() {
    KV_SaveData& record = saveData;
    if (ReadLocal(record) == LocalRead::Loaded) {
        Log("PERSISTENCE: Loading LOCAL data");
        loadedOnce_ = true;
        LoadCurrentDragon();
        LoadTimers();
    } else {
        Log("PERSISTENCE: NO KEY FOUNDED! Creating new SAVE!");
        loadedOnce_ = true;
    }
    GoToTitle();
}

void KV_PersistenceManager::GoToTitle() {
    if (GameState() == KV_PersistenceHooks::kBoot && hooks.title) hooks.title();
}

void KV_PersistenceManager::OpenSavedGame() {
    Ref<KV_PersistenceManager> self(this);
    PlatformServices::Get().savedGames().Open(kSavedGameName, [self](const SavedGame& game, const std::string& error) {
        if (self) self->OpenSavedGameCallback(game, error);
    });
}

void KV_PersistenceManager::OpenSavedGameCallback(const SavedGame& game, const std::string& error) {
    if (!error.empty()) {
        Log(kTag + " Open saved game failed with error: " + error);
        if (isSaving) SaveLocalSaveData();
        else LoadLocalSaveData();
        return;
    }
    Log(kTag + " Saved game opened successfully!");
    mySavedGame = game;
    if (!isSaving) {
        ReadSavedGame(game);
        return;
    }
    SaveLocalSaveData();
    KV_SaveFile::RawRead raw = File().ReadText();
    if (raw.status != KV_SaveFile::Status::Readable) {
        Log(kTag + " the local save cannot be read back, so the cloud copy is not written: " +
                (raw.error.empty() ? "no save file" : raw.error),
            LogLevel::Error);
        return;
    }
    WriteSavedGame(game, Bytes(raw.text));
}

void KV_PersistenceManager::ReadSavedGame(const SavedGame& game) {
    if (!game.isOpen) {
        Log("READING: COULD NOT OPEN CLOUD DATA, LOADING LOCAL");
        LoadLocalSaveData();
        return;
    }
    Ref<KV_PersistenceManager> self(this);
    PlatformServices::Get().savedGames().Read(
        game, [self](const SavedGame& g, const std::vector<uint8_t>& data, const std::string& error) {
            if (self) self->ReadBinaryCallback(g, data, error);
        });
}

void KV_PersistenceManager::ReadBinaryCallback(const SavedGame&, const std::vector<uint8_t>& data,
                                               const std::string& error) {
    if (!error.empty()) {
        Log("READING: COULD NOT READ CLOUD DATA, LOADING LOCAL");
    } else if (!data.empty()) {
        const std::string cloudText(data.begin(), data.end());
        KV_SaveData localCopy;
        LocalRead local = ReadLocal(localCopy);
        // The cloud copy is read before anything is written: a cloud text that is not a save
        // never replaces the local file.
        KV_SaveData cloudCopy;
        std::string cloudError;
        try {
            KV_SaveSerializer::FromText(cloudText, cloudCopy, [this](KV_SaveData& base) { base.Reset(); });
        } catch (const KV_SaveReadError& e) {
            cloudError = e.what();
        }
        KV_SaveFile file = File();
        auto writeCloud = [&] {
            if (std::string e = file.WriteText(cloudText); !e.empty())
                Log(kTag + "the cloud save could not be written to the local file: " + e, LogLevel::Error);
        };
        if (local == LocalRead::Loaded) {
            if (!cloudError.empty()) {
                Log("READING: CLOUD data cannot be read (" + cloudError + "). KEEPING LOCAL SAVE", LogLevel::Error);
            } else {
                const int localLevels = localCopy.TotalDragonLevels(), cloudLevels = cloudCopy.TotalDragonLevels();
                const size_t localEggs = localCopy.eggItems.size(), cloudEggs = cloudCopy.eggItems.size();
                bool cloudWins = false;
                if (cloudLevels < localLevels) {
                    Log("READING: LOCAL had more dragons. LOADING LOCAL SAVE");
                } else if (localLevels < cloudLevels) {
                    Log("READING: CLOUD had more dragons. LOADING CLOUD SAVE");
                    cloudWins = true;
                } else if (cloudEggs < localEggs) {
                    Log("READING: LOCAL had more eggs. LOADING LOCAL SAVE");
                } else if (localEggs < cloudEggs) {
                    Log("READING: CLOUD had more eggs. LOADING CLOUD SAVE");
                    cloudWins = true;
                } else if (localCopy.crowns < cloudCopy.crowns) {
                    Log("READING: CLOUD had more crowns. LOADING CLOUD SAVE");
                    cloudWins = true;
                } else {
                    Log("READING: LOCAL had more crowns. LOADING LOCAL SAVE");
                }
                // The file already holds the local copy; only a winning cloud copy is written.
                if (cloudWins) writeCloud();
            }
        } else if (fileBlocked_) {
            Log("READING: the local save file cannot be read nor moved aside; the CLOUD save is not written over it",
                LogLevel::Error);
        } else if (!cloudError.empty()) {
            Log("READING: LOCAL didnt exist and the CLOUD data cannot be read (" + cloudError + ")", LogLevel::Error);
        } else {
            writeCloud();
            Log("READING: LOCAL didnt exist, but there was a CLOUD save. LOADING CLOUD SAVE");
        }
    }
    LoadLocalSaveData();
}

void KV_PersistenceManager::WriteSavedGame(const SavedGame& game, const std::vector<uint8_t>& data) {
    if (!game.isOpen) {
        Log(kTag + " The Saved Game is not open, trying to opening it again and save.");
        return;
    }
    PlatformServices::Get().savedGames().Write(game, data, [](const SavedGame&, const std::string& error) {
        if (error.empty()) Log(kWrittenTag + " Cloud Saved Game Data has been written successfully!");
        else Log(kTag + " Writing saved game data failed with error: " + error);
    });
}

// ---- clocks ----------------------------------------------------------------------------------

void KV_PersistenceManager::LoadCurrentDragon() {
    if (!KV_Database::IsLoaded()) return;
    const KV_Database& db = KV_Database::Get();
    if (db.dragons.empty()) return;
    const KV_Dragon* dragon = nullptr;
    if (saveData.currentDragonID > int32_t(db.dragons.size())) {
        Log("DRAGON ID > DRAGON COUNT -> Dragon ID will be zero.");
        dragon = &db.dragons.front();
    } else {
        dragon = db.GetDragon(saveData.currentDragonID);
    }
    if (dragon && hooks.setCurrentDragon) hooks.setCurrentDragon(*dragon);
}

void KV_PersistenceManager::LoadTimers() {
    if (!saveData.hasPlayed) {
        saveData.hasPlayed = true;
        saveData.UpdateLastDate();
        saveData.dailyRefreshRemainingTime = kDailyRefreshSeconds;
        saveData.totalPlayTime = 0;
    }
    const WallClock::TimePoint now = WallClock::Now();
    auto last = KV_LocalDate::Parse(saveData.lastDate);
    if (!last)
        Log(kTag + "the last save date \"" + saveData.lastDate + "\" cannot be read; no time is counted as passed",
            LogLevel::Warning);
    else if (*last > now)
        Log(kTag + "the last save date " + saveData.lastDate + " lies in the future; no time is counted as passed",
            LogLevel::Warning);
    long long elapsed = KV_LocalDate::ElapsedSeconds(saveData.lastDate, now);
    if (elapsed >= 1) ApplyElapsed(elapsed);

    CancelInvoke(kEggTick);
    CancelInvoke(kDailyTick);
    InvokeRepeating(kEggTick, kTickSeconds, kTickSeconds, [this] { UpdateEggItemsRemainingTime(); });
    InvokeRepeating(kDailyTick, kTickSeconds, kTickSeconds, [this] { UpdateDailyRefreshRemainingTime(); });
}

void KV_PersistenceManager::ApplyElapsed(long long seconds) {
    for (KV_EggItem& egg : saveData.eggItems) {
        if (!egg.IsNested() || egg.remainingTime < 1) continue;
        egg.remainingTime = egg.remainingTime - seconds >= 1 ? int32_t(egg.remainingTime - seconds) : 0;
    }
    int32_t& daily = saveData.dailyRefreshRemainingTime;
    daily = int32_t(std::max<long long>(0, daily - seconds));
}

void KV_PersistenceManager::OnApplicationPause(bool paused) {
    // Nothing is saved on the way out; the way back applies the time since the last local save.
    if (!paused && loadedOnce_) LoadTimers();
}

void KV_PersistenceManager::UpdateEggItemsRemainingTime() {
    const int state = GameState();
    const bool mayNotify = state != KV_PersistenceHooks::kBoot && state != KV_PersistenceHooks::kNest &&
                           state != KV_PersistenceHooks::kEggOpening;
    for (KV_EggItem& egg : saveData.eggItems) {
        if (!egg.IsNested()) continue;
        if (egg.remainingTime > 0) {
            egg.remainingTime -= 1;
        } else if (!egg.notified && mayNotify) {
            egg.notified = true;
            if (KV_NotificationsManager::instance) KV_NotificationsManager::instance->SendEggNotification(egg.eggID);
        }
    }
}

void KV_PersistenceManager::UpdateDailyRefreshRemainingTime() {
    saveData.totalPlayTime += 1;
    if (saveData.dailyRefreshRemainingTime - 1 > 0) {
        saveData.dailyRefreshRemainingTime -= 1;
        return;
    }
    saveData.dailyRefreshRemainingTime = kDailyRefreshSeconds;
    Log(kTag + "a new day: new egg offers, the next daily bonus and new quests");
    RefreshFreeEggOffers();
    RefreshDailyEggOffers();
    RefreshDailyBonus();
    GenerateNewQuests();
}

// ---- daily refresh ---------------------------------------------------------------------------

int32_t KV_PersistenceManager::RandomDailyEggID() const {
    if (dailyEggs.empty()) {
        Log(kTag + "the daily egg pool is empty; the common egg is offered", LogLevel::Error);
        return 1;
    }
    const KV_Egg* egg = dailyEggs[size_t(Random::Range(0, int(dailyEggs.size())))];
    return egg ? egg->id : 1;
}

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
    if (!canDiffer) Log(kTag + "the daily egg pool needs at least three different eggs", LogLevel::Error);
    data.dailyOfferEgg1ID = RandomDailyEggID();
    do data.dailyOfferEgg2ID = RandomDailyEggID();
    while (canDiffer && data.dailyOfferEgg2ID == data.dailyOfferEgg1ID);
    do data.dailyOfferEgg3ID = RandomDailyEggID();
    while (canDiffer && (data.dailyOfferEgg3ID == data.dailyOfferEgg1ID || data.dailyOfferEgg3ID == data.dailyOfferEgg2ID));
}

void KV_PersistenceManager::RefreshDailyBonus() {
    saveData.dailyBonusDay = saveData.dailyBonusDay >= 6 ? 0 : saveData.dailyBonusDay + 1;
    saveData.dailyBonusCollected = false;
}

void KV_PersistenceManager::GenerateNewQuests(KV_SaveData& data) {
    data.activeQuests.clear();
    for (QuestDifficulty d : {QuestDifficulty::Easy, QuestDifficulty::Medium, QuestDifficulty::Hard})
        if (const KV_Quest* q = GetUniqueQuest(data)) data.AddActiveQuest(*q, d);
    const bool canDiffer = DistinctIds(dailyEggs) >= 2;
    if (!canDiffer) Log(kTag + "the daily egg pool needs at least two different eggs for the quest egg", LogLevel::Error);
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
    size_t free = 0;
    for (int32_t id : poolIds) free += activeIds.count(id) ? 0 : 1;
    if (free == 0) {
        Log(kTag + "the quest pool has no quest left to draw (it needs at least three)", LogLevel::Error);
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

void KV_PersistenceManager::ResetSaveData() { saveData.Reset(); }

void KV_PersistenceManager::UnlockAllDragons() { saveData.UnlockAllDragons(); }
