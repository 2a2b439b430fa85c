#pragma once
// A running game for the persistence tests: a runtime on a scratch data folder with the test
// content, the persistence manager, the game-services manager and the notifications manager, the
// local game services and a folder cloud injected so a test can make them fail. The flow's hooks
// are stand-ins the test reads (state, title calls, current dragon, quest reports).

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "BuildSettings.h"
#include "collection/KV_NotificationsManager.h"
#include "persistence/IndependentCodec.h"
#include "persistence/KV_PersistenceManager.h"
#include "persistence/KV_SaveSerializer.h"
#include "persistence/KV_SaveWriter.h"
#include "content/TestContent.h"
#include "support/ScratchDataFolder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/FolderSavedGames.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/PlatformServices.h"
#include "platform/time/WallClock.h"
#include "services/KV_GameServicesManager.h"

class PersistenceWorld {
public:
    static constexpr int kAnswerFrames = 2;

    explicit PersistenceWorld(size_t dailyEggCount = 7) {
        WallClock::Reset();
        WallClock::Freeze();  // the clock moves only with the frames and the tests' own Advance
        KV_Database::Install(MakeTestDatabase(dailyEggCount));
        PlatformServices& ps = PlatformServices::Get();
        ps.Configure({folder.path(), folder / "cloud", false, kAnswerFrames, false, {}});
        auto g = std::make_unique<LocalGameServices>(folder / "game-services.json", ps.answers(), kAnswerFrames);
        services = g.get();
        ps.Use(std::unique_ptr<GameServices>(std::move(g)));
        auto c = std::make_unique<FolderSavedGames>(folder / "cloud", ps.answers(), kAnswerFrames);
        cloud = c.get();
        ps.Use(std::unique_ptr<SavedGames>(std::move(c)));
        auto n = std::make_unique<DesktopNotifications>(false, std::filesystem::path());
        notifications = n.get();
        ps.Use(std::unique_ptr<LocalNotifications>(std::move(n)));

        GameObject& managers = GameObject::Create("Managers");
        pm = &managers.AddComponent<KV_PersistenceManager>();
        gs = &managers.AddComponent<KV_GameServicesManager>();
        notes = &managers.AddComponent<KV_NotificationsManager>();
        pm->hooks.gameState = [this] { return state; };
        pm->hooks.title = [this] { ++titleCalls; };
        pm->hooks.setCurrentDragon = [this](const KV_Dragon& d) { currentDragon = d.id; };
        pm->hooks.updateQuestsProgressByType = [this](QuestType t, int aux, int amount) {
            questReports.emplace_back(t, aux, amount);
        };
        pm->hooks.unlockAchievement = [this](std::string_view name) { gs->UnlockAchievement(std::string(name)); };
        Logger::TakeRecent();
    }
    ~PersistenceWorld() {
        WallClock::Reset();
        KV_Database::Reset();
    }

    /// Frames of 0.1 s; the (frozen) wall clock moves with them, as it does in a real session. The
    /// cloud's writes reach the disk before each frame (a disk faster than a frame), so that the
    /// frame their answers are due in is the same on every run.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            cloud->Flush();
            WallClock::Advance(0.1);
            rt.Frame(0.1);
        }
    }
    /// Seconds in frames of 0.1 s.
    void Seconds(int s) { Frames(s * 10); }

    /// Signs in (or fails to, with `succeed` false) and lets the start-up load finish.
    void StartUp(bool succeed) {
        services->signInFails = !succeed;
        gs->Initialize();
        Frames(8);  // sign-in, cloud open and read answer within 6 frames; the first tick is at 1 s
    }

    /// The local save file, once the save writer has written what it was given.
    std::filesystem::path SaveFile() const {
        KV_SaveWriter::Get().Flush();
        return pm->File().Path();
    }
    std::filesystem::path CloudFile() const { return cloud->FileOf(KV_PersistenceManager::kSavedGameName); }

    /// Writes `record` as the local save file.
    void WriteLocal(const KV_SaveData& record) const { ASSERT_TRUE(pm->File().SaveRecord(record).ok()); }
    void WriteCloud(const KV_SaveData& record) const { WriteCloudText(KV_SaveSerializer::ToText(record)); }
    void WriteCloudText(const std::string& text) const {
        std::filesystem::create_directories(CloudFile().parent_path());
        WriteText(CloudFile(), text);
    }

    /// The record in the local file, decoded without the game's codec.
    KV_SaveData ReadLocal() const {
        bool ok = false;
        std::string text = independent::Decode(ReadBytes(SaveFile()), BuildSettings::savePassword, ok);
        KV_SaveData r;
        if (ok) {
            EXPECT_TRUE(KV_SaveSerializer::FromText(text, r).ok());
        }
        return r;
    }

    ScratchDataFolder folder{"korvalen-persistence"};
    Runtime rt;
    LocalGameServices* services = nullptr;
    FolderSavedGames* cloud = nullptr;
    DesktopNotifications* notifications = nullptr;
    KV_PersistenceManager* pm = nullptr;
    KV_GameServicesManager* gs = nullptr;
    KV_NotificationsManager* notes = nullptr;

    GameState state = GameState::Boot;
    int titleCalls = 0;
    int currentDragon = 0;
    std::vector<std::tuple<QuestType, int, int>> questReports;
};
