/*
 * Taps the title screen with queued pointer input and checks where the tap leads: home when
 * nothing is pending, otherwise the daily bonus, then the mystery eggs. Each test edits the save
 * after the title is reached and before the tap that acts on it.
 */
#include <gtest/gtest.h>

#include "support/FlowWorld.h"
#include "flow/KV_UITitle.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"

namespace {

// Runs the game to the title screen and taps it once the button is live.
void ToTitle(FlowWorld& w) {
    w.Start();
    w.Seconds(3.5);
    ASSERT_EQ(w.State(), GameState::Title);
}

void Tap(FlowWorld& w) {
    // Press and release go into separate frames, so the game handles the one before the other
    // arrives.
    Input::QueuePointerDown({540, 960});
    w.Frames(1);
    Input::QueuePointerUp({540, 960});
    w.Frames(1);
}

TEST(Title, TapWithNothingPendingFadesToHome) {
    FlowWorld w(true);
    ToTitle(w);
    // Either pending item would divert the tap, as the next test shows.
    w.Save().dailyBonusCollected = true;
    w.Save().misteryEggs = 0;
    Tap(w);
    EXPECT_EQ(w.State(), GameState::Title) << "the title fades for 1 s first";
    w.Seconds(1.1);
    EXPECT_EQ(w.State(), GameState::Home);
    EXPECT_EQ(w.ContentScene(), "S_Home") << "no scene is loaded";
    KV_UITitle* title = FindObjectOfType<KV_UITitle>(true);
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->gameObject().activeSelf());
}

TEST(Title, TapGoesToTheDailyBonusBeforePendingMysteryEggs) {
    struct Case {
        bool bonusCollected;
        int misteryEggs;
        GameState expected;
    };
    // Both rows have 3 eggs waiting, so the collected flag alone decides the outcome.
    for (Case c : {Case{false, 3, GameState::DailyBonus}, Case{true, 3, GameState::MisteryEggOpening}}) {
        FlowWorld w(true);
        ToTitle(w);
        w.Save().dailyBonusCollected = c.bonusCollected;
        w.Save().misteryEggs = c.misteryEggs;
        Tap(w);
        Tap(w);  // a second tap does nothing: the button is no longer interactive
        w.Seconds(1);
        EXPECT_EQ(w.State(), c.expected);
    }
}

}  // namespace
