/*
 * Follows the two screens that show a player new eggs. A mystery reveal moves its egg from the
 * pending count to the egg list as it starts, and opens by itself or by a skip. The next click
 * either loads another reveal or leaves, depending on whether eggs are still pending. The obtained
 * screen only displays an egg that the save already holds. Waits stand between the clicks because
 * the button is dead until the egg's name has faded in.
 */
#include <gtest/gtest.h>

#include <string>

#include "collection/KV_EggObtainedManager.h"
#include "collection/KV_MisteryEggOpeningManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "support/FlowWorld.h"

namespace {

// Looks the manager up anew, since each pending egg gets a freshly loaded reveal and an older
// reference must not be used for it.
KV_MisteryEggOpeningManager& Reveal() {
    auto* m = FindObjectOfType<KV_MisteryEggOpeningManager>();
    if (!m) throw std::runtime_error("no mystery-egg reveal");
    return *m;
}

TEST(MysteryEggReveal, PendingEggsAreRevealedOneAfterAnotherThenTheRevealLeaves) {
    FlowWorld w;
    w.StartToHome();
    w.Save().AddMisteryEgg(3);
    w.Game().Home(false);  // home sends the player to the waiting eggs first
    w.Seconds(0.3);        // the wipe closes, the reveal starts
    ASSERT_EQ(w.ContentScene(), "S_MisteryEggOpening");
    struct Step {
        bool skip;            // pressed during the reveal, at 0.6 s
        const char* counter;  // the pending counter after the reveal, "" when hidden
    };
    // The counter shows what is still waiting: three pending eggs leave 2, 1 and then 0, where it
    // is hidden. Mixing skipped and unskipped steps covers both ways of opening.
    const Step steps[] = {{true, "x2"}, {false, "x1"}, {true, ""}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        KV_MisteryEggOpeningManager& m = Reveal();
        EXPECT_EQ(w.Save().eggItems.size(), i + 1) << "the egg is added as the reveal starts";
        EXPECT_EQ(w.Save().misteryEggs, int(std::size(steps) - i - 1));
        ASSERT_TRUE(m.eggInside);
        EXPECT_EQ(w.Save().eggItems.back().eggID, m.eggInside->id);
        EXPECT_FALSE(m.isOpen);
        w.Seconds(0.6);
        if (steps[i].skip) {
            ASSERT_TRUE(m.button->Click());
            EXPECT_TRUE(m.isOpen) << "skipping jumps to the revealed egg";
            EXPECT_FALSE(m.button->IsInteractable()) << "until the name has faded in";
            w.Seconds(1.4);
        } else {
            // Adds up to kRevealTime + 1.4 s since the step began, so the egg has opened by itself
            // and the name has had the same 1.4 s to fade in as after a skip.
            w.Seconds(KV_MisteryEggOpeningManager::kRevealTime - 0.6 + 1.4);
            EXPECT_TRUE(m.isOpen);
        }
        EXPECT_EQ(m.eggNameTMP->text, KV_MisteryEggOpeningManager::EggName(*m.eggInside));
        const bool counterShown = m.eggCounterCanvasGroup->alpha > 0.5f;
        // An empty expected text stands for a hidden counter, whose text is then not compared.
        EXPECT_EQ(counterShown, *steps[i].counter != '\0');
        if (counterShown) {
            EXPECT_EQ(m.eggCounterTMP->text, steps[i].counter);
        }
        ASSERT_TRUE(m.button->Click());
        w.Frames(1);  // the next reveal loads at the end of the frame
    }
    w.Seconds(0.5);
    EXPECT_EQ(w.State(), GameState::Home);
    EXPECT_EQ(w.ContentScene(), "S_Home");
    EXPECT_EQ(w.Save().eggItems.size(), 3u);
}

TEST(MysteryEggReveal, LeavesByWhereThePlayerCameFrom) {
    struct Case {
        const char* from;
        GameState state;
    };
    // S_Quests and the empty name both lead home, unlike the store and progression scenes, which
    // are returned to.
    for (const Case& c : {Case{"S_Store", GameState::Store}, Case{"S_Progression", GameState::Progression},
                          Case{"S_Quests", GameState::Home}, Case{"", GameState::Home}}) {
        SCOPED_TRACE(c.from);
        FlowWorld w;
        w.StartToHome();
        w.Save().AddMisteryEgg(1);
        w.Game().MisteryEggOpening();
        w.Seconds(1.0);
        // Written while the reveal is on screen, ahead of the click that leaves it.
        w.Mode().fromScene = c.from;
        KV_MisteryEggOpeningManager& m = Reveal();
        // This click skips to the opened egg; the second one leaves, as the single pending egg has
        // been used up.
        m.button->Click();
        w.Seconds(1.4);
        m.button->Click();
        w.Seconds(1.0);
        EXPECT_EQ(w.State(), c.state);
    }
}

TEST(EggObtained, ShowsTheEggItWasGivenAndLeadsBack) {
    struct Case {
        int eggID;
        const char* key;
        float widthFactor;  // the mountain egg stands narrower
    };
    for (const Case& c : {Case{3, "S_EGG_OBTAINED.EGG_RARE", 1.0f}, Case{11, "S_EGG_OBTAINED.EGG_MOUNTAIN", 0.9f}}) {
        SCOPED_TRACE(c.eggID);
        FlowWorld w;
        w.StartToHome();
        const KV_Egg* egg = KV_Database::Get().GetEgg(c.eggID);
        w.Save().AddEgg(*egg);
        // Counted after the egg is added, so the final comparison shows that the screen itself
        // adds nothing.
        const size_t eggs = w.Save().eggItems.size();
        w.Game().EggObtained(c.eggID);
        w.Seconds(0.6);
        auto* m = FindObjectOfType<KV_EggObtainedManager>();
        ASSERT_NE(m, nullptr);
        w.Seconds(1.5);
        EXPECT_EQ(m->eggNameTMP->text, Localization::Translate(c.key));
        // Three factors multiply: the egg's own scale, the common base scale and the row's width
        // factor, 0.9 for the mountain egg.
        EXPECT_NEAR(m->obtainedEggRenderer->transform().localScale.x,
                    egg->eggScale.x * KV_EggRevealScreen::kEggBaseScale * c.widthFactor, 1e-4f);
        Input::QueueKeyDown(SDLK_ESCAPE);
        w.Frames(1);
        Input::QueueKeyUp(SDLK_ESCAPE);
        w.Seconds(1.0);
        EXPECT_EQ(w.State(), GameState::Home);
        EXPECT_EQ(w.Save().eggItems.size(), eggs) << "the screen changes nothing stored";
    }
}

}  // namespace
