// A new player's first minutes, from a fresh data folder, with the finger only: the title, the
// daily bonus, home, a run, its death, the revive offer (watched, or let go), the post-game
// screen and home again. Each step checks the state and what the save holds.
#include <gtest/gtest.h>

#include <functional>

#include "dragon/KV_DragonController.h"
#include "flow/KV_UIRevive.h"
#include "platform/core/GameObject.h"
#include "platform/services/DesktopRewardedVideos.h"
#include "platform/services/PlatformServices.h"
#include "support/FingerPress.h"
#include "support/FlowWorld.h"

namespace {

/// Runs frames until `done` holds, for at most `seconds`; false when it never did.
bool WaitFor(FlowWorld& w, double seconds, const std::function<bool()>& done) {
    for (int i = 0; i < int(seconds * 60.0) && !done(); ++i) w.Frames(1);
    return done();
}

bool ReviveOffered() {
    const KV_UIRevive* revive = FindObjectOfType<KV_UIRevive>(true);
    return revive && revive->gameObject().activeSelf() && revive->backButton && revive->backButton->IsInteractable();
}

/// From home, a tap in the sky starts a run; left alone, the dragon sinks out of the height band.
void FlyAndFall(FlowWorld& w, int score) {
    KV_DragonController* dragon = FindObjectOfType<KV_DragonController>();
    ASSERT_NE(dragon, nullptr);
    ASSERT_TRUE(WaitFor(w, 5, [&] { return dragon->canStart; }));
    w.Tap({540, 700});
    ASSERT_TRUE(w.State() == GameState::Gameplay) << GameStateName(w.State());
    w.Mode().currentScore = score;  // the towers passed, without flying them
    ASSERT_TRUE(WaitFor(w, 20, [&] { return dragon->isDead; })) << "the dragon never fell";
}

// Revived by a video, or the offer let go (two cases, so that they run side by side).
class NewPlayer : public testing::TestWithParam<bool> {};

TEST_P(NewPlayer, GoesRoundTheWholeLoopWithTheFinger) {
    const bool watchesTheVideo = GetParam();
    FlowWorld w(true);  // drawn, so that touches find what is on screen
    w.Start();
    ASSERT_TRUE(WaitFor(w, 6, [&] { return w.State() == GameState::Title; }));
    const int32_t crowns = w.Save().crowns;
    EXPECT_FALSE(w.Save().dailyBonusCollected) << "a fresh save has today's bonus waiting";

    // The title's tap leads to the daily bonus, which pays day 1 as it fades in.
    w.Seconds(1);
    w.Tap({540, 960});
    ASSERT_TRUE(WaitFor(w, 3, [&] { return w.State() == GameState::DailyBonus; }));
    w.Seconds(1.2);
    EXPECT_TRUE(w.Save().dailyBonusCollected);
    EXPECT_EQ(w.Save().crowns, crowns + 10);
    w.Seconds(1.5);
    FingerPress(w.rt, "UIDailyBonus/ContinueButton");
    ASSERT_TRUE(WaitFor(w, 3, [&] { return w.State() == GameState::Home && w.ContentScene() == "S_Home"; }));
    w.Seconds(1.5);

    // A run, its death and the one revive offer.
    FlyAndFall(w, 7);
    ASSERT_TRUE(WaitFor(w, 6, ReviveOffered)) << "no revive offer after the death";
    EXPECT_EQ(w.Save().gamesPlayed, 0);
    if (watchesTheVideo) {
        auto& videos = dynamic_cast<DesktopRewardedVideos&>(PlatformServices::Get().rewardedVideos());
        FingerPress(w.rt, "UIRevive/ReviveButton");
        ASSERT_TRUE(WaitFor(w, 1, [&] { return videos.IsShowing(); })) << "the video did not start";
        EXPECT_TRUE(w.Mode().isPaused) << "the run waits for the video";
        ASSERT_TRUE(WaitFor(w, 10, [&] { return w.State() == GameState::Revived; }));
        w.Seconds(1);
        EXPECT_EQ(w.Mode().currentScore, 7) << "the revived run keeps its score";
        EXPECT_FALSE(w.Mode().adReviveAvailable);
        EXPECT_FALSE(w.Mode().isPaused);
        FlyAndFall(w, 9);
        EXPECT_FALSE(WaitFor(w, 3, ReviveOffered)) << "a second revive was offered";
    } else {
        FingerPress(w.rt, "UIRevive/BackButton");
    }

    // The post-game screen records the run; its Home button leads home again.
    ASSERT_TRUE(WaitFor(w, 6, [&] { return w.State() == GameState::Postgame && w.ContentScene() == "S_Postgame"; }));
    const int score = watchesTheVideo ? 9 : 7;
    EXPECT_EQ(w.Save().gamesPlayed, 1);
    EXPECT_EQ(w.Save().dragonPersistence[0].highscore, score);
    EXPECT_EQ(w.Save().dragonPersistence[0].score, score);
    w.Seconds(2.5);
    FingerPress(w.rt, "UIPostgame/HomeButton");
    ASSERT_TRUE(WaitFor(w, 3, [&] { return w.State() == GameState::Home && w.ContentScene() == "S_Home"; }));
    w.Seconds(3);
    EXPECT_EQ(w.State(), GameState::Home) << "home stays home: nothing sends the player on";
}

INSTANTIATE_TEST_SUITE_P(Revive, NewPlayer, testing::Values(true, false), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "VideoWatched" : "OfferLetGo";
});

}  // namespace
