// The skill button of a run of the whole game: ready at the start, cooling after a press, back by
// time or by the flaps that shorten it, pressed by touch, keys and a controller button.

#include <gtest/gtest.h>

#include <algorithm>

#include "content/KV_Database.h"
#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "dragon/KV_Skill.h"
#include "dragon/KV_SkillButton.h"
#include "dragon/SkillId.h"
#include "flow/KV_UIGameplay.h"
#include "flow/KV_UITitle.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/KV_AudioManager.h"
#include "support/FlowWorld.h"
#include "support/SoundPlays.h"

namespace {

/// A run of the dragon that flies with `skillId` at `level`, held still so nothing ends it.
class SkillRun {
public:
    // Order matters here. The level is reached by adding the difference in shards, so a save with
    // 3 and a level of 10 gets 7 more, and the dragon is chosen before Gameplay starts the run.
    // The button and the HUD are looked up a frame later.
    SkillRun(int skillId, int level) {
        w.StartToHome();
        if (auto* title = FindObjectOfType<KV_UITitle>()) title->gameObject().SetActive(false);
        const KV_Dragon* record = KV_Database::Get().GetDragon(skillId);  // dragon N flies with skill N
        w.Save().AddDragonShards(record->id, level - w.Save().GetDragonShards(record->id));
        w.Mode().currentDragon = record;
        dragon = FindObjectOfType<KV_DragonController>();
        dragon->UseDragon(*record);
        // A disabled controller no longer updates, so the tests call its methods directly.
        dragon->SetEnabled(false);
        w.Game().Gameplay();
        w.Frames(1);
        // The argument makes the search include inactive objects; without it a skill that hides
        // its button would give null here.
        button = FindObjectOfType<KV_SkillButton>(true);
        hud = FindObjectOfType<KV_UIGameplay>();
    }
    // A skill's name appears in the text that also shows a new high score.
    std::string Announcement() const { return hud->newHighscoreTMP->text; }

    // The pointers below lead to objects of this world and are valid only while it lives.
    FlowWorld w;
    KV_DragonController* dragon = nullptr;
    KV_SkillButton* button = nullptr;
    KV_UIGameplay* hud = nullptr;
};

TEST(KV_SkillButton, CoolsDownAfterAPressAndComesBackByTimeOrByFlaps) {
    SkillRun run(SkillId::StaticSurge, 1);
    KV_SkillButton& b = *run.button;
    ASSERT_TRUE(b.gameObject().activeInHierarchy()) << "a button skill shows its button";
    const KV_Skill& skill = *run.w.Mode().currentDragon->skill;
    // Level 1 takes the minimum values of the skill, here and for the primary value further down.
    EXPECT_FLOAT_EQ(b.skillCooldown, skill.minValueCooldown);
    EXPECT_TRUE(b.ready());
    EXPECT_EQ(b.skillImage->sprite, skill.icon.path);
    EXPECT_FLOAT_EQ(b.skillImage->fillAmount(), 1.0f);
    EXPECT_EQ(Plays("CrownPop"), 0) << "the pop as the button appears is silent";

    // Plays are counted over the whole run, so the checks compare with the count taken just before
    // a press.
    const int clicks = Plays("Click");
    b.skillButton->Click();
    EXPECT_EQ(Plays("Click"), clicks + 1);
    EXPECT_EQ(run.Announcement(), Localization::Translate(skill.localizedName.term));
    EXPECT_FLOAT_EQ(b.cooldown, b.skillCooldown);

    // Cooling: a press is refused with "Error" and changes nothing.
    run.w.Seconds(5.0);
    const float left = b.cooldown;
    EXPECT_NEAR(left, b.skillCooldown - 5.0f, 0.02f);
    // The image fills with the part of the cooldown already served: 5 seconds of a 20 second
    // cooldown would show a quarter.
    EXPECT_NEAR(b.skillImage->fillAmount(), 5.0f / b.skillCooldown, 0.01f);
    // Emptied so that an announcement from the refused press would be seen.
    run.hud->newHighscoreTMP->text.clear();
    const int errors = Plays("Error");
    b.skillButton->Click();
    EXPECT_EQ(Plays("Error"), errors + 1);
    EXPECT_FLOAT_EQ(b.cooldown, left);
    EXPECT_EQ(run.Announcement(), "");

    // Each flap takes the primary value off; enough flaps take it below 0, and it is ready.
    const float pv = skill.minValuePrimary;
    // Called directly, as the disabled dragon does not flap by itself.
    run.dragon->CheckSkillsWhenFlapping();
    EXPECT_FLOAT_EQ(b.cooldown, left - pv);
    while (b.cooldown > -1.0f) run.dragon->CheckSkillsWhenFlapping();
    EXPECT_TRUE(b.ready());
    // The pop is played by the button's own update, so a frame must pass after the flaps.
    run.w.Frames(1);
    EXPECT_EQ(Plays("CrownPop"), 1) << "later pops are heard";
    b.skillButton->Click();
    EXPECT_FLOAT_EQ(b.cooldown, b.skillCooldown) << "ready below 0: the press fires";

    // Back by time alone.
    run.w.Seconds(b.skillCooldown + 0.1);
    EXPECT_TRUE(b.ready());
    // One pop came after the flaps and one after the wait; the silent one at the start is not
    // counted.
    EXPECT_EQ(Plays("CrownPop"), 2);
}

TEST(KV_SkillButton, KeysAndAControllerButtonPressItDuringARun) {
    struct Row {
        const char* name;
        std::function<void()> press;
        bool paused;
        bool fires;
    };
    const Row rows[] = {
        {"left shift", [] { Input::QueueKeyDown(SDLK_LSHIFT); }, false, true},
        {"S", [] { Input::QueueKeyDown(SDLK_s); }, false, true},
        {"controller X", [] { Input::QueueGamepadButtonDown(SDL_CONTROLLER_BUTTON_X); }, false, true},
        {"another controller button", [] { Input::QueueGamepadButtonDown(SDL_CONTROLLER_BUTTON_A); }, false, false},
        {"S while paused", [] { Input::QueueKeyDown(SDLK_s); }, true, false},
    };
    // Each row gets a game of its own, so a cooldown started by one row cannot hide the next
    // press.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SkillRun run(SkillId::ToxicCloud, 10);
        if (row.paused) run.w.Mode().Pause();
        row.press();
        run.w.Frames(1);
        // Both keys are released whichever the row pressed, so that none is still held when the
        // next row begins.
        Input::QueueKeyUp(SDLK_LSHIFT);
        Input::QueueKeyUp(SDLK_s);
        // A running cooldown is the sign that the press fired.
        EXPECT_EQ(run.button->cooldown > 0.0f, row.fires);
        if (row.fires) {
            // The cooldown may already have run for the frame that took the press, hence the
            // tolerance.
            EXPECT_NEAR(run.button->cooldown, run.button->skillCooldown, 0.02f);
        }
        run.w.Frames(1);
    }
}

TEST(KV_SkillButton, APressAfterDeathIsOnlyFeedback) {
    SkillRun run(SkillId::RiftWalk, 1);
    // Only the flag is set and Death is not called, so the button stays on screen and can still be
    // clicked.
    run.dragon->isDead = true;
    const int clicks = Plays("Click");
    run.button->skillButton->Click();
    EXPECT_EQ(Plays("Click"), clicks + 1);
    // The click sounds, but no cooldown starts, so the skill was not spent.
    EXPECT_TRUE(run.button->ready());
    EXPECT_EQ(run.Announcement(), "");
    EXPECT_FALSE(run.dragon->enteringRift);
}

TEST(KV_SkillButton, HiddenForASkillWithoutAButton) {
    SkillRun run(SkillId::CoinFlapper, 1);
    // The button object exists even for this skill; it is just inactive.
    ASSERT_NE(run.button, nullptr);
    EXPECT_FALSE(run.button->gameObject().activeInHierarchy());
}

}  // namespace
