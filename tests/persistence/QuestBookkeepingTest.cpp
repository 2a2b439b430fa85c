/*
 * Puts quests with a known type, difficulty and progress on the save data's active list, then
 * checks what reports, the run reset, the sort and the payout do to them. An active quest holds an
 * id and a difficulty; its type and objectives come from the manager's quest list, which QuestPool
 * replaces with its own. So each test builds the world first, then the pool, and keeps the pool
 * alive while it uses the manager.
 */
#include <gtest/gtest.h>

#include <vector>

#include "meta/KV_Quest.h"
#include "persistence/PersistenceWorld.h"

namespace {

// A pool of one quest per type the cases use, each with objectives 3, 6 and 10.
struct QuestPool {
    explicit QuestPool(KV_PersistenceManager& pm) {
        const QuestType types[] = {QuestType::PlayGames,
                                   QuestType::GetCrowns,
                                   QuestType::GetCrownsSingleGame,
                                   QuestType::GetTowersSingleGame,
                                   QuestType::GetEggs,
                                   QuestType::PlayGamesWithCertainDragonType,
                                   QuestType::DestroyTowersSingleGame,
                                   QuestType::GetChests};
        for (QuestType t : types) {
            KV_Quest& q = quests.emplace_back();
            // Ids follow the order of the types from 1: PlayGames is 1, GetEggs is 5. The sorting
            // and payout tests use these numbers directly.
            q.id = int32_t(quests.size());
            q.type = t;
            q.objectivesByDifficulty = {3, 6, 10};
        }
        pm.quests.clear();
        // The pointers are taken once all quests are in the vector, because growing it would move
        // them and leave earlier pointers dangling.
        for (const KV_Quest& q : quests) pm.quests.push_back(&q);
    }
    int32_t Id(QuestType t) const {
        for (const KV_Quest& q : quests)
            if (q.type == t) return q.id;
        return 999;  // not in the pool
    }
    // The manager's list points into this vector, so it must not grow or be copied away while the
    // manager is in use.
    std::vector<KV_Quest> quests{};
};

TEST(QuestBookkeeping, ReportsAdvanceMatchingOpenQuestsUpToTheirObjective) {
    struct Case {
        const char* what;
        QuestType questType;
        QuestDifficulty difficulty;
        int progress;
        bool completed;
        int aux;
        QuestType reported;
        int reportedAux, amount;
        int expectedProgress;
        bool expectedCompleted;
    };
    using T = QuestType;
    using D = QuestDifficulty;
    // Progress is cut at the objective of the quest's difficulty: Hard at 8 plus 4 would be 12 but
    // stops on 10 and completes. Types must match exactly, so a single-game type and its long
    // counterpart do not feed each other. A quest with aux 2 moves on a report with aux 2 and
    // ignores one with -1.
    const Case cases[] = {
        {"hard past its objective stops on it", T::GetCrowns, D::Hard, 8, false, -1, T::GetCrowns, -1, 4, 10, true},
        {"a completed quest ignores reports", T::GetCrowns, D::Hard, 10, true, -1, T::GetCrowns, -1, 4, 10, true},
        {"easy one step", T::PlayGames, D::Easy, 0, false, -1, T::PlayGames, -1, 1, 1, false},
        {"easy reaches exactly", T::PlayGames, D::Easy, 2, false, -1, T::PlayGames, -1, 1, 3, true},
        {"medium reaches exactly", T::GetEggs, D::Medium, 5, false, -1, T::GetEggs, -1, 1, 6, true},
        {"the run type does not take the long type's report", T::GetCrownsSingleGame, D::Easy, 1, false, -1,
         T::GetCrowns, -1, 2, 1, false},
        {"the long type does not take the run type's report", T::GetCrowns, D::Easy, 1, false, -1,
         T::GetCrownsSingleGame, -1, 2, 1, false},
        {"a qualified quest ignores other qualifiers", T::GetEggs, D::Easy, 0, false, 2, T::GetEggs, -1, 1, 0, false},
        {"a qualified quest takes its own", T::GetEggs, D::Easy, 0, false, 2, T::GetEggs, 2, 1, 1, false},
        {"a type nothing reports stays", T::PlayGamesWithCertainDragonType, D::Easy, 0, false, -1, T::GetEggs, -1, 1, 0,
         false},
        {"a quest missing from the pool is left alone", T::EnterRifts, D::Easy, 0, false, -1, T::EnterRifts, -1, 1, 0,
         false},
    };
    PersistenceWorld w;
    QuestPool pool(*w.pm);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One quest per case keeps front() the quest under test, whatever the case before left
        // behind.
        w.pm->saveData.activeQuests.clear();
        w.pm->saveData.AddTestActiveQuest(pool.Id(c.questType), c.difficulty, c.progress, c.completed, c.aux);
        w.questReports.clear();
        w.pm->UpdateQuestsProgressByType(c.reported, c.reportedAux, c.amount);
        const KV_ActiveQuest& q = w.pm->saveData.activeQuests.front();
        EXPECT_EQ(q.progress, c.expectedProgress);
        EXPECT_EQ(q.completed, c.expectedCompleted);
        // The count is 1 even in the cases where no quest advances, so the hook does not depend on
        // a match.
        EXPECT_EQ(w.questReports.size(), 1u) << "the hook hears every report";
    }
}

TEST(QuestBookkeeping, TheRunResetClearsOnlyOpenOneRunQuests) {
    struct Case {
        QuestType type;
        bool completed;
        int expected;
    };
    const Case cases[] = {{QuestType::GetCrownsSingleGame, false, 0}, {QuestType::GetCrownsSingleGame, true, 3},
                          {QuestType::GetTowersSingleGame, false, 0}, {QuestType::DestroyTowersSingleGame, false, 0},
                          {QuestType::GetCrowns, false, 2},           {QuestType::PlayGames, false, 2}};
    PersistenceWorld w;
    QuestPool pool(*w.pm);
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        w.pm->saveData.activeQuests.clear();
        // Open quests start at 2 and completed ones at 3, the Easy objective, so a reset to 0 and
        // an untouched value are easy to tell apart.
        w.pm->saveData.AddTestActiveQuest(pool.Id(c.type), QuestDifficulty::Easy, c.completed ? 3 : 2, c.completed, -1);
        w.pm->ResetSingleGameQuestsProgress();
        EXPECT_EQ(w.pm->saveData.activeQuests.front().progress, c.expected);
    }
}

TEST(QuestBookkeeping, TheScreenOrderIsRatioThenCrownsThenId) {
    PersistenceWorld w;
    QuestPool pool(*w.pm);
    KV_SaveData& s = w.pm->saveData;
    s.activeQuests.clear();
    // Objectives: Easy 3, Medium 6, Hard 10.
    s.AddTestActiveQuest(5, QuestDifficulty::Hard, 5, false, -1);    // 0.5, 15 crowns
    s.AddTestActiveQuest(4, QuestDifficulty::Medium, 3, false, -1);  // 0.5, 10 crowns, id 4
    s.AddTestActiveQuest(2, QuestDifficulty::Medium, 3, false, -1);  // 0.5, 10 crowns, id 2
    s.AddTestActiveQuest(1, QuestDifficulty::Easy, 3, true, -1);     // 1.0
    s.AddTestActiveQuest(3, QuestDifficulty::Easy, 0, false, -1);    // 0.0
    w.pm->OrderActiveQuests();
    std::vector<int> order;
    for (const KV_ActiveQuest& a : s.activeQuests) order.push_back(a.questID);
    // The ratio sorts downwards, but crowns and id sort upwards. Among the three quests at 0.5,
    // the two worth 10 crowns come before the one worth 15, and id 2 comes before id 4.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 5, 3}));
}

TEST(QuestBookkeeping, CollectingPaysByDifficultyAndCountsTowardsQuestMaster) {
    PersistenceWorld w;
    QuestPool pool(*w.pm);
    w.services->signInFails = false;
    w.gs->LogIn();
    // Sign-in is answered some frames after the request, and the achievement progress checked at
    // the end needs a signed-in player.
    w.Frames(5);
    KV_SaveData& s = w.pm->saveData;
    s.activeQuests.clear();
    s.crowns = 0;
    for (QuestDifficulty d : {QuestDifficulty::Easy, QuestDifficulty::Medium, QuestDifficulty::Hard})
        s.AddTestActiveQuest(int32_t(d) + 1, d, 10, true, -1);
    // Running totals, not single payments: Easy pays 5, Medium 10 and Hard 15.
    const int expectedCrowns[] = {5, 15, 30};
    for (int i = 0; i < 3; ++i) {
        // A paid quest leaves the list, so front() is the next difficulty on each pass.
        EXPECT_TRUE(w.pm->CollectQuestRewards(s.activeQuests.front()));
        EXPECT_EQ(s.crowns, expectedCrowns[i]);
        EXPECT_EQ(s.activeQuests.size(), size_t(2 - i));
        EXPECT_EQ(s.questsCompleted, i + 1);
    }
    KV_ActiveQuest stranger;
    EXPECT_FALSE(w.pm->CollectQuestRewards(stranger)) << "not on the list: nothing is paid";
    EXPECT_EQ(s.crowns, 30);
    w.Frames(5);
    // Starting at -1 makes the check fail if the achievement is not in the list at all. Three
    // collected quests stand at 15 percent, 5 for each.
    double percent = -1;
    for (const AchievementState& a : w.services->Achievements())
        if (a.id == "Quest Master") percent = a.percent;
    EXPECT_DOUBLE_EQ(percent, 15.0);
}

}  // namespace
