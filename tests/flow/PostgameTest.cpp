/*
 * Checks what the post-game screen does with a finished run: achievements, explored worlds, scores
 * and games in the save, the doubling of crowns by a video, and the way home. The tests reach
 * home, then EndRun() starts a run, writes its counters into the game mode and moves on to the
 * screen. Results are read from the save, the platform's game services and the screen's widgets.
 * Where a test has a table, each row gets a new FlowWorld, so that unlocked achievements and saved
 * counts do not carry over.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "support/FlowWorld.h"
#include "dragon/KV_Dragon.h"
#include "flow/KV_UIPostgame.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/KV_World.h"
#include "world/KV_WorldManager.h"

namespace {

// The zero defaults let a test name only the counters it cares about, as in {.score = 5, .royals =
// 20}.
struct RunCounters {
    int score = 0;
    int crowns = 0;
    int royals = 0;
    int towers = 0;
};

// Ends a run with these counters (as the dragon's death would leave them) and waits for the
// post-game screen.
KV_UIPostgame& EndRun(FlowWorld& w, RunCounters r, const KV_World* world = nullptr) {
    // The counters are written after the run has started and its first frame has passed, so that
    // starting the run cannot overwrite them, and before Postgame(), which leads to the screen
    // that evaluates them.
    w.Game().Gameplay();
    w.Frames(1);
    w.Mode().currentScore = r.score;
    w.Mode().currentCrowns = r.crowns;
    w.Mode().currentRoyals = r.royals;
    w.Mode().currentDestroyedTowers = r.towers;
    // The mode keeps this pointer without owning it, so a caller that passes a local world has to
    // put a lasting one back before that local goes away.
    if (world) w.Mode().currentWorld = world;
    w.Game().Postgame();
    w.Seconds(1);
    EXPECT_EQ(w.ContentScene(), "S_Postgame");
    KV_UIPostgame* screen = FindObjectOfType<KV_UIPostgame>();
    // ASSERT macros need a function that returns void, so a missing screen is reported by an
    // exception, which ends the test before a null pointer is used.
    if (!screen) throw std::runtime_error("no post-game screen");
    return *screen;
}

// Returns a copy taken at the time of the call; call it again after another run to see new states.
std::map<std::string, AchievementState> Achievements() {
    std::map<std::string, AchievementState> out;
    for (const AchievementState& a : PlatformServices::Get().gameServices().Achievements()) out[a.id] = a;
    return out;
}

std::set<std::string> UnlockedAmong(std::initializer_list<std::string> ids) {
    auto all = Achievements();
    std::set<std::string> out;
    // Indexing adds a default entry to the local copy when an id was not reported, so the loop
    // needs no lookup check.
    for (const std::string& id : ids)
        if (all[id].unlocked) out.insert(id);
    return out;
}

TEST(Postgame, ScoreAchievementsUnlockEachStepUpToTheScore) {
    const std::initializer_list<std::string> steps = {"Score 25",  "Score 50",  "Score 100",
                                                      "Score 250", "Score 500", "Score 999"};
    struct Case {
        int score;
        std::set<std::string> unlocked;
    };
    // 24 lies just below the first step and 25 exactly on it, so a step counts as reached when the
    // score equals it. 300 unlocks the four steps up to 250 together.
    const Case cases[] = {
        {24, {}},
        {25, {"Score 25"}},
        {300, {"Score 25", "Score 50", "Score 100", "Score 250"}},
        {999, std::set<std::string>(steps)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        FlowWorld w;
        w.StartToHome();
        EndRun(w, {.score = c.score});
        EXPECT_EQ(UnlockedAmong(steps), c.unlocked);
    }
}

TEST(Postgame, GamesPlayedUnlockTheFirstRiderAndReportTheOthersInPercent) {
    struct Case {
        int playedBefore;
        bool commonUnlocked;
        std::map<std::string, double> percent;
    };
    // One run is added before the share is worked out. The first game gives 1/10 = 10 %, 1/50 = 2
    // % and 1/1000 = 0.1 %. The 25th gives 25/10 = 250 %, so the report is not capped at 100,
    // along with 25/100 = 25 % and 25/500 = 5 %. The common achievement comes with the first game
    // only and is not caught up later.
    const Case cases[] = {
        {0, true, {{"Uncommon Dragon Rider", 10}, {"Rare Dragon Rider", 2}, {"Mythic Dragon Rider", 0.1}}},
        {24, false, {{"Uncommon Dragon Rider", 250}, {"Epic Dragon Rider", 25}, {"Legendary Dragon Rider", 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playedBefore);
        FlowWorld w;
        w.StartToHome();
        w.Save().gamesPlayed = c.playedBefore;
        EndRun(w, {.score = 3});
        EXPECT_EQ(w.Save().gamesPlayed, c.playedBefore + 1);
        auto all = Achievements();
        EXPECT_EQ(all["Common Dragon Rider"].unlocked, c.commonUnlocked);
        for (const auto& [id, percent] : c.percent) EXPECT_DOUBLE_EQ(all[id].percent, percent) << id;
    }
}

TEST(Postgame, CrownsRoyalsAndDestroyedTowersUnlockTheirAchievements) {
    const std::initializer_list<std::string> ids = {"Crown Magnet", "Crown Hoarder", "Royal Feast", "Calamity"};
    struct Case {
        RunCounters run;
        std::set<std::string> unlocked;
    };
    // The first row stays one short of the lowest crown, royal and tower limits. The others reach
    // one limit exactly, and 250 crowns also unlock the lower crown step.
    const Case cases[] = {
        {{.score = 5, .crowns = 99, .royals = 19, .towers = 29}, {}},
        {{.score = 5, .crowns = 100}, {"Crown Magnet"}},
        {{.score = 5, .crowns = 250}, {"Crown Magnet", "Crown Hoarder"}},
        {{.score = 5, .royals = 20}, {"Royal Feast"}},
        {{.score = 5, .towers = 30}, {"Calamity"}},
    };
    for (const Case& c : cases) {
        // Packs the counters into one number to label a failing row: 99 crowns, 19 royals and 29
        // towers give 991929.
        SCOPED_TRACE(c.run.crowns * 10000 + c.run.royals * 100 + c.run.towers);
        FlowWorld w;
        w.StartToHome();
        EndRun(w, c.run);
        EXPECT_EQ(UnlockedAmong(ids), c.unlocked);
    }
}

TEST(Postgame, EachRunMarksItsWorldExploredAndReportsTheShare) {
    using Flag = bool KV_SaveData::*;
    // The position in this list is the world's id, 0 to 7, so flags[id] below is the flag that a
    // run in that world must set. Keep the order when adding a world.
    const Flag flags[] = {
        &KV_SaveData::ronokaMountainsExplored, &KV_SaveData::pipelandExplored,       &KV_SaveData::scalesRoadExplored,
        &KV_SaveData::arehmaDesertExplored,    &KV_SaveData::dragoniteMinesExplored, &KV_SaveData::coralReefExplored,
        &KV_SaveData::windValleyExplored,      &KV_SaveData::canaryIslandsExplored,
    };
    FlowWorld w;
    w.StartToHome();
    const KV_World* flown = w.Mode().currentWorld;  // the home scene is built for a real world
    KV_World outside;
    // 8 is the first id past the end of the flags.
    outside.id = 8;
    EndRun(w, {.score = 1}, &outside);
    w.Mode().currentWorld = flown;
    for (Flag f : flags) EXPECT_FALSE(w.Save().*f) << "a world outside 0..7 marks nothing";
    EXPECT_DOUBLE_EQ(Achievements()["World Explorer"].percent, 0);

    // Three worlds, one of them twice: the share counts worlds, not runs.
    for (int id : {5, 0, 5, 7}) {
        SCOPED_TRACE(id);
        w.Game().Home(false);
        w.Seconds(1);
        KV_World world;
        world.id = id;
        EndRun(w, {.score = 1}, &world);
        EXPECT_TRUE(w.Save().*flags[id]);
        // The local world dies at the end of this pass, and the next Home() needs a real world to
        // build its scene, so the mode gets the lasting one back here.
        w.Mode().currentWorld = flown;
    }
    int explored = 0;
    // Each flag adds 0 or 1. Worlds 5, 0 and 7 make 3, and 3 of 8 is 37.5 %.
    for (Flag f : flags) explored += w.Save().*f;
    EXPECT_EQ(explored, 3);
    EXPECT_DOUBLE_EQ(Achievements()["World Explorer"].percent, 3 / 8.0 * 100);
}

TEST(Postgame, TheSaveHoldsTheDragonsScoreHighscoreAndTheGamesPlayed) {
    FlowWorld w;
    w.StartToHome();
    const int dragon = w.Mode().currentDragon->id;
    // The reference is used across both runs and the return to home, so it relies on the save
    // keeping this entry in place.
    KV_DragonPersistence& entry = *w.Save().Dragon(dragon);
    entry.score = 1000;
    entry.highscore = 50;
    EndRun(w, {.score = 30});
    // The score is a running total, 1000 + 30 = 1030 and later + 80 = 1110, while the highscore
    // keeps the best single run: 50 survives a 30 and gives way to an 80.
    EXPECT_EQ(entry.score, 1030);
    EXPECT_EQ(entry.highscore, 50) << "not beaten";
    w.Game().Home(false);
    w.Seconds(1);
    EndRun(w, {.score = 80});
    EXPECT_EQ(entry.score, 1110);
    EXPECT_EQ(entry.highscore, 80);
    EXPECT_EQ(w.Save().gamesPlayed, 2);
}

TEST(Postgame, AWatchedVideoAddsTheRunsCrownsOnceMore) {
    FlowWorld w;
    w.StartToHome();
    // The run's 40 crowns were banked as they were picked up.
    w.Save().crowns += 40;
    // Taken after the 40 were added. Reaching the screen must not bank them again, so the video
    // alone accounts for the step to banked + 40.
    const int banked = w.Save().crowns;
    KV_UIPostgame& screen = EndRun(w, {.score = 12, .crowns = 40});
    // Gives the counter time to finish counting up before its text is read; the same wait follows
    // the doubling.
    w.Seconds(2.5);
    EXPECT_EQ(screen.crownsCounterTMP->text, "40");
    EXPECT_TRUE(screen.watchAdIcon->gameObject().activeSelf());
    EXPECT_FALSE(screen.okAdIcon->gameObject().activeSelf());

    screen.AdWatchedHandler();  // as the advertising manager calls it after the video
    EXPECT_TRUE(screen.adWatched);
    EXPECT_EQ(w.Save().crowns, banked + 40);
    EXPECT_FALSE(screen.watchAdIcon->gameObject().activeSelf());
    EXPECT_FALSE(screen.duplicateCrownsTMP->gameObject().activeSelf());
    EXPECT_TRUE(screen.okAdIcon->gameObject().activeSelf());
    EXPECT_TRUE(screen.duplicatedCrownsTMP->gameObject().activeSelf());
    w.Seconds(2.5);
    EXPECT_EQ(screen.crownsCounterTMP->text, "80");

    // One doubling per visit: another press and another report change nothing.
    screen.duplicateCrownsButton->Click();
    screen.AdWatchedHandler();
    w.Seconds(2.5);
    EXPECT_EQ(w.Save().crowns, banked + 40);
    EXPECT_EQ(screen.crownsCounterTMP->text, "80");
}

TEST(Postgame, HomePicksANewWorldOnceAndASecondPressDoesNothing) {
    FlowWorld w;
    w.StartToHome();
    KV_UIPostgame& screen = EndRun(w, {.score = 7});
    int homes = 0;
    // Subscribed only now, so that the arrival at home before the run is not counted.
    w.Game().OnGameStateChange.Subscribe([&](GameState s) { homes += s == GameState::Home; });
    screen.homeButton->Click();
    // The first press only sets this flag; the loading of the home scene uses it and clears it, as
    // checked below.
    EXPECT_TRUE(KV_TransitionManager::instance->randomizeWorld);
    screen.homeButton->Click();
    w.Seconds(1);
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(w.ContentScene(), "S_Home");
    EXPECT_FALSE(KV_TransitionManager::instance->randomizeWorld) << "used by the home scene's load";
    auto* worlds = FindObjectOfType<KV_WorldManager>();
    ASSERT_NE(worlds, nullptr);
    EXPECT_EQ(worlds->currentTheme, w.Mode().currentTheme) << "the home scene shows the world picked";
}

TEST(Postgame, HidingTheScreenDropsItsListenersButNotTheShareFeatures) {
    FlowWorld w;
    w.StartToHome();
    KV_UIPostgame& screen = EndRun(w, {.score = 7});
    int shared = 0;
    screen.shareButton->AddListener([&] { ++shared; });
    // The screen's own feedback listener goes; the share card's and this one stay.
    const size_t shareListeners = screen.shareButton->listenerCount();
    screen.gameObject().SetActive(false);
    // These three buttons carry listeners of the screen alone, so hiding it must leave them with
    // none.
    for (Button* b : {screen.duplicateCrownsButton.Get(), screen.leaderboardButton.Get(), screen.homeButton.Get()})
        EXPECT_EQ(b->listenerCount(), 0u) << b->gameObject().name;
    EXPECT_EQ(screen.shareButton->listenerCount(), shareListeners - 1);
}

}  // namespace
