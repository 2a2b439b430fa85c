/*
 * Checks rules that need no running game, by plain calls against small tables: mastery rank from
 * score, egg from reward, quest payout and objective from difficulty, and nest price from its id.
 */
#include <gtest/gtest.h>

#include "collection/KV_Nest.h"
#include "meta/KV_ProgressTree.h"
#include "meta/KV_Quest.h"

// A threshold belongs to the higher rank: 99 is still Normal and 100 is Bronze. Master has no
// upper end here, so 250000 stays Master.
TEST(KV_ProgressTree, MasteryRankByAccumulatedScore) {
    const std::pair<int, Rank> cases[] = {{0, Rank::Normal},     {99, Rank::Normal},    {100, Rank::Bronze},
                                          {499, Rank::Bronze},   {500, Rank::Silver},   {1499, Rank::Silver},
                                          {1500, Rank::Gold},    {2999, Rank::Gold},    {3000, Rank::Platinum},
                                          {6000, Rank::Diamond}, {9999, Rank::Diamond}, {10000, Rank::Master},
                                          {250000, Rank::Master}};
    for (auto [score, rank] : cases) EXPECT_EQ(KV_ProgressTree::CalculateMasteryLevel(score), rank) << score;
}

// 0 means the reward names no particular egg, which includes the mystery egg. Only the racial egg
// follows the dragon's type; the common egg is 1 and the mythic egg 6.
TEST(KV_ProgressTree, EggEachRewardGives) {
    struct Case {
        RewardType reward;
        DragonType dragon;
        int egg;
    };
    const Case cases[] = {
        {RewardType::Crowns, DragonType::Fairy, 0},      {RewardType::MisteryEgg, DragonType::Fairy, 0},
        {RewardType::RacialEgg, DragonType::Western, 7}, {RewardType::RacialEgg, DragonType::Fairy, 12},
        {RewardType::RacialEgg, DragonType::Cosmic, 13}, {RewardType::CommonEgg, DragonType::Cosmic, 1},
        {RewardType::MythicEgg, DragonType::Western, 6}};
    for (const auto& c : cases) EXPECT_EQ(KV_ProgressTree::EggIdFor(c.reward, c.dragon), c.egg) << ToString(c.reward);
}

// Crowns depend on the difficulty alone, while the objective comes from the quest's own list: Hard
// pays 15 and takes the third entry, 20.
TEST(KV_Quest, RewardsAndObjectivesByDifficulty) {
    KV_Quest quest;
    quest.objectivesByDifficulty = {3, 8, 20};
    const std::tuple<QuestDifficulty, int, int> cases[] = {
        {QuestDifficulty::Easy, 5, 3}, {QuestDifficulty::Medium, 10, 8}, {QuestDifficulty::Hard, 15, 20}};
    for (auto [difficulty, crowns, objective] : cases) {
        EXPECT_EQ(KV_Quest::GetRewardAmount(difficulty), crowns);
        EXPECT_EQ(quest.Objective(difficulty), objective);
    }
}

// The price is 250 times the id, so nest 3 costs 750 and nest 0 is free.
TEST(KV_Nest, UnlockPriceGrowsWithTheNest) {
    for (auto [id, price] : {std::pair{0, 0}, std::pair{1, 250}, std::pair{3, 750}, std::pair{9, 2250}}) {
        KV_Nest nest;
        nest.id = id;
        EXPECT_EQ(nest.UnlockPrice(), price);
    }
}
