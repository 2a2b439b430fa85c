/*
 * Plays through the reward track of a dragon: its score decides which cards can be collected, a
 * press on a card pays into the save, and the count of waiting rewards follows. The tests set the
 * score before opening the track and press the cards' own buttons. Egg rewards also lead away to
 * an egg screen, so those checks look at the save first and at the game state after a further
 * wait. The last test covers the panel that explains the track.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "dragon/KV_Dragon.h"
#include "meta/KV_ProgressTree.h"
#include "meta/KV_ProgressionManager.h"
#include "meta/KV_ProgressionRewardDisplay.h"
#include "platform/core/Runtime.h"
#include "platform/services/PlatformServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/FlowWorld.h"
#include "support/Achievements.h"

namespace {

KV_PersistenceManager& Pm() { return *KV_PersistenceManager::instance; }

// The wait lets the change of scene finish before the screen is looked up.
KV_ProgressionManager& OpenTrack(FlowWorld& w) {
    w.Game().Progression(false);
    w.Seconds(1.5);
    EXPECT_EQ(w.ContentScene(), "S_Progression");
    auto* screen = FindObjectOfType<KV_ProgressionManager>();
    EXPECT_NE(screen, nullptr);
    return *screen;
}

// The result of the click is ignored on purpose, since the tests also press cards that are already
// collected or not yet reached.
void Collect(KV_ProgressionManager& screen, int index) { screen.rewardDisplays[size_t(index)]->collectButton->Click(); }

// Compares three views of the same rewards: the cards on screen, the count behind the badge and
// the flags in the save.
TEST(ProgressionScreen, ReachedRewardsAreCollectedOncePerDragonAndTheBadgeFollows) {
    FlowWorld w;
    w.StartToHome();
    const int dragon = w.Mode().currentDragon->id;
    w.Save().Dragon(dragon)->score = 60;  // the track's thresholds begin 0, 10, 25, 50, 75
    KV_ProgressionManager& screen = OpenTrack(w);
    const auto& entries = KV_Database::Get().progressTree().TableListWithIndexLabels;
    int waiting = 0;
    for (size_t i = 0; i < screen.rewardDisplays.size(); ++i) {
        const KV_ProgressionRewardDisplay& card = *screen.rewardDisplays[i];
        EXPECT_EQ(card.canCollect, entries[i].progress <= 60) << i;
        // Card 0 is left out, as its threshold of 0 is met without playing. With 60 points that
        // leaves cards 1, 2 and 3.
        if (i > 0 && card.canCollect && !card.isCollected) ++waiting;
    }
    EXPECT_EQ(waiting, 3);
    EXPECT_EQ(Pm().GetProgressionRewardsToCollect(dragon), waiting);

    ASSERT_EQ(entries[1].rewardType, RewardType::Crowns);
    const int crowns = w.Save().crowns;
    Collect(screen, 1);
    EXPECT_EQ(w.Save().crowns, crowns + entries[1].quantity);
    Collect(screen, 1);  // again: nothing more
    EXPECT_EQ(w.Save().crowns, crowns + entries[1].quantity);
    EXPECT_EQ(Pm().GetProgressionRewardsToCollect(dragon), 2);
    EXPECT_TRUE(w.Save().Dragon(dragon)->collectedRewards[1]);

    Collect(screen, 4);  // not reached: the press gives nothing
    EXPECT_FALSE(w.Save().Dragon(dragon)->collectedRewards[4]);
    EXPECT_EQ(w.Save().crowns, crowns + entries[1].quantity);

    // Another dragon keeps its own flags.
    KV_DragonPersistence& other = *w.Save().Dragon(dragon + 1);
    // Same score as the first dragon, yet all 3 rewards still wait here although the first dragon
    // has collected one.
    other.score = 60;
    EXPECT_FALSE(other.collectedRewards[1]);
    EXPECT_EQ(Pm().GetProgressionRewardsToCollect(dragon + 1), 3);
}

// Presses one card per world and checks the egg it gives, the achievement it unlocks and the
// screen it leads to.
TEST(ProgressionScreen, EggCardsGiveTheirEggAndRankCardsTheirAchievement) {
    struct Case {
        int index;
        const char* achievement;  // empty: none
        int egg;                  // 0: the type egg of the dragon; -1: a mystery egg
        GameState next;
    };
    const Case cases[] = {
        {5, "Dragon Mastery Rank 1", 0, GameState::EggObtained},
        {10, "Dragon Mastery Rank 2", 3, GameState::EggObtained},
        {29, "Dragon Mastery Rank 6", 6, GameState::EggObtained},
        {2, "", 1, GameState::EggObtained},
        {4, "", -1, GameState::MisteryEggOpening},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        FlowWorld w;
        w.StartToHome();
        const KV_Dragon& dragon = *w.Mode().currentDragon;
        // High enough to reach the cards pressed here, up to index 29.
        w.Save().Dragon(dragon.id)->score = 20000;
        KV_ProgressionManager& screen = OpenTrack(w);
        const size_t eggs = w.Save().eggItems.size();
        const int mystery = w.Save().misteryEggs;
        Collect(screen, c.index);
        w.Seconds(0.5);
        // The type eggs start at 7, so a dragon whose type has the value 5 gets egg 12.
        const int egg = c.egg == 0 ? 7 + int(dragon.type) : c.egg;
        // The sum holds whether the mystery egg still waits or has already been opened: one leaves
        // the first count as one joins the second, so the total is the old one plus 1.
        if (c.egg < 0) {
            // The reveal opens it into the inventory as soon as it shows.
            EXPECT_EQ(w.Save().misteryEggs + int(w.Save().eggItems.size()), mystery + int(eggs) + 1);
        } else {
            ASSERT_EQ(w.Save().eggItems.size(), eggs + 1);
            EXPECT_EQ(w.Save().eggItems.back().eggID, egg);
        }
        // All six ranks are checked, so a card that unlocks a wrong rank, or more than one, fails.
        // Cards without an achievement must leave all six locked.
        for (int rank = 1; rank <= 6; ++rank) {
            const std::string id = "Dragon Mastery Rank " + std::to_string(rank);
            EXPECT_EQ(AchievementUnlocked(id), id == c.achievement) << id;
        }
        EXPECT_TRUE(w.Mode().shouldUseLatestScrollValue) << "the track reopens where it was";
        // The save is checked 0.5 s after the press; the change of screen gets 2 s more.
        w.Seconds(2.0);
        EXPECT_EQ(w.State(), c.next);
        if (c.next == GameState::EggObtained) {
            EXPECT_EQ(w.Mode().eggObtainedID, egg);
        }
    }
}

// The panel about the track unfolds from the more button and folds from its own button.
TEST(ProgressionScreen, TheMoreButtonUnfoldsThePanelAboutTheTrackAndItsOwnButtonFoldsIt) {
    FlowWorld w;
    w.StartToHome();
    KV_ProgressionManager& screen = OpenTrack(w);
    ASSERT_TRUE(screen.moreStatsButton && screen.lessStatsButton && screen.secondaryStats && screen.mainStatMoreIcon);
    // The folded icon is remembered rather than written out, so the test only asks that it changes
    // on unfolding and comes back on folding.
    const std::string folded = screen.mainStatMoreIcon->text;
    EXPECT_FALSE(screen.secondaryStats->activeSelf());
    screen.moreStatsButton->Click();
    w.Seconds(0.5);
    EXPECT_TRUE(screen.secondaryStats->activeSelf());
    EXPECT_NEAR(screen.secondaryStats->transform.localScale.y, 1.0f, 1e-3f) << "unfolded";
    EXPECT_NE(screen.mainStatMoreIcon->text, folded) << "the arrow turns";
    screen.lessStatsButton->Click();
    // Folding has to be over within 0.1 s, while unfolding was given 0.5 s to reach full height.
    w.Seconds(0.1);
    EXPECT_FALSE(screen.secondaryStats->activeSelf());
    EXPECT_EQ(screen.mainStatMoreIcon->text, folded);
}

}  // namespace
