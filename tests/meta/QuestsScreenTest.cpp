/*
 * Covers the life of a quest set: it is drawn, advanced by game events, collected card by card,
 * and replaced once all three are collected or a new day begins. The tests write progress straight
 * into the save where only the outcome matters, and use the game's own calls where the link from
 * event to quest is under test. Collecting the third quest also gives the quest egg and leaves the
 * screen. The last test spins that egg with a finger flick.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "collection/KV_DragAndRotateSlowDown.h"
#include "meta/KV_ActiveQuestDisplay.h"
#include "meta/KV_Quest.h"
#include "meta/KV_QuestsManager.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "support/FlowWorld.h"

namespace {

KV_PersistenceManager& Persistence() { return *KV_PersistenceManager::instance; }

// A failed ASSERT returns from this helper only; the calling test still runs on.
void OpenQuests(FlowWorld& w) {
    w.Game().Quests(false);
    w.Seconds(1.5);
    ASSERT_EQ(w.State(), GameState::Quests);
    ASSERT_EQ(w.ContentScene(), "S_Quests");
}

/// One Easy, one Medium and one Hard quest, three different ones, all open.
void ExpectAFreshSet(const KV_SaveData& save) {
    // A set drops duplicates, so a size of 3 proves three different quests. The difficulties are
    // compared as a list, so their number and order in the save count too.
    std::set<int> ids;
    std::vector<QuestDifficulty> difficulties;
    for (const KV_ActiveQuest& a : save.activeQuests) {
        ids.insert(a.questID);
        difficulties.push_back(a.difficulty);
        EXPECT_EQ(a.progress, 0);
        EXPECT_FALSE(a.completed);
    }
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(difficulties,
              (std::vector<QuestDifficulty>{QuestDifficulty::Easy, QuestDifficulty::Medium, QuestDifficulty::Hard}));
    EXPECT_FALSE(save.questEggCollected);
}

TEST(QuestsScreen, TheThirdCollectionGivesTheQuestEggAndTheNextOpeningDrawsANewSet) {
    FlowWorld w;
    w.StartToHome();
    // Every quest is completed before the screen opens, so all three cards can be collected in one
    // visit.
    for (KV_ActiveQuest& a : w.Save().activeQuests) {
        a.progress = Persistence().Objective(a);
        a.completed = true;
    }
    OpenQuests(w);
    w.Seconds(2.0);  // the bars fill and the cards flip to their collect buttons
    auto* screen = FindObjectOfType<KV_QuestsManager>();
    ASSERT_NE(screen, nullptr);
    // Noted now, because the next set brings another egg id.
    const int32_t egg = w.Save().questEggID;
    const size_t eggs = w.Save().eggItems.size();
    int crowns = w.Save().crowns;
    // A copy, because collecting a quest takes it out of the save's list while the loop still
    // needs its id and difficulty.
    std::vector<KV_ActiveQuest> quests(w.Save().activeQuests.begin(), w.Save().activeQuests.end());
    for (size_t i = 0; i < quests.size(); ++i) {
        SCOPED_TRACE(i);
        KV_ActiveQuestDisplay* card = screen->CardOf(quests[i].questID);
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->collectButton->IsInteractable());
        // Read before the press, so it goes 3, 2, 1 over the loop and reaches 0 only after it.
        EXPECT_EQ(screen->RemainingQuests(), int(3 - i));
        card->collectButton->Click();
        card->collectButton->Click();  // a second press pays nothing
        // Added once for two presses: 5, 10 or 15 crowns by difficulty.
        crowns += KV_Quest::GetRewardAmount(quests[i].difficulty);
        EXPECT_EQ(w.Save().crowns, crowns);
        EXPECT_EQ(w.Save().eggItems.size(), eggs + (i == 2 ? 1 : 0)) << "the egg comes with the last one only";
        w.Seconds(0.2);
    }
    EXPECT_TRUE(w.Save().questEggCollected);
    EXPECT_EQ(w.Save().eggItems.back().eggID, egg);
    EXPECT_EQ(w.Save().questsCompleted, 3);
    EXPECT_EQ(screen->RemainingQuests(), 0) << "the strip is full and the back button waits";
    EXPECT_FALSE(screen->backButton->IsInteractable());
    // No input is sent here; the screen moves on to the egg by itself.
    w.Seconds(2.5);
    EXPECT_EQ(w.State(), GameState::EggObtained);
    EXPECT_EQ(w.Mode().eggObtainedID, egg);

    // The old set is used up, so opening the screen again has to draw a new one.
    OpenQuests(w);
    ExpectAFreshSet(w.Save());
    EXPECT_NE(w.Save().questEggID, egg) << "a new quest egg comes with the new set";
}

TEST(QuestsScreen, ANewDayDrawsNewQuestsWhateverTheOldOnesHadReached) {
    FlowWorld w;
    w.StartToHome();
    KV_SaveData& save = w.Save();
    save.activeQuests.front().progress = Persistence().Objective(save.activeQuests.front());
    save.activeQuests.front().completed = true;
    save.activeQuests.pop_back();  // one was collected already
    // Set to true so that the check for false in ExpectAFreshSet proves the new day reset it.
    save.questEggCollected = true;
    // The quests screen is never opened in this test; the daily countdown running out is enough to
    // replace the set.
    save.dailyRefreshRemainingTime = 1;
    w.Seconds(1.1);
    ExpectAFreshSet(save);
}

// Raises each event by a call the game itself offers and checks that the matching quest moves on.
TEST(QuestsScreen, GameEventsReachTheQuestsThroughTheirRealPaths) {
    FlowWorld w;
    w.StartToHome();
    struct Case {
        QuestType type;
        std::function<void(FlowWorld&)> event;
        int expected;
    };
    // A gain of 3 points still counts as one tower: the quest counts calls to AddCurrentScore, not
    // points.
    const Case cases[] = {
        {QuestType::GetTowers, [](FlowWorld& w) { w.Mode().AddCurrentScore(3); }, 1},
        {QuestType::GetTowersSingleGame, [](FlowWorld& w) { w.Mode().AddCurrentScore(1); }, 1},
        {QuestType::GetEggs, [](FlowWorld& w) { w.Save().AddEgg(*KV_Database::Get().GetEgg(1)); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        const KV_Quest* quest = nullptr;
        for (const KV_Quest& q : KV_Database::Get().quests)
            if (q.type == c.type) quest = &q;
        ASSERT_NE(quest, nullptr);
        // Emptied first, so front() below is the quest under test.
        w.Save().activeQuests.clear();
        w.Save().AddActiveQuest(*quest, QuestDifficulty::Hard);
        c.event(w);
        EXPECT_EQ(w.Save().activeQuests.front().progress, c.expected);
    }
}

}  // namespace

namespace {

// The quest egg turns by a flick of the finger, and not while the list is being dragged.
TEST(QuestsScreen, AFlickOnTheEggSpinsIt) {
    FlowWorld w;
    w.StartToHome();
    OpenQuests(w);
    auto* spin = FindObjectOfType<KV_DragAndRotateSlowDown>();
    ASSERT_NE(spin, nullptr);
    const Vector2 egg{540, 470};
    Input::QueuePointerDown(egg);
    w.Frames(1);
    // Six moves of 40 units, one per frame, carry the finger 240 to the right. It is let go at the
    // last point right after moving, which makes this a flick and not a drag that came to rest.
    for (int i = 1; i <= 6; ++i) {
        Input::QueuePointerMove({egg.x + 40.0f * float(i), egg.y});
        w.Frames(1);
    }
    Input::QueuePointerUp({egg.x + 240.0f, egg.y});
    w.Frames(1);
    // Both axes are added as absolute values, so the test asks for a spin of some strength and
    // leaves its direction open.
    EXPECT_GT(std::abs(spin->theSpeed.x) + std::abs(spin->theSpeed.y), 0.5f) << "the flick gave the egg a spin";
}

}  // namespace
