/*
 * Checks the offer to revive after a death: when it opens, how its draining fluid limits it, and
 * what follows a watched video, a skipped one, the back button or no answer. DieToTheOffer()
 * starts a run with a score of 5, kills the dragon and waits until the offer is open; the tests
 * then press buttons or call the screen's handlers as the video service would. PlayedGames counts
 * finished games, which shows that a run is recorded once, whichever way it ends. Waits are tied
 * to the 2 s before the offer, the 1.5 s before the fluid moves and its 4 s of draining.
 */
#include <gtest/gtest.h>

#include <functional>

#include "flow/KV_UIGameplay.h"
#include "platform/services/DesktopRewardedVideos.h"
#include "platform/services/PlatformServices.h"
#include "RunScreens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "presentation/KV_AudioManager.h"

namespace {

using namespace run_screens;

// The first text ends with the whole of the second, so the checks below need Logged() to tell
// complete lines apart and not to search for a part.
const char* const kTimerOut = "TIMER GOT TO 0 => AD SKIPPED ► PLAYER NOT REVIVED";
const char* const kSkipped = "AD SKIPPED ► PLAYER NOT REVIVED";

// Dies with a score and waits for the offer.
KV_UIRevive& DieToTheOffer(FlowWorld& w) {
    StartRun(w, 5);
    Die();
    // Just past the 2 s delay, so the offer is only about 0.05 s old when a test receives it.
    w.Seconds(2.05);
    return Revive();
}

float FluidLevel(KV_UIRevive& screen) { return screen.fluidTransform->anchoredPosition().y; }

TEST(Revive, ADeathOffersTheReviveTwoSecondsLaterAndTheFluidDrains) {
    FlowWorld w;
    StartRun(w, 5);
    Die();
    w.Seconds(1.9);
    EXPECT_FALSE(Shown(Revive()));
    w.Seconds(0.15);
    Logger::TakeRecent();
    KV_UIRevive& screen = Revive();
    ASSERT_TRUE(Shown(screen));
    EXPECT_EQ(w.State(), GameState::Gameplay);
    EXPECT_TRUE(screen.reviveButton->IsInteractable());
    EXPECT_FALSE(screen.backButton->IsInteractable()) << "the way out takes a press once it has grown";
    w.Seconds(1.1);
    EXPECT_TRUE(screen.backButton->IsInteractable());
    EXPECT_FLOAT_EQ(FluidLevel(screen), KV_UIRevive::kFluidFull) << "the fluid waits 1.5 s";
    // 1.1 s have passed already, so 0.4 s completes the wait of 1.5 s and 2 s more is half the
    // drain. The tolerance of 10 units absorbs the few frames of difference.
    w.Seconds(0.4 + 2.0);  // half of the 4 s
    EXPECT_NEAR(FluidLevel(screen), (KV_UIRevive::kFluidFull + KV_UIRevive::kFluidEmpty) / 2, 10.0f);
}

struct WayOut {
    const char* name;
    std::function<void(FlowWorld&, KV_UIRevive&)> act;
    const char* log;  // null: no line of the screen's own
};

TEST(Revive, EveryWayOutButAWatchedVideoEndsOnThePostgameScreenOnce) {
    const WayOut rows[] = {
        {"the fluid runs out", [](FlowWorld&, KV_UIRevive&) {}, kTimerOut},
        {"back, twice",
         [](FlowWorld& w, KV_UIRevive& s) {
             w.Seconds(1.1);
             s.backButton->Click();
             s.backButton->Click();
         },
         nullptr},
        {"a skipped video",
         [](FlowWorld& w, KV_UIRevive& s) {
             w.Mode().Pause();  // as the started video left it
             s.AdSkippedHandler();
             EXPECT_FALSE(w.Mode().isPaused);
         },
         kSkipped},
        {"revive with no video ready",
         [](FlowWorld& w, KV_UIRevive& s) {
             auto& videos = dynamic_cast<DesktopRewardedVideos&>(PlatformServices::Get().rewardedVideos());
             // With no video ready the press changes nothing, so the fluid goes on draining and
             // ends the offer with the timer's line.
             videos.SetMode(DesktopVideoMode::NeverReady);
             s.reviveButton->Click();
             w.Frames(1);
             EXPECT_FALSE(w.Mode().isPaused);
             EXPECT_TRUE(s.reviveButton->interactable) << "the offer stays";
         },
         kTimerOut},
    };
    for (const WayOut& row : rows) {
        SCOPED_TRACE(row.name);
        FlowWorld w;
        KV_UIRevive& screen = DieToTheOffer(w);
        PlayedGames played(w);
        // Drops the lines logged so far, so that the search below sees only what this way out
        // wrote.
        Logger::TakeRecent();
        row.act(w, screen);
        // Longer than the 1.5 s wait and the 4 s drain together, 5.5 s, which leaves time for the
        // scene change even when only the fluid ends the offer.
        w.Seconds(6.5);
        EXPECT_EQ(w.State(), GameState::Postgame);
        EXPECT_EQ(w.ContentScene(), "S_Postgame");
        EXPECT_EQ(played.count, 1);
        const auto lines = Logger::TakeRecent();
        // Both known lines are checked for each row: the row's own must be there and the other
        // must not. A row with a null log expects neither.
        for (const char* line : {kTimerOut, kSkipped})
            EXPECT_EQ(Logged(lines, line), row.log && std::string(row.log) == line) << line;
    }
}

TEST(Revive, TheFluidNoLongerDecidesOnceTheVideoHasStarted) {
    FlowWorld w;
    KV_UIRevive& screen = DieToTheOffer(w);
    PlayedGames played(w);
    // What a press with a video ready leaves: the buttons off and the game paused.
    screen.reviveButton->interactable = false;
    w.Mode().Pause();
    // Called directly, as if the fluid had just run out during the video. The run must neither end
    // nor be counted, and the pause must hold.
    screen.TimerEnd();
    w.Seconds(1);
    EXPECT_EQ(w.State(), GameState::Gameplay);
    EXPECT_TRUE(w.Mode().isPaused);
    EXPECT_EQ(played.count, 0);
}

TEST(Revive, AWatchedVideoRevivesTheRunOnceWithItsCounters) {
    FlowWorld w;
    KV_UIRevive& screen = DieToTheOffer(w);
    PlayedGames played(w);
    // These counters are set after the death and before the revive, so finding them again later
    // shows that they survived the reload of the home scene.
    w.Mode().AddCurrentCrowns(3);
    w.Mode().currentRoyals = 2;
    w.Mode().difficulty = 1;
    w.Mode().Pause();
    Logger::TakeRecent();
    screen.AdWatchedHandler();
    EXPECT_TRUE(Logged(Logger::TakeRecent(), "AD WATCHED ► PLAYER REVIVED"));
    w.Seconds(1);
    EXPECT_EQ(w.State(), GameState::Revived);
    EXPECT_EQ(w.ContentScene(), "S_Home");
    EXPECT_FALSE(Shown(Revive())) << "the reloaded scene's offer";
    EXPECT_FALSE(w.Mode().adReviveAvailable);
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // Starting from the revived state must continue the run: the score of 5 and the other counters
    // stay instead of going back to zero.
    w.Game().Gameplay();  // the revived run's first input
    w.Frames(2);
    EXPECT_EQ(w.Mode().currentScore, 5);
    EXPECT_EQ(w.Mode().currentCrowns, 3);
    EXPECT_EQ(FindObjectOfType<KV_UIGameplay>()->GetCrownsCounterAmount(), 3) << "the counter goes on from them";
    EXPECT_EQ(w.Mode().currentRoyals, 2);
    EXPECT_EQ(w.Mode().difficulty, 1);

    Die();
    w.Seconds(2.1);
    EXPECT_FALSE(Shown(Revive())) << "no second offer";
    w.Seconds(0.5);
    EXPECT_EQ(w.State(), GameState::Postgame);
    // Only the second death finishes the game, so the death that was revived adds nothing to the
    // count.
    EXPECT_EQ(played.count, 1);
}

TEST(Revive, TheHeartbeatTicksEverySecondWhileTheOfferIsOpen) {
    FlowWorld w;
    KV_UIRevive& screen = DieToTheOffer(w);
    const auto count = [](const char* clip) {
        const auto plays = KV_AudioManager::instance->UISource->RecentPlays();
        return std::count(plays.begin(), plays.end(), clip);
    };
    // The offer is about 2.55 s old after this wait, so the beat due at 3 s has not come yet.
    w.Seconds(2.5);  // beats at 0, 1 and 2 s
    EXPECT_EQ(count("heart"), 3);
    EXPECT_EQ(count("timer"), 3);
    screen.backButton->Click();
    // Long enough for two more beats, at 3 and 4 s, if the ticking went on.
    w.Seconds(2);
    EXPECT_EQ(count("heart"), 3) << "the tick stops when the offer closes";
}

}  // namespace
