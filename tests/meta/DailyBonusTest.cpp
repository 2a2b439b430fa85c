/*
 * Follows the daily bonus from falling due to being paid: the screen shows, the reward is given as
 * the fade starts, and the continue button leads home or to the egg just won. Most tests set the
 * day and the collected flag in the save and let Home route to the bonus; the last one taps its
 * way from the title. The time steps matter, because the payment and the button become ready at
 * different moments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "meta/KV_UIDailyBonus.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "presentation/KV_AudioManager.h"
#include "support/FlowWorld.h"
#include "support/Achievements.h"

namespace {

// Goes from the home screen to the daily bonus of cycle day `day`, stopping as the screen shows
// (before its fade has started).
KV_UIDailyBonus& ToDailyBonus(FlowWorld& w, int day) {
    // Home is reached once before the save is edited; the second call to Home then acts on the new
    // day and flag.
    w.StartToHome();
    w.Save().dailyBonusDay = day;
    w.Save().dailyBonusCollected = false;
    w.Game().Home(false);  // the due bonus comes first
    while (!FindObjectOfType<KV_UIDailyBonus>()) w.Frames(1);
    // Drops what was logged on the way here, so the next TakeRecent starts with the bonus screen's
    // own lines.
    Logger::TakeRecent();
    return *FindObjectOfType<KV_UIDailyBonus>();
}

bool Logged(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Name of the mix the audio mixer is set to: "muffled" while the bonus shows, "default" once
// continue is pressed.
std::string MixTarget() { return KV_AudioManager::instance->audioMixer->targetName(); }

void Tap(FlowWorld& w, Vector2 at) {
    Input::QueuePointerDown(at);
    w.Frames(1);
    Input::QueuePointerUp(at);
    w.Frames(1);
}

// Runs each day of the cycle in a world of its own and checks the save just before the payment,
// just after it and again after leaving.
TEST(DailyBonus, EachDayGivesItsRewardAsTheScreenFadesInAndContinueLeadsOn) {
    struct Case {
        int day;
        int crowns;
        int misteryEggs;
        bool mythicEgg;
        const char* logLine;
        GameState next;
        const char* nextScene;
    };
    // Continue goes Home, and Home sends the player on to a waiting mystery egg first.
    const char* egg = "DAILY REWARD ► Obtained a mistery egg";
    // Day 6 puts its egg straight into the inventory, so it leads to the egg screen instead of the
    // mystery egg opening. Its null log line skips the log check.
    const Case cases[] = {
        {0, 10, 0, false, "DAILY REWARD ► Obtained 10 crowns.", GameState::Home, "S_Home"},
        {1, 0, 1, false, egg, GameState::MisteryEggOpening, "S_MisteryEggOpening"},
        {2, 30, 0, false, "DAILY REWARD ► Obtained 30 crowns.", GameState::Home, "S_Home"},
        {3, 0, 1, false, egg, GameState::MisteryEggOpening, "S_MisteryEggOpening"},
        {4, 0, 1, false, egg, GameState::MisteryEggOpening, "S_MisteryEggOpening"},
        {5, 60, 0, false, "DAILY REWARD ► Obtained 60 crowns.", GameState::Home, "S_Home"},
        {6, 0, 0, true, nullptr, GameState::EggObtained, "S_EggObtained"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        FlowWorld w;
        KV_UIDailyBonus& screen = ToDailyBonus(w, c.day);
        // Crowns and inventory eggs are compared with these starting amounts. Mystery eggs are
        // compared as a plain total, which relies on the save starting with none.
        const int crowns = w.Save().crowns;
        const size_t eggs = w.Save().eggItems.size();
        EXPECT_EQ(MixTarget(), "muffled");
        // This step and the next bracket the payment: nothing is given at 0.4 s, and everything is
        // by 0.6 s.
        w.Seconds(0.4);
        EXPECT_FALSE(w.Save().dailyBonusCollected) << "nothing is given before the fade starts";

        w.Seconds(0.2);
        EXPECT_TRUE(w.Save().dailyBonusCollected);
        EXPECT_EQ(w.Save().crowns, crowns + c.crowns);
        EXPECT_EQ(w.Save().misteryEggs, c.misteryEggs);
        ASSERT_EQ(w.Save().eggItems.size(), eggs + (c.mythicEgg ? 1 : 0));
        if (c.mythicEgg) {
            EXPECT_EQ(w.Save().eggItems.back().eggID, 6);
        }
        // Checked on every day, so the achievement must also stay locked on days 0 to 5.
        EXPECT_EQ(AchievementUnlocked("Relentless"), c.mythicEgg);
        auto log = Logger::TakeRecent();
        if (c.logLine) {
            EXPECT_TRUE(Logged(log, c.logLine));
        }
        EXPECT_FALSE(screen.dailyBonusButton->IsInteractable()) << "usable once the reward has popped";

        // The button is pressed 2.1 s after the screen showed, and Click must report that the
        // press was accepted.
        w.Seconds(1.5);
        ASSERT_TRUE(screen.dailyBonusButton->Click());
        EXPECT_FALSE(screen.dailyBonusButton->IsInteractable());
        EXPECT_EQ(MixTarget(), "default");
        w.Seconds(1.0);
        EXPECT_EQ(w.State(), c.next);
        EXPECT_EQ(w.ContentScene(), c.nextScene);
        if (c.mythicEgg) {
            EXPECT_EQ(w.Mode().eggObtainedID, 6);
        }
        EXPECT_EQ(w.Save().crowns, crowns + c.crowns) << "given once per showing";
    }
}

// Day 3 lies halfway between day 0 and day 6, so the bar stops at 3 / 6 = 0.5.
TEST(DailyBonus, TheBarFillsToTheDayAndLightsTheCirclesItReaches) {
    FlowWorld w;
    KV_UIDailyBonus& screen = ToDailyBonus(w, 3);
    w.Seconds(1.5);
    EXPECT_FLOAT_EQ(screen.fillBar->fillAmount(), 0.5f);
    for (int i = 0; i < KV_UIDailyBonus::kDays; ++i) {
        SCOPED_TRACE(i);
        // The current day counts as reached: circles 0 to 3 are lit and the later ones are not.
        // Comparing with `lit` checks both sides, so a later circle must not have the bar's
        // colour.
        const bool lit = i <= 3;
        EXPECT_EQ(screen.scaledCircles[size_t(i)], lit);
        EXPECT_EQ(screen.dayCircles[size_t(i)]->color == screen.fillBar->color, lit);
    }
    w.Seconds(1.0);
    EXPECT_FLOAT_EQ(screen.dayCircles[3]->transform().localScale.x, 1.0f) << "a reached circle pops to full size";
    EXPECT_LT(screen.dayCircles[4]->transform().localScale.x, 1.0f);
}

TEST(DailyBonus, ANewDayMovesTheCycleOnAndAnUncollectedRewardIsLost) {
    FlowWorld w;
    w.StartToHome();
    w.Save().dailyBonusDay = 2;
    w.Save().dailyBonusCollected = false;
    const int crowns = w.Save().crowns;
    // One second is left on the countdown, so 1.1 s carries it past zero and moves the day from 2
    // to 3.
    w.Save().dailyRefreshRemainingTime = 1;
    w.Seconds(1.1);  // the daily tick runs out
    EXPECT_EQ(w.Save().dailyBonusDay, 3);
    EXPECT_FALSE(w.Save().dailyBonusCollected);

    // Showing the bonus now pays for day 3 only, an egg and no crowns.
    w.Game().Home(false);
    w.Seconds(1.5);
    EXPECT_EQ(w.State(), GameState::DailyBonus);
    EXPECT_EQ(w.Save().misteryEggs, 1) << "day 3's egg";
    EXPECT_EQ(w.Save().crowns, crowns) << "day 2's crowns are not given";
}

TEST(DailyBonus, AFreshGameGoesFromTheTitleThroughTheBonusToHomeOnce) {
    FlowWorld w(true);
    w.Start();
    w.Seconds(3.5);
    ASSERT_EQ(w.State(), GameState::Title);
    const int crowns = w.Save().crowns;
    Tap(w, {540, 960});
    w.Seconds(1.0);
    EXPECT_EQ(w.State(), GameState::DailyBonus);
    EXPECT_EQ(w.ContentScene(), "S_DailyBonus");
    w.Seconds(2.5);
    EXPECT_EQ(w.Save().crowns, crowns + 10) << "the first day's crowns";

    // The button is tapped at the centre of its rectangle instead of through Click, so the press
    // takes the same input path as a player's.
    GameObject* button = w.rt.ActiveScene().FindByPath("UIDailyBonus/ContinueButton");
    ASSERT_NE(button, nullptr);
    Tap(w, RectTransform::Of(*button)->canvasRect().center());
    w.Seconds(1.0);
    EXPECT_EQ(w.State(), GameState::Home);
    EXPECT_EQ(w.ContentScene(), "S_Home");
    // The extra wait leaves time for a return to the bonus or a second payment to show up.
    w.Seconds(3.0);
    EXPECT_EQ(w.State(), GameState::Home) << "no way back to the collected bonus";
    EXPECT_EQ(w.Save().crowns, crowns + 10);
}

}  // namespace
