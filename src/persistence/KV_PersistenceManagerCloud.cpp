// The cloud half of the persistence manager: opening, reading and writing the saved game, and the
// merge of the cloud copy with the local file at start-up.
#include "persistence/KV_PersistenceManager.h"

#include "persistence/KV_SaveCodec.h"
#include "persistence/KV_SaveSerializer.h"
#include "platform/log/Log.h"
#include "platform/services/PlatformServices.h"
#include "presentation/KV_LogTags.h"

void KV_PersistenceManager::OpenSavedGame() {
    // The answer goes to the manager of the moment; a lambda that holds nothing costs no allocation.
    PlatformServices::Get().savedGames().Open(kSavedGameName, [](const SavedGame& game, const Result& opened) {
        if (instance) instance->OpenSavedGameCallback(game, opened);
    });
}

void KV_PersistenceManager::OpenSavedGameCallback(const SavedGame& game, const Result& opened) {
    if (!opened.ok()) {
        Log(LogTag::Persistence, " Open saved game failed with error: " + opened.error);
        if (isSaving)
            SaveLocalSaveData();
        else
            LoadLocalSaveData();
        return;
    }
    Log(LogTag::Persistence, " Saved game opened successfully!");
    mySavedGame = game;
    if (!isSaving) {
        ReadSavedGame(game);
        return;
    }
    SaveLocalSaveData();
    // The cloud copy is the text just handed to the local file: the same bytes a read of the file
    // would give, without waiting for the file to reach the disk.
    if (!saveTextWritten_) {
        Log(LogTag::Persistence, " the local save is not written, so the cloud copy is not written either",
            LogLevel::Error);
        return;
    }
    WriteSavedGame(game, std::span(reinterpret_cast<const uint8_t*>(saveText_.data()), saveText_.size()));
}

void KV_PersistenceManager::ReadSavedGame(const SavedGame& game) {
    if (!game.isOpen) {
        Log("READING: COULD NOT OPEN CLOUD DATA, LOADING LOCAL");
        LoadLocalSaveData();
        return;
    }
    Ref<KV_PersistenceManager> self(this);
    PlatformServices::Get().savedGames().Read(game,
                                              [self](const SavedGame& g, const ResultOf<std::vector<uint8_t>>& read) {
                                                  if (self) self->ReadBinaryCallback(g, read);
                                              });
}

void KV_PersistenceManager::ReadBinaryCallback(const SavedGame&, const ResultOf<std::vector<uint8_t>>& read) {
    const std::vector<uint8_t>& data = read.value;
    if (!read.ok()) {
        Log("READING: COULD NOT READ CLOUD DATA, LOADING LOCAL");
    } else if (!data.empty()) {
        const std::string cloudText(data.begin(), data.end());
        KV_SaveData localCopy;
        LocalRead local = ReadLocal(localCopy);
        // The cloud copy is read before anything is written: a cloud text that is not a save
        // never replaces the local file.
        KV_SaveData cloudCopy;
        // A text larger than a save file may hold could be written but never read back.
        const std::string cloudError =
            cloudText.size() > KV_SaveCodec::kMaxTextSize
                ? "it is larger than the 64 MiB a save file may hold"
                : KV_SaveSerializer::FromText(cloudText, cloudCopy, [this](KV_SaveData& base) { base.Reset(); }).error;
        // Compared as it will be played: numbers out of range at their nearest allowed value.
        if (cloudError.empty()) cloudCopy.ClampToLimits();
        KV_SaveFile file = File();
        auto writeCloud = [&] {
            if (Result written = file.WriteText(cloudText); !written.ok())
                Log(LogTag::Persistence, "the cloud save could not be written to the local file: " + written.error,
                    LogLevel::Error);
        };
        if (local == LocalRead::Loaded) {
            if (!cloudError.empty()) {
                Log("READING: CLOUD data cannot be read (" + cloudError + "). KEEPING LOCAL SAVE", LogLevel::Error);
            } else {
                const int64_t localLevels = localCopy.TotalDragonLevels();
                const int64_t cloudLevels = cloudCopy.TotalDragonLevels();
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

void KV_PersistenceManager::WriteSavedGame(const SavedGame& game, std::span<const uint8_t> data) {
    if (!game.isOpen) {
        Log(LogTag::Persistence, " The Saved Game is not open, trying to opening it again and save.");
        return;
    }
    cloudWritten_ = true;
    PlatformServices::Get().savedGames().Write(game, data, [](const SavedGame&, const Result& written) {
        if (written.ok())
            Log(LogTag::PersistenceWritten, " Cloud Saved Game Data has been written successfully!");
        else
            Log(LogTag::Persistence, " Writing saved game data failed with error: " + written.error);
    });
}
