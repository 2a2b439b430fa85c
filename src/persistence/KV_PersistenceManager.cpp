// The local half of the persistence manager: start-up load, local load and save, and the clocks.
#include "persistence/KV_PersistenceManager.h"

#include <algorithm>

#include "BuildSettings.h"
#include "collection/KV_NotificationsManager.h"
#include "dragon/KV_Dragon.h"
#include "content/KV_Database.h"
#include "persistence/KV_LocalDate.h"
#include "persistence/KV_SaveSerializer.h"
#include "persistence/KV_SaveWriter.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/services/PlatformServices.h"
#include "platform/time/WallClock.h"
#include "presentation/KV_LogTags.h"
#include "services/KV_GameServicesManager.h"

namespace {

// A gap longer than this between two frames (a suspended machine, a moved clock) is applied as
// time away at once instead of being ticked second by second.
constexpr long long kMaxTicksAtOnce = 3;

/// The first eight entries, comma-separated, with "..." when there are more.
std::string Listed(const std::vector<std::string>& entries) {
    std::string out;
    for (size_t i = 0; i < entries.size() && i < 8; ++i) out += (i ? ", " : "") + entries[i];
    if (entries.size() > 8) out += ", ...";
    return out;
}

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

GameState KV_PersistenceManager::CurrentGameState() const {
    return hooks.gameState ? hooks.gameState() : GameState::Boot;
}

// ---- loading and saving ----------------------------------------------------------------------

void KV_PersistenceManager::LoadSave() {
    if (CurrentGameState() != GameState::Boot) return;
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
        Log(LogTag::Persistence, "the save file has not been loaded yet, so nothing is written over it",
            LogLevel::Warning);
        return;
    }
    Log("PERSITENCE: Save LOCAL data");
    saveData.UpdateLastDate();
    saveTextWritten_ = false;
    if (fileBlocked_ && !SetAsideUnreadable("it still cannot be read")) {
        Log(LogTag::Persistence, "the progress of this session is not written, to keep the unreadable save file",
            LogLevel::Error);
    } else {
        // Only the text is made here; the writer's thread encodes it and puts it on the disk.
        KV_SaveSerializer::ToText(saveData, saveText_);
        KV_SaveWriter::Get().Submit(SavePath(), saveText_, settings.password);
        saveTextWritten_ = true;
    }
    LoadCurrentDragon();
    // The clocks start with the first save of a fresh game; later saves leave their rhythm alone.
    if (!ticking_) LoadTimers();
}

KV_PersistenceManager::LocalRead KV_PersistenceManager::ReadLocal(KV_SaveData& into) {
    KV_SaveFile file = File();
    KV_SaveFile::Load load = file.LoadRecord(into, [this](KV_SaveData& base) { base.Reset(); });
    if (!load.exists) return LocalRead::Missing;
    if (!load.ok()) {
        SetAsideUnreadable(load.error);
        return LocalRead::Unreadable;
    }
    if (!load.report.missing.empty()) {
        const std::string names = Listed(load.report.missing);
        Log(LogTag::Persistence,
            "the save was written by an older version; " + std::to_string(load.report.missing.size()) +
                " missing field(s) start with fresh values: " + names,
            LogLevel::Warning);
    }
    if (std::vector<std::string> clamped = into.ClampToLimits(); !clamped.empty())
        Log(LogTag::Persistence,
            "the save holds numbers outside their range, set to the nearest allowed value: " + Listed(clamped),
            LogLevel::Warning);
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
        Log(LogTag::Persistence,
            "the save file " + file.Path().string() + " cannot be read (" + reason + "). It was moved to " +
                aside.string() + " and the game starts as with no save.",
            LogLevel::Error);
        return true;
    }
    fileBlocked_ = true;
    Log(LogTag::Persistence,
        "the save file " + file.Path().string() + " cannot be read (" + reason +
            ") and cannot be moved aside; it is left as it is and nothing is written over it.",
        LogLevel::Error);
    return false;
}

namespace {
// The room a save's text is given ahead: several times a full record's.
constexpr size_t kSaveTextRoom = 64u << 10;
}  // namespace

void KV_PersistenceManager::LoadLocalSaveData() {
    // Everything the saves to come need is made now, at the load, so that a save in the middle of
    // a run allocates nothing.
    if (saveText_.capacity() < kSaveTextRoom) saveText_.reserve(kSaveTextRoom);
    KV_SaveWriter::Get().Prepare(SavePath(), kSaveTextRoom);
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
    if (CurrentGameState() == GameState::Boot && hooks.title) hooks.title();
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
        Log(LogTag::Persistence,
            "the last save date \"" + saveData.lastDate + "\" cannot be read; no time is counted as passed",
            LogLevel::Warning);
    else if (*last > now)
        Log(LogTag::Persistence,
            "the last save date " + saveData.lastDate + " lies in the future; no time is counted as passed",
            LogLevel::Warning);
    long long elapsed = KV_LocalDate::ElapsedSeconds(saveData.lastDate, now);
    if (elapsed >= 1) ApplyElapsed(elapsed);
    // The ticks count wall-clock seconds from here on.
    tickedUntil_ = now;
    ticking_ = true;
}

void KV_PersistenceManager::Update() {
    CountWallClock();
    ReportWriteFailures();
}

void KV_PersistenceManager::OnDestroy() {
    // Quitting waits for the last save to reach the disk.
    FlushWrites();
    ReportWriteFailures();
}

void KV_PersistenceManager::FlushWrites() {
    KV_SaveWriter::Get().Flush();
    if (cloudWritten_) PlatformServices::Get().savedGames().Flush();
}

const std::filesystem::path& KV_PersistenceManager::SavePath() {
    // Compared as text, so a save builds no path.
    if (savePath_.empty() || settings.folder.native() != savePathFolder_.native() ||
        settings.fileName != savePathName_) {
        savePathFolder_ = settings.folder;
        savePathName_ = settings.fileName;
        savePath_ = settings.FilePath();
    }
    return savePath_;
}

void KV_PersistenceManager::ReportWriteFailures() {
    KV_SaveWriter& writer = KV_SaveWriter::Get();
    const std::vector<std::string> failures = writer.TakeFailures();
    // A full or read-only disk fails every save alike: said once, and once more when it passes.
    if (!failures.empty() && !savesFailing_) {
        savesFailing_ = true;
        Log(LogTag::Persistence,
            "the save could not be written: " + failures.front() +
                ". The game goes on; the save file keeps the progress last written, and every later save tries "
                "again.",
            LogLevel::Error);
    }
    if (savesFailing_ && !writer.lastWriteFailed()) {
        savesFailing_ = false;
        Log(LogTag::Persistence, "the save is written again: " + File().Path().string(), LogLevel::Warning);
    }
}

void KV_PersistenceManager::OnEnable() {
    applicationPauseToken_ =
        Runtime::Current().applicationPauseChanged.Subscribe([this](bool paused) { OnApplicationPause(paused); });
}

void KV_PersistenceManager::OnDisable() {
    Runtime::Current().applicationPauseChanged.Unsubscribe(applicationPauseToken_);
}

void KV_PersistenceManager::CountWallClock() {
    if (!ticking_) return;
    const WallClock::TimePoint now = WallClock::Now();
    if (now < tickedUntil_) {  // the clock was set back: that time is not counted twice
        tickedUntil_ = now;
        return;
    }
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(now - tickedUntil_).count();
    if (seconds < 1) return;
    tickedUntil_ += std::chrono::seconds(seconds);
    if (seconds > kMaxTicksAtOnce) {
        ApplyElapsed(seconds);
        return;
    }
    for (long long i = 0; i < seconds; ++i) {
        UpdateEggItemsRemainingTime();
        UpdateDailyRefreshRemainingTime();
    }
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
    // Nothing is saved on the way out. On the way back only the time the clocks have not counted
    // yet is applied: the seconds ticked while the game was in the foreground are already in the
    // timers, whatever the date of the last save.
    if (paused) FlushWrites();  // the system may end a background game without a word
    if (!paused && loadedOnce_) CountWallClock();
}

void KV_PersistenceManager::UpdateEggItemsRemainingTime() {
    const GameState state = CurrentGameState();
    const bool mayNotify = state != GameState::Boot && state != GameState::Nest && state != GameState::EggOpening;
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
    Log(LogTag::Persistence, "a new day: new egg offers, the next daily bonus and new quests");
    RefreshFreeEggOffers();
    RefreshDailyEggOffers();
    RefreshDailyBonus();
    GenerateNewQuests();
}

void KV_PersistenceManager::ResetSaveData() { saveData.Reset(); }

void KV_PersistenceManager::UnlockAllDragons() { saveData.UnlockAllDragons(); }
