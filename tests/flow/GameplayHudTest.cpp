/*
 * Runs the gameplay HUD inside a simulated game and checks its crown counter, pause button,
 * announcement line, power-up timer and full-screen tint. A HudRun goes to home, picks a dragon,
 * starts gameplay and switches the dragon's controller off. The tests then drive the HUD, the game
 * mode, the controller or the input queue, advance simulated time through FlowWorld, and read
 * text, colours, alphas and scales back from the HUD's public widgets. Sounds are judged by the
 * difference between two Plays() counts, so earlier plays do not matter. The waits are chosen
 * around the animations' delays and durations, so a change to those means new waits here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

#include "dragon/KV_DragonController.h"
#include "dragon/KV_Skill.h"
#include "flow/KV_UIGameplay.h"
#include "flow/KV_UIPause.h"
#include "flow/KV_UITitle.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/KV_AudioManager.h"
#include "support/FlowWorld.h"
#include "support/SoundPlays.h"

namespace {

/// The first dragon of the content whose skill matches.
const KV_Dragon* DragonWhere(const std::function<bool(const KV_Skill&)>& match) {
    // Dragons without a skill are passed over before the match runs, which lets a predicate take
    // its skill by reference. Null means that none matched.
    for (const KV_Dragon& d : KV_Database::Get().dragons)
        if (d.skill && match(*d.skill)) return &d;
    return nullptr;
}

/// A run of the whole game, its dragon held still so that nothing ends the run while the HUD is
/// watched.
class HudRun {
public:
    using SkillMatch = std::function<bool(const KV_Skill&)>;

    // The dragon is set between reaching home and Gameplay(), so that the HUD comes up for that
    // dragon's skill. Without a predicate the run keeps the dragon that home left in the mode.
    explicit HudRun(const SkillMatch& skill = nullptr, bool draws = false) : w(draws) {
        w.StartToHome();
        // Reaching home directly leaves the title's full-screen button over everything.
        if (auto* title = FindObjectOfType<KV_UITitle>()) title->gameObject().SetActive(false);
        if (skill) w.Mode().currentDragon = DragonWhere(skill);
        w.Game().Gameplay();
        w.Frames(1);
        controller = FindObjectOfType<KV_DragonController>();
        // The controller is disabled, not destroyed: the portal and death tests still call its
        // methods directly.
        if (controller) controller->SetEnabled(false);
        hud = FindObjectOfType<KV_UIGameplay>();
    }

    std::string Crowns() const { return hud->crownsTMP->text; }
    float LineAlpha() const { return hud->newHighscoreTMP->color.a; }

    FlowWorld w;
    // Both pointers are borrowed from the scene that w runs, and stay null when the lookup in the
    // constructor finds nothing. Crowns() and LineAlpha() need hud to be set.
    KV_DragonController* controller = nullptr;
    KV_UIGameplay* hud = nullptr;
};

TEST(GameplayHud, ARunShowsTheHudWithItsSkillButtonSlotOnlyForAButtonSkill) {
    for (bool active : {true, false}) {
        HudRun run([active](const KV_Skill& s) { return s.isActive == active; });
        ASSERT_EQ(run.w.Mode().currentDragon->skill->isActive, active);
        ASSERT_NE(run.hud, nullptr) << "the HUD is shown for the run";
        EXPECT_EQ(run.hud->skillButton->activeSelf(), active);
        EXPECT_FALSE(run.hud->timerCanvas->activeSelf());
        EXPECT_FALSE(run.hud->dramaticBackgroundCanvas->activeSelf());
        EXPECT_EQ(run.hud->crownsCounterCanvasGroup->alpha, 0.0f);
        EXPECT_EQ(run.hud->scoreTMP->text, "0");
        // The waits of 2.6 s in these tests let the HUD's delayed fade-in finish before anything
        // that depends on it is checked.
        run.w.Seconds(2.6);
        EXPECT_FLOAT_EQ(run.hud->UIGameplay->alpha, 1.0f) << "faded in after its delay";
        EXPECT_NEAR(run.hud->scoreTMP->transform().localScale.x, 1.0f, 1e-3f);
    }
}

TEST(GameplayHud, CrownsCountUpOneByOneAndRestartFromTheNumberShown) {
    struct Sample {
        // The samples of a row must be in rising order, because the loop only moves time forward.
        double after;  // seconds since the last event
        const char* shown;
    };
    struct Row {
        const char* name;
        int first;  // crowns of the first event
        double gap;
        int second;  // crowns of a second event `gap` s later (0: none)
        std::vector<Sample> samples;
    };
    // The first crown shows at once and the others follow every 0.15 s, so three crowns appear at
    // 0, 0.15 and 0.30 s, and the samples fall between those steps. In the last row 2 of 5 are
    // shown after 0.2 s; the new event restarts the rhythm, giving 3, 4, 5 and 6 at 0, 0.15, 0.30
    // and 0.45 s.
    const Row rows[] = {
        {"one crown at once", 1, 0, 0, {{0.02, "1"}, {1.0, "1"}}},
        {"three, 0.15 s apart", 3, 0, 0, {{0.02, "1"}, {0.2, "2"}, {0.35, "3"}, {1.0, "3"}}},
        // 2 are shown when 1 more arrives: 4 to go, counted from 2.
        {"a new event mid-count", 5, 0.2, 1, {{0.02, "3"}, {0.2, "4"}, {0.35, "5"}, {0.5, "6"}, {1.0, "6"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HudRun run;
        const int pickups = Plays("Pickup");
        run.w.Mode().AddCurrentCrowns(row.first);
        if (row.second) {
            run.w.Seconds(row.gap);
            run.w.Mode().AddCurrentCrowns(row.second);
        }
        double at = 0;
        for (const Sample& s : row.samples) {
            // Sample times count from the last event, so only the difference is run: 0.02 s, then
            // 0.18 s, then 0.15 s for the second row.
            run.w.Seconds(s.after - at);
            at = s.after;
            EXPECT_EQ(run.Crowns(), s.shown) << "at " << s.after << " s";
        }
        // A restarted count must not replay the steps already shown. In the last row that makes 2
        // sounds before the second event and 4 after it, 6 in all, the number on the counter.
        EXPECT_EQ(Plays("Pickup") - pickups, std::stoi(run.Crowns())) << "each step pops with its sound";
        EXPECT_EQ(run.hud->GetCrownsCounterAmount(), run.w.Mode().currentCrowns);
        EXPECT_EQ(run.hud->crownsCounterCanvasGroup->alpha, 1.0f);
        run.w.Seconds(2.6);
        EXPECT_EQ(run.hud->crownsCounterCanvasGroup->alpha, 0.0f) << "the counter fades once the crowns stop";
    }
}

TEST(GameplayHud, APausePressActsOnceUntilThePauseScreenResumes) {
    struct Row {
        const char* name;
        bool draws;  // touches are routed by what is drawn
        std::function<void(HudRun&)> press;
    };
    // Builds a press of one key, with a frame after the down and another after the up so that the
    // game handles them apart. The key code is captured by value because the returned action
    // outlives this call.
    const auto key = [](SDL_Keycode k) {
        return [k](HudRun& r) {
            Input::QueueKeyDown(k);
            r.w.Frames(1);
            Input::QueueKeyUp(k);
            r.w.Frames(1);
        };
    };
    const Row rows[] = {
        {"tap", true,
         [](HudRun& r) {
             // The position is worked out at the moment of the press, so the tap follows the
             // button wherever the layout puts it.
             Vector2 at = RectTransform::Of(r.hud->pauseButton->gameObject())->canvasRect().center();
             Input::QueuePointerDown(at);
             r.w.Frames(1);
             Input::QueuePointerUp(at);
             r.w.Frames(1);
         }},
        {"Escape", false, key(SDLK_ESCAPE)},
        {"P", false, key(SDLK_p)},
        {"the window losing its focus", false,
         [](HudRun& r) {
             r.w.rt.SetApplicationPaused(true);
             r.w.Frames(1);
             // The application comes back at once, but the game has to stay paused: the checks
             // after the press expect the pause screen to be open.
             r.w.rt.SetApplicationPaused(false);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HudRun run(nullptr, row.draws);
        run.w.Seconds(2.6);
        const int clicks = Plays("Click");
        row.press(run);
        EXPECT_TRUE(run.w.Mode().isPaused);
        EXPECT_TRUE(run.hud->pauseButtonPressed);
        EXPECT_TRUE(FindObjectOfType<KV_UIPause>()) << "the pause screen is open";
        EXPECT_EQ(Plays("Click") - clicks, 1);
        run.w.Seconds(0.8);
        EXPECT_EQ(run.hud->pauseButtonIcon->color.a, 0.0f) << "the icon fades on real time while paused";
        EXPECT_NEAR(run.hud->pauseButton->transform().localScale.x, 1.0f, 1e-3f) << "the punch is over";

        // Only the mode is resumed here. The pause screen is still open and the button has not
        // been shown again, so another press must neither pause nor click.
        run.w.Mode().Unpause();
        row.press(run);
        EXPECT_FALSE(run.w.Mode().isPaused) << "a second press does nothing";
        EXPECT_EQ(Plays("Click") - clicks, 1);

        FindObjectOfType<KV_UIPause>()->gameObject().SetActive(false);  // as the pause screen's resume
        // ShowPauseButton() makes the button usable again and fades its icon back in, to a resting
        // alpha of 100/255 (about 0.39) rather than to full opacity.
        run.hud->ShowPauseButton();
        run.w.Seconds(1.6);
        EXPECT_NEAR(run.hud->pauseButtonIcon->color.a, 100.0f / 255.0f, 1e-3f);
        row.press(run);
        EXPECT_TRUE(run.w.Mode().isPaused) << "after the resume the button works again";
    }
}

TEST(GameplayHud, APortalAnnouncesASpeedUpExceptForTheScoreGrowingSkill) {
    for (bool scoreSkill : {false, true}) {
        SCOPED_TRACE(scoreSkill ? "skill 64" : "another skill");
        // Comparing the two booleans lets one predicate serve both cases: with scoreSkill true it
        // accepts only skill 64, with false any skill but 64.
        HudRun run([scoreSkill](const KV_Skill& s) { return (s.id == 64) == scoreSkill; });
        GameObject& portal = run.w.rt.ActiveScene().CreateGameObject("Portal");
        portal.tag = "Portal";
        CircleCollider2D& trigger = portal.AddComponent<CircleCollider2D>();
        trigger.SetTrigger(true);
        const int wins = Plays("ShinyWin");
        // The trigger is handed to the controller directly, since a dragon held still would not
        // fly into the portal. The difficulty rises for both skills; only the sound and the line
        // differ.
        run.controller->OnTriggerEnter2D(trigger);
        EXPECT_EQ(run.w.Mode().difficulty, 1);
        run.w.Seconds(0.9);
        EXPECT_EQ(run.LineAlpha(), 0.0f) << "the speed-up line waits a second more";
        // 0.9 s and 1.1 s make 2 s after the portal, past the line's extra second and its fade-in.
        run.w.Seconds(1.1);
        EXPECT_EQ(Plays("ShinyWin") - wins, scoreSkill ? 0 : 1);
        EXPECT_EQ(run.LineAlpha(), scoreSkill ? 0.0f : 1.0f);
        if (!scoreSkill) {
            EXPECT_EQ(run.hud->newHighscoreTMP->text, Localization::Translate("S_HOME.GAMEPLAY.DRAGON_SPEED_UP"));
        }
    }
}

TEST(GameplayHud, ASkillNameReplacesARunningHighscoreAndRestartsTheLine) {
    HudRun run;
    KV_UIGameplay& hud = *run.hud;
    Text& line = *hud.newHighscoreTMP;
    // The highscore line is left to run for 2 s so that it is fully visible, with its fade-out
    // still to come, when the skill name takes its place.
    hud.ShowHighscore(true);
    run.w.Seconds(2.0);
    EXPECT_EQ(line.text, Localization::Translate("S_HOME.GAMEPLAY.HIGHSCORE"));
    EXPECT_EQ(run.LineAlpha(), 1.0f);

    hud.ShowSkillName();
    const KV_Skill& skill = *run.w.Mode().currentDragon->skill;
    EXPECT_EQ(line.text, Localization::Translate(skill.localizedName.term));
    EXPECT_EQ(line.transform().localScale.x, 0.0f) << "the line grows again from nothing";
    EXPECT_EQ(hud.skillImage->sprite, skill.icon.path);
    // This is 3.5 s after the highscore line began and 1.5 s after the skill name did. A fade-out
    // left over from the first line would show here as a lower alpha.
    run.w.Seconds(1.5);
    EXPECT_EQ(run.LineAlpha(), 1.0f) << "the highscore's fade-out is gone with it";
    EXPECT_NEAR(hud.skillImage->color.a, 0.25f, 1e-4f);
    // 4.5 s after the skill name started, both the line and the skill's picture have faded out by
    // themselves.
    run.w.Seconds(3.0);
    EXPECT_EQ(run.LineAlpha(), 0.0f);
    EXPECT_EQ(hud.skillImage->color.a, 0.0f);
}

TEST(GameplayHud, TheTimerFillsAndItsRingPulsesBetweenTwoColours) {
    HudRun run;
    KV_UIGameplay& hud = *run.hud;
    const Color red(1, 0, 0, 1), yellow(1, 1, 0, 1);
    // The timer is first left at 0.2, so that the full ring after EnableTimer() proves a reset and
    // not just an untouched start value.
    hud.UpdateTimer(0.2f);
    hud.EnableTimer();
    EXPECT_TRUE(hud.timerCanvas->activeSelf());
    EXPECT_EQ(hud.timerMask->fillAmount(), 1.0f) << "a new power-up starts full";
    hud.UpdateTimer(0.4f);
    EXPECT_EQ(hud.timerMask->fillAmount(), 0.4f);
    hud.UpdateTimerColor(red, yellow);
    EXPECT_EQ(hud.timerImage->color, red);
    // Red and yellow differ only in green, 0 against 1, so that channel alone tells where the
    // pulse is. One way takes 0.35 s: yellow at 0.35 s, red at 0.70 s and yellow again at 1.05 s.
    // The tolerance allows for time moving in whole frames.
    for (auto [seconds, expected] : {std::pair{0.35, yellow}, {0.35, red}, {0.35, yellow}}) {
        run.w.Seconds(seconds);
        EXPECT_NEAR(hud.timerImage->color.g, expected.g, 0.05f);
    }
    hud.DisableTimer();
    EXPECT_FALSE(hud.timerCanvas->activeSelf());
}

TEST(GameplayHud, TheTintFadesInAndOutAndADeathFlashesItRed) {
    HudRun run;
    KV_UIGameplay& hud = *run.hud;
    Image& tint = *hud.dramaticBackground;
    // The colour passed in gives the tint its hue only. Its alpha of 1 is not used as the target;
    // the fade ends at 125/255, about 0.49.
    hud.EnableDramaticBackground(Color(0, 0, 1, 1), 0.5f);
    EXPECT_TRUE(hud.dramaticBackgroundCanvas->activeSelf());
    run.w.Seconds(0.6);
    EXPECT_NEAR(tint.color.a, 125.0f / 255.0f, 1e-4f);
    EXPECT_EQ(tint.color.b, 1.0f);
    // The arguments are the fade's duration and then the delay before it. At 0.9 s the delay of 1
    // s still holds the tint; at 1.6 s the fade, over at 1.5 s, has also switched the canvas off.
    hud.DisableDramaticBackground(0.5f, 1.0f);
    run.w.Seconds(0.9);
    EXPECT_NEAR(tint.color.a, 125.0f / 255.0f, 1e-4f) << "still waiting";
    run.w.Seconds(0.7);
    EXPECT_FALSE(hud.dramaticBackgroundCanvas->activeSelf());

    // The death turns the canvas on again with its own colour at alpha 0.75, one frame later, and
    // that flash has faded to nothing after about a second.
    run.controller->Death();
    run.w.Frames(1);
    EXPECT_TRUE(hud.dramaticBackgroundCanvas->activeSelf());
    EXPECT_NEAR(tint.color.r, 0.6f, 1e-4f);
    EXPECT_NEAR(tint.color.b, 0.12f, 1e-4f);
    EXPECT_NEAR(tint.color.a, 0.75f, 1e-4f);
    run.w.Seconds(1.05);
    EXPECT_EQ(tint.color.a, 0.0f);
}

}  // namespace
