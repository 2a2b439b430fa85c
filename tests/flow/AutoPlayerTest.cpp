// --autoplay from a fresh data folder: the pilot and the player go round the loop by themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "dragon/KV_Autopilot.h"
#include "flow/KV_AutoPlayer.h"
#include "support/FlowWorld.h"

namespace {

/// --autoplay for one test.
struct Autoplay {
    Autoplay() { KV_Autopilot::autoplay = true; }
    ~Autoplay() { KV_Autopilot::autoplay = false; }
};

TEST(AutoPlayer, GoesRoundTheLoopByItselfTakingAndLettingGoTheReviveOffer) {
    Autoplay on;
    FlowWorld w;
    w.Start();
    ASSERT_NE(FindObjectOfType<KV_AutoPlayer>(), nullptr);
    std::vector<GameState> seen;
    w.Game().OnGameStateChange.Subscribe([&seen](GameState s) { seen.push_back(s); });
    const auto count = [&seen](GameState s) { return int(std::count(seen.begin(), seen.end(), s)); };

    // Each played game ends on the post-game screen; some of them after a revived run.
    for (int minute = 0; minute < 25; ++minute) {
        w.Seconds(60);
        const int games = count(GameState::Postgame), revived = count(GameState::Revived);
        if (games >= 3 && revived >= 1 && games > revived) break;
    }
    const auto title = std::find(seen.begin(), seen.end(), GameState::Title);
    ASSERT_NE(title, seen.end());
    ASSERT_NE(title + 1, seen.end());
    EXPECT_EQ(title[1], GameState::DailyBonus) << "the title was tapped, and a fresh save has its bonus waiting";
    EXPECT_TRUE(w.Save().dailyBonusCollected);
    EXPECT_GE(count(GameState::Postgame), 3);
    EXPECT_GE(count(GameState::Revived), 1) << "an offer taken";
    EXPECT_GT(count(GameState::Postgame), count(GameState::Revived)) << "an offer let go";
    EXPECT_GE(w.Save().gamesPlayed, 3);
    EXPECT_GE(count(GameState::Home), count(GameState::Postgame)) << "every post-game screen was left for home";
}

// Every screen around the run has its back button on a canvas of its own name: the player finds
// it there and comes home.
TEST(AutoPlayer, BacksOutOfEveryScreenAroundTheRun) {
    Autoplay on;
    const std::pair<GameState, void (*)(KV_GameManager&)> screens[] = {
        {GameState::Store, [](KV_GameManager& g) { g.Store(false); }},
        {GameState::Quests, [](KV_GameManager& g) { g.Quests(false); }},
        {GameState::Progression, [](KV_GameManager& g) { g.Progression(false); }},
        {GameState::Nest, [](KV_GameManager& g) { g.Nest(false); }},
        {GameState::Settings, [](KV_GameManager& g) { g.Settings(false); }},
        {GameState::DragonSelection, [](KV_GameManager& g) { g.DragonSelection(); }},
    };
    for (const auto& [screen, open] : screens) {
        FlowWorld w;
        w.StartToHome();
        std::vector<GameState> seen;
        w.Game().OnGameStateChange.Subscribe([&seen](GameState s) { seen.push_back(s); });
        open(w.Game());
        w.Seconds(10);
        const auto shown = std::find(seen.begin(), seen.end(), screen);
        ASSERT_NE(shown, seen.end()) << GameStateName(screen);
        EXPECT_NE(std::find(shown, seen.end(), GameState::Home), seen.end())
            << GameStateName(screen) << " was not left for home";
    }
}

}  // namespace
