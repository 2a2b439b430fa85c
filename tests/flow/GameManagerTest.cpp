/*
 * Drives the screen flow end to end and checks the state, content scene and side effects that each
 * operation leaves behind. Every test builds its own FlowWorld, starts it, calls the game manager
 * and then advances time, because most operations change the state only once a wipe has closed.
 * Results are read from the manager, the mode, the save, the time scale and the log. Listeners
 * that record state changes subscribe after start-up, so start-up states stay out of their lists.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/FlowWorld.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"

namespace {

TEST(GameFlow, FreshStartShowsLoadingThenTitleAfterTheSaveLoads) {
    FlowWorld w;
    w.Start();
    w.Frames(2);
    EXPECT_EQ(w.State(), GameState::Boot);
    EXPECT_EQ(w.ContentScene(), "S_Loading");
    // Sign-in and the save load take a few frames; the title comes 2 s of game time later.
    w.Seconds(1.5);
    EXPECT_EQ(w.State(), GameState::Boot);
    // Brings the wait to 2.7 s, past the 2 s delay and the few frames of loading before it.
    w.Seconds(1.2);
    EXPECT_EQ(w.State(), GameState::Title);
    w.Seconds(0.5);
    EXPECT_EQ(w.ContentScene(), "S_Home");
    EXPECT_EQ(w.Mode().fromScene, "S_Loading");
    EXPECT_NE(w.Mode().currentDragon, nullptr) << "the save's dragon is resolved when it loads";
}

struct EntryRow {
    const char* name;
    void (*call)(KV_GameManager&);
    GameState state;
    const char* scene;
    // True when the state changes inside the call itself; the scene is still checked only after
    // the wipe.
    bool atOnce;
};

TEST(GameFlow, EveryEntryOperationReachesItsStateAndScene) {
    const EntryRow rows[] = {
        {"Settings", [](KV_GameManager& g) { g.Settings(false); }, GameState::Settings, "S_Settings", false},
        {"Nest", [](KV_GameManager& g) { g.Nest(true); }, GameState::Nest, "S_Nest", false},
        {"EggOpening", [](KV_GameManager& g) { g.EggOpening(); }, GameState::EggOpening, "S_EggOpening", false},
        {"Store", [](KV_GameManager& g) { g.Store(false); }, GameState::Store, "S_Store", false},
        {"DragonSelection", [](KV_GameManager& g) { g.DragonSelection(); }, GameState::DragonSelection,
         "S_DragonSelection", true},
        {"Quests", [](KV_GameManager& g) { g.Quests(false); }, GameState::Quests, "S_Quests", false},
        {"EggObtained", [](KV_GameManager& g) { g.EggObtained(3); }, GameState::EggObtained, "S_EggObtained", false},
        {"Progression", [](KV_GameManager& g) { g.Progression(false); }, GameState::Progression, "S_Progression",
         false},
        {"RateUs", [](KV_GameManager& g) { g.RateUs(true); }, GameState::RateUs, "S_RateUs", false},
        {"DailyBonus", [](KV_GameManager& g) { g.DailyBonus(); }, GameState::DailyBonus, "S_DailyBonus", false},
        {"Home", [](KV_GameManager& g) { g.Home(false); }, GameState::Home, "S_Home", false},
    };
    // One world serves all rows, so each row starts on the screen the previous one left.
    // Reordering them changes the expected fromScene: Nest expects S_Settings.
    FlowWorld w;
    w.StartToHome();
    std::string previous = w.ContentScene();
    for (const EntryRow& row : rows) {
        SCOPED_TRACE(row.name);
        GameState before = w.State();
        row.call(w.Game());
        EXPECT_EQ(w.State(), row.atOnce ? row.state : before);
        w.Seconds(0.2);
        EXPECT_EQ(w.State(), row.atOnce ? row.state : before) << "the state changes once the wipe has closed";
        w.Seconds(0.7);
        EXPECT_EQ(w.State(), row.state);
        EXPECT_EQ(w.ContentScene(), row.scene);
        EXPECT_EQ(w.Mode().fromScene, previous) << "fromScene names the scene that was unloaded";
        EXPECT_FLOAT_EQ(KV_TransitionManager::instance->cutoff(), 1.0f) << "the wipe is open again";
        previous = row.scene;
    }
    EXPECT_TRUE(w.Save().hasWatchedRateUsPopup);
    EXPECT_EQ(w.Mode().eggObtainedID, 3);
}

TEST(GameFlow, HomeGoesToTheDailyBonusFirstThenToPendingMysteryEggs) {
    FlowWorld w;
    w.StartToHome();
    // Both are pending at once, so the first Home call shows that the bonus comes before the eggs.
    // The eggs get their turn once the bonus is marked collected.
    w.Save().dailyBonusCollected = false;
    w.Save().misteryEggs = 2;
    w.Game().Home(false);
    w.Seconds(1);
    EXPECT_EQ(w.State(), GameState::DailyBonus);
    w.Save().dailyBonusCollected = true;
    w.Game().Home(false);
    w.Seconds(1);
    EXPECT_EQ(w.State(), GameState::MisteryEggOpening);
    EXPECT_EQ(w.Mode().fromScene, "S_DailyBonus");
    w.Save().misteryEggs = 0;
    w.Game().MisteryEggOpening();
    w.Seconds(1);
    EXPECT_EQ(w.State(), GameState::MisteryEggOpening) << "no pending egg: nothing happens";
    EXPECT_EQ(w.ContentScene(), "S_MisteryEggOpening");
}

TEST(GameFlow, RevivedRaisesHomeThenRevived) {
    FlowWorld w;
    w.StartToHome();
    std::vector<GameState> seen;
    w.Game().OnGameStateChange.Subscribe([&](GameState s) { seen.push_back(s); });
    w.Game().Revived();
    w.Seconds(1);
    // One call raises both states in this order, and the exact comparison also rejects a repeated
    // or extra one.
    EXPECT_EQ(seen, (std::vector<GameState>{GameState::Home, GameState::Revived}));
    EXPECT_EQ(w.ContentScene(), "S_Home");
    EXPECT_FALSE(w.Mode().adReviveAvailable);
}

TEST(GameFlow, PostgameAfterAZeroRunGoesHomeAndCountsNoGame) {
    struct Case {
        int score, crowns;
        GameState expected;
        int playGames;
    };
    // Score or crowns alone is enough for a run to count; only zero in both skips the post-game
    // screen.
    for (Case c :
         {Case{0, 0, GameState::Home, 0}, Case{3, 0, GameState::Postgame, 1}, Case{0, 5, GameState::Postgame, 1}}) {
        SCOPED_TRACE(c.score * 100 + c.crowns);
        FlowWorld w;
        w.StartToHome();
        int playGames = 0;
        // Counts only PlayGames reports with aux -1 and amount 1, so other quest progress leaves
        // the counter alone.
        KV_PersistenceManager::instance->hooks.updateQuestsProgressByType = [&](QuestType t, int aux, int amount) {
            if (t == QuestType::PlayGames && aux == -1 && amount == 1) ++playGames;
        };
        w.Game().Gameplay();
        w.Mode().currentScore = c.score;
        w.Mode().currentCrowns = c.crowns;
        w.Game().Postgame();
        w.Seconds(1);
        EXPECT_EQ(w.State(), c.expected);
        EXPECT_EQ(playGames, c.playGames);
    }
}

TEST(GameFlow, TransitionsCompleteWhilePausedAndLeaveTheGameUnpaused) {
    FlowWorld w;
    w.StartToHome();
    // Pausing sets the time scale to 0, so a wipe timed by scaled time would never close and the
    // Store would not appear.
    w.Mode().Pause();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    w.Game().Store(false);
    w.Seconds(1);
    EXPECT_EQ(w.State(), GameState::Store);
    EXPECT_EQ(w.ContentScene(), "S_Store");
    EXPECT_FALSE(w.Mode().isPaused);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(GameFlow, SlowMotionEndsBeforeTheNextScreen) {
    FlowWorld w;
    w.StartToHome();
    Time::SetTimeScale(0.4f);
    w.Mode().Pause();  // saves 0.4 as the time scale to come back to
    EXPECT_FLOAT_EQ(w.Mode().currentTimeScale, 0.4f);
    w.Game().Quests(false);
    w.Seconds(1);
    // Lifting the pause alone would bring back the saved 0.4, so both the saved scale and the live
    // one have to be reset to 1.
    EXPECT_FLOAT_EQ(w.Mode().currentTimeScale, 1.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST(GameFlow, OverlappingCrossFadesEachRunToTheirEndAndLeaveOneContentScene) {
    // The gaps put the second press in the same frame as the first, or at later points while its
    // fade may still be running.
    for (int framesApart : {0, 1, 3, 20}) {
        SCOPED_TRACE(framesApart);
        FlowWorld w;
        w.StartToHome();
        Logger::TakeRecent();
        w.Game().Store(false);
        w.Frames(framesApart);  // 0: two presses in one frame
        w.Game().Quests(false);
        w.Seconds(1.5);
        EXPECT_EQ(w.State(), GameState::Quests);
        // Each fade loads a scene and has to unload one as well; a leftover would make this 2.
        ASSERT_EQ(w.rt.ContentScenes().size(), 1u);
        EXPECT_EQ(w.ContentScene(), "S_Quests") << "the later press is the screen shown";
        EXPECT_FLOAT_EQ(KV_TransitionManager::instance->cutoff(), 1.0f);
        // A fade that tried to unload a scene already removed by the other would show up as this
        // message.
        for (const std::string& line : Logger::TakeRecent())
            EXPECT_EQ(line.find("Cannot unload"), std::string::npos) << line;
    }
}

TEST(GameFlow, ChangeStateToTheSameStateStillAnnounces) {
    FlowWorld w;
    w.StartToHome();
    int raised = 0;
    w.Game().OnGameStateChange.Subscribe([&](GameState) { ++raised; });
    Logger::TakeRecent();
    // An unchanged state gets no early exit. The event fires inside the call, since no frame runs
    // before the checks.
    w.Game().ChangeState(GameState::Home);
    EXPECT_EQ(raised, 1);
    auto lines = Logger::TakeRecent();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "GAMESTATE ►  Home → Home");
}

TEST(GameFlow, StoredSettingsAreSanitisedAndApplied) {
    struct Case {
        int renderScale, framerate;  // -1: absent
        float appliedScale;
        int appliedFps;
    };
    // Render scale settings 0, 1 and 2 apply as 0.5, 0.75 and 1.0; 7, -5 and an absent key fall
    // back to 0.75. Rates 30, 45 and 240 are kept, while 50 and 61 become 60.
    const Case cases[] = {{-1, -1, 0.75f, 60}, {0, 30, 0.5f, 30},  {2, 240, 1.0f, 240},
                          {7, 50, 0.75f, 60},  {1, 45, 0.75f, 45}, {-5, 61, 0.75f, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.renderScale * 1000 + c.framerate);
        FlowWorld w;
        Preferences& prefs = Preferences::Get();
        // Stored before Start, because start-up is when the settings are read and applied.
        if (c.renderScale != -1) prefs.SetInt("RenderScale", c.renderScale);
        if (c.framerate != -1) prefs.SetInt("Framerate", c.framerate);
        Renderer& renderer = w.rt.Module<Renderer>();
        w.Start();
        EXPECT_FLOAT_EQ(renderer.renderScale(), c.appliedScale);
        EXPECT_EQ(renderer.targetFrameRate(), c.appliedFps);
        // The sanitised value must also replace the stored one: 7 applies as 0.75 and is saved as
        // 1, and a rate of 50 is saved as 60. Absent keys are left unchecked.
        if (c.renderScale != -1) {
            EXPECT_EQ(prefs.GetInt("RenderScale", -9), c.appliedScale == 0.5f ? 0 : c.appliedScale == 1.0f ? 2 : 1);
        }
        if (c.framerate != -1) {
            EXPECT_EQ(prefs.GetInt("Framerate", -9), c.appliedFps);
        }
    }
}

}  // namespace
