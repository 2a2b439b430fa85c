/*
 * Gives one dragon a score and collected flags against a small progress tree and compares the
 * number of rewards still waiting with the expected count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "meta/KV_ProgressTree.h"
#include "persistence/PersistenceWorld.h"

namespace {

TEST(ProgressionRewards, ReachedAndUncollectedEntriesBesideTheStart) {
    PersistenceWorld w;
    KV_ProgressTree tree;
    for (int threshold : {0, 50, 120}) tree.TableListWithIndexLabels.push_back({threshold});
    w.pm->progressTree = &tree;
    struct Case {
        int score;
        std::vector<int> collected;
        int expected;
    };
    // The entry at threshold 0 is not counted: 60 reaches 0 and 50 yet expects 1.
    const Case cases[] = {{0, {}, 0},   {49, {}, 0},   {60, {}, 1},      {60, {1}, 0},
                          {120, {}, 2}, {120, {2}, 1}, {5000, {1, 2}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        KV_DragonPersistence& dragon = w.pm->saveData.dragonPersistence[2];
        dragon = KV_DragonPersistence{};
        dragon.score = c.score;
        for (int i : c.collected) dragon.collectedRewards[size_t(i)] = true;
        EXPECT_EQ(w.pm->GetProgressionRewardsToCollect(3), c.expected);
    }
    // Dragon 1 now has rewards waiting, so an id 0 clamped up to 1 would give 2, not 0.
    w.pm->saveData.dragonPersistence[0].score = 500;
    EXPECT_EQ(w.pm->GetProgressionRewardsToCollect(0), 0) << "not a dragon";
    EXPECT_EQ(w.pm->GetProgressionRewardsToCollect(68), 0) << "not a dragon";
}

}  // namespace
