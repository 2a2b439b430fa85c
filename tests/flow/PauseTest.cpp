/*
 * Checks the two ways out of the pause screen: resuming the run, or leaving it for home or the
 * post-game screen. PauseRun() pauses the mode, opens the screen and returns it; the tests then
 * press its buttons or send Escape, let time pass and check the state, time scale and sound. The
 * time scale is 0 during a pause, so the screen's own animation has to run on real time.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "RunScreens.h"
#include "platform/audio/AudioMixer.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "presentation/KV_AudioManager.h"

namespace {

using namespace run_screens;

// What the HUD's pause button does.
KV_UIPause& PauseRun(FlowWorld& w) {
    w.Mode().Pause();
    FindObjectOfType<KV_UIManager>()->ShowUIPause();
    w.Frames(1);
    return PauseScreen();
}

TEST(Pause, ResumeGivesTheRunBackItsTimeScaleAndSound) {
    FlowWorld w;
    StartRun(w, 2);
    // A value other than 1 shows that the resume restores the scale it found instead of setting
    // the normal one.
    Time::SetTimeScale(0.5f);  // slow motion when paused
    KV_UIPause& screen = PauseRun(w);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    w.Seconds(0.5);
    screen.resumeButton->Click();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FALSE(w.Mode().isPaused);
    EXPECT_FALSE(Shown(screen));
    EXPECT_EQ(KV_AudioManager::instance->audioMixer->targetName(), "default");
    EXPECT_EQ(w.State(), GameState::Gameplay);
}

struct Leave {
    const char* name;
    int score, crowns;
    bool escapeKey;
    GameState expected;
};

TEST(Pause, BackLeavesForThePostgameOnlyWhenTheRunScored) {
    const Leave rows[] = {
        {
            "nothing",
            0,
            0,
            false,
            GameState::Home,
        },
        {"crowns but no score, by Escape", 0, 7, true, GameState::Home},
        {"a score", 4, 0, false, GameState::Postgame},
    };
    for (const Leave& row : rows) {
        SCOPED_TRACE(row.name);
        FlowWorld w;
        StartRun(w, row.score);
        w.Mode().currentCrowns = row.crowns;
        KV_UIPause& screen = PauseRun(w);
        int arrivals = 0;
        // Subscribed after the pause, so that it counts only arrivals caused by leaving. The
        // comparison adds 1 for the expected state and 0 for others.
        w.Game().OnGameStateChange.Subscribe([&](GameState s) { arrivals += s == row.expected; });
        const auto press = [&] {
            if (!row.escapeKey) return void(screen.backButton->Click());
            Input::QueueKeyDown(SDLK_ESCAPE);
            w.Frames(1);
            Input::QueueKeyUp(SDLK_ESCAPE);
            w.Frames(1);
        };
        press();
        w.Seconds(0.5);
        EXPECT_EQ(arrivals, 0) << "the back button takes no press while it grows (on real time)";
        // 1.1 s after the first press the button has finished growing and accepts one.
        w.Seconds(0.6);
        const KV_Theme* before = w.Mode().currentTheme;
        press();
        EXPECT_EQ(w.Mode().currentTheme != before, row.expected == GameState::Home) << "a new world for the next run";
        EXPECT_TRUE(w.Mode().isPaused) << "until the scene changes";
        // A further press while the scene change is under way must not start another: arrivals has
        // to stay at 1.
        press();
        w.Seconds(1);
        EXPECT_EQ(w.State(), row.expected);
        EXPECT_EQ(arrivals, 1);
        EXPECT_FALSE(w.Mode().isPaused);
    }
}

}  // namespace
