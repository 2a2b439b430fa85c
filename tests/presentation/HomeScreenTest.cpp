/*
 * Checks the home screen in the running game: which notification badges show for a given save, and
 * where each button leads. Both tests start from Home, which brings a FlowWorld past the title.
 * The badge test edits the save and shows the screen again before reading it. The button test
 * presses by simulated touch, waits for the state change and returns home for the next button.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dragon/KV_DragonController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/KV_ImageSpriteSwitcher.h"
#include "presentation/KV_UIHome.h"
#include "support/FingerPress.h"
#include "support/FlowWorld.h"

namespace {

// The game at its home screen the player's way: past the title, with nothing pending.
struct Home {
    // The pointer stays null if no KV_UIHome is found, so a test has to check it before use.
    Home() {
        w.StartToHomeByTheTitle();
        home = FindObjectOfType<KV_UIHome>();
    }
    // Shows the home screen again for the save as it is now and lets the badges pop.
    void Reshow() {
        // Entering the state again makes the screen take up the edited save; the two seconds let
        // the pop reach full size, which Popped needs.
        w.Game().ChangeState(GameState::Home);
        w.Seconds(2.0);
    }
    FlowWorld w;
    KV_UIHome* home = nullptr;
};

// In the cases below a nestedSlot of -1 is an egg outside the nests, and a remainingTime of 0 is
// an egg that is ready.
KV_EggItem Egg(int remainingTime, int nestedSlot) { return KV_EggItem{1, remainingTime, nestedSlot, 1, false}; }

// A badge pops by scaling up, so only nearly full height counts as shown. A missing badge counts
// as not shown.
bool Popped(const Ref<GameObject>& badge) { return badge && badge->transform.localScale.y > 0.99f; }

TEST(HomeScreen, BadgesCountWhatWaits) {
    struct Case {
        const char* name;
        std::function<void(KV_SaveData&)> setUp;
        const char* eggs;  // nullptr: no eggs badge
        const char* quests;
        const char* mastery;
        bool cracked;
    };
    auto quests = [](KV_SaveData& s, int completed) {
        // Completes the first quests until the counter has run down to zero and clears the rest,
        // so a call with 0 is a reset.
        for (KV_ActiveQuest& q : s.activeQuests) q.completed = completed-- > 0;
    };
    const Case cases[] = {
        {"two ready eggs",
         [](KV_SaveData& s) {
             // Two eggs have no time left and the third still has 60, so the badge counts 2.
             s.eggItems = {Egg(0, 0), Egg(0, 1), Egg(60, 2)};
         },
         "2", nullptr, nullptr, true},
        {"a free nest and a waiting egg", [](KV_SaveData& s) { s.eggItems = {Egg(3600, -1)}; }, "!", nullptr, nullptr,
         false},
        {"the only nest taken",
         [](KV_SaveData& s) {
             // The waiting egg has no free nest to go to, so unlike the case above there is no
             // "!".
             s.eggItems = {Egg(3600, 0), Egg(3600, -1)};
         },
         nullptr, nullptr, nullptr, false},
        {"three completed quests", [&](KV_SaveData& s) { quests(s, 3); }, nullptr, "3", nullptr, false},
        {"rewards to collect",  // the authored track starts 0, 10, 25, 50, 75
         [](KV_SaveData& s) {
             // A score of 60 has passed 10, 25 and 50. With index 2 (the 25) collected, two
             // remain, so the entry at 0 adds nothing to the badge.
             s.dragonPersistence[0].score = 60;
             s.dragonPersistence[0].collectedRewards[2] = true;
         },
         nullptr, nullptr, "2", false},
    };
    Home h;
    ASSERT_NE(h.home, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KV_SaveData& save = h.w.Save();
        // The cases share one save, so each first undoes what an earlier one set: the dragon's
        // score and rewards, the eggs and the quests.
        save.dragonPersistence[0] = KV_DragonPersistence{1};
        save.eggItems.clear();
        quests(save, 0);
        c.setUp(save);
        h.Reshow();
        KV_UIHome& home = *h.home;
        // Compared both ways, so a badge that should be absent fails the test when it shows; the
        // label is read only where a text is expected.
        EXPECT_EQ(Popped(home.eggsNotificationsPanel), c.eggs != nullptr);
        if (c.eggs) {
            EXPECT_EQ(home.eggsNotificationsTMP->text, c.eggs);
        }
        EXPECT_EQ(Popped(home.questsNotificationsPanel), c.quests != nullptr);
        if (c.quests) {
            EXPECT_EQ(home.questsNotificationsTMP->text, c.quests);
        }
        EXPECT_EQ(Popped(home.masteryNotificationsPanel), c.mastery != nullptr);
        if (c.mastery) {
            EXPECT_EQ(home.masteryNotificationsTMP->text, c.mastery);
        }
        EXPECT_TRUE(Popped(home.storeNotificationsPanel));
        // A ready egg rests on the cracked picture and blinks whole now and then.
        ASSERT_NE(home.eggsBlink, nullptr);
        EXPECT_EQ(home.eggsBlink->enabled(), c.cracked);
        if (c.cracked) {
            EXPECT_EQ(home.eggsBlink->spriteA, home.eggsBrokenSprite);
        } else {
            EXPECT_EQ(home.eggsImage->sprite, home.eggsSprite);
        }
    }
}

TEST(HomeScreen, EachButtonAsksForItsScreenOnceAndATapElsewhereStartsTheRun) {
    // The member pointer is the button's handler, called without a touch. clearsScroll marks the
    // two entries that lead to the store: they drop shouldUseLatestScrollValue, and the others
    // leave it set.
    struct Case {
        const char* button;
        GameState state;
        void (KV_UIHome::*press)();
        bool clearsScroll;
    };
    const Case cases[] = {
        {"SettingsButton", GameState::Settings, &KV_UIHome::SettingsButtonPressed, false},
        {"EggsButton", GameState::Nest, &KV_UIHome::EggsButtonPressed, false},
        {"DragonsButton", GameState::DragonSelection, &KV_UIHome::DragonsButtonPressed, false},
        {"QuestsButton", GameState::Quests, &KV_UIHome::QuestsButtonPressed, false},
        {"StoreButton", GameState::Store, &KV_UIHome::StoreButtonPressed, true},
        {"MasteryButton", GameState::Progression, &KV_UIHome::MasteryButtonPressed, false},
        {"CurrencyCounters", GameState::Store, &KV_UIHome::CurrencyButtonPressed, true},
    };
    Home h;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Looked up in each pass, because the return home at the end of the loop builds a new
        // screen and an earlier pointer would be stale.
        KV_UIHome* home = FindObjectOfType<KV_UIHome>();
        ASSERT_NE(home, nullptr);
        ASSERT_EQ(h.w.State(), GameState::Home);
        h.w.Seconds(2.0);  // the camera's intro is over: a touch in the world would start the run
        ASSERT_TRUE(FindObjectOfType<KV_DragonController>()->canStart);
        h.w.Mode().shouldUseLatestScrollValue = true;
        int asked = 0;
        // Counts only changes to this button's state, so a repeated press that asked again would
        // raise it above 1.
        auto token = h.w.Game().OnGameStateChange.Subscribe([&](GameState s) { asked += s == c.state; });
        FingerPress(h.w.rt, std::string("UIHome/") + c.button);
        FingerPress(h.w.rt, std::string("UIHome/") + c.button);
        (home->*c.press)();  // even called again directly, the button has had its press
        EXPECT_EQ(h.w.Mode().shouldUseLatestScrollValue, !c.clearsScroll);
        h.w.Seconds(1.0);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(h.w.State(), c.state);
        // The handler holds the loop's local counter by reference, so it must go first; a state
        // change in the next pass would otherwise write to a dead variable.
        h.w.Game().OnGameStateChange.Unsubscribe(token);
        // Back home, to a home screen built afresh.
        h.w.Game().Home(false);
        h.w.Seconds(1.0);
    }
    // A tap outside the buttons is the run's first touch.
    h.w.Seconds(2.0);
    h.w.Tap({540, 700});
    EXPECT_EQ(h.w.State(), GameState::Gameplay);
    // Passing true includes inactive objects in the search, which is needed to find the screen
    // once it is hidden.
    EXPECT_FALSE(FindObjectOfType<KV_UIHome>(true)->gameObject().activeSelf());
}

}  // namespace
