#include <gtest/gtest.h>

#include <array>
#include <set>

#include "platform/time/Random.h"

TEST(Random, IntegerRangeExcludesUpperEndFloatRangeIncludesBoth) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 2000; ++i) {
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
}

TEST(Random, SameSeedSameSequence) {
    Random::InitState(42);
    int a = Random::Range(0, 1000000);
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(Random, WeightedChoiceWalksTheWeights) {
    // Every draw in [0, sum] lands somewhere; zero weights after the first are never picked,
    // and a leading zero weight is picked only by a draw of 0.
    Random::InitState(1);
    std::array<int, 4> counts{};
    const std::array<int, 4> weights{0, 10, 0, 30};
    for (int i = 0; i < 41000; ++i) counts[size_t(Random::WeightedIndex(weights))]++;
    EXPECT_GT(counts[0], 0);
    EXPECT_LT(counts[0], 3000);
    EXPECT_EQ(counts[2], 0);
    EXPECT_NEAR(double(counts[3]) / counts[1], 3.0, 0.4);
    const std::array<int, 3> zeros{0, 0, 0};
    EXPECT_EQ(Random::WeightedIndex(zeros), 0) << "all-zero weights take the first entry";
    EXPECT_EQ(Random::WeightedIndex(std::span<const int>{}), -1);
}

TEST(Random, WeightedPickTakesTheFirstWeightAtLeastTheRemainingDraw) {
    struct Case {
        std::array<int, 6> weights;
        int64_t draw;
        int expected;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, 0, 0},  // all zero: the first
        {{0, 0, 5, 0, 0, 0}, 0, 0},  // a first weight of 0 still wins a draw of 0
        {{0, 0, 5, 0, 0, 0}, 1, 2},  {{0, 0, 5, 0, 0, 0}, 5, 2}, {{1, 2, 0, 0, 0, 3}, 1, 0},
        {{1, 2, 0, 0, 0, 3}, 2, 1},  {{1, 2, 0, 0, 0, 3}, 4, 5}, {{1, 2, 0, 0, 0, 3}, 6, 5},
        {{-4, 2, 0, 0, 0, 3}, 1, 1},  // a negative weight counts as 0, and takes nothing from the draw
        {{1, -9, 2, 0, 0, 0}, 3, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(Random::WeightedPick(c.weights, c.draw), c.expected) << "draw " << c.draw;
    const std::array<int, 3> weights{-5, 4, 6};
    const Random::WeightedRoll roll = Random::RollWeighted(weights);
    EXPECT_EQ(roll.total, 10) << "negative weights add nothing";
    EXPECT_EQ(roll.index, Random::WeightedPick(weights, roll.draw));
}

TEST(Random, ChanceAndRounding) {
    Random::InitState(3);
    for (int i = 0; i < 500; ++i) {
        EXPECT_TRUE(Random::Chance(99));
        EXPECT_FALSE(Random::Chance(-1));
    }
    struct Case {
        double v;
        int r;
    };
    for (Case c : {Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{0.49, 0}, Case{1.51, 2}})
        EXPECT_EQ(Random::RoundToInt(c.v), c.r) << c.v;
}

// Whether a sound plays can hang on the sound device's clock; its variant draws must leave the
// game's stream where it was, and still follow the seed.
TEST(Random, SoundDrawsLeaveTheGameStreamAlone) {
    auto gameDraws = [](int soundDrawsBetween) {
        Random::InitState(9);
        std::array<int, 8> out{};
        for (int& v : out) {
            for (int i = 0; i < soundDrawsBetween; ++i) Random::SoundRange(0, 4);
            v = Random::Range(0, 1000000);
        }
        return out;
    };
    EXPECT_EQ(gameDraws(0), gameDraws(3));
    auto soundDraws = [] {
        Random::InitState(9);
        std::array<int, 8> out{};
        for (int& v : out) v = Random::SoundRange(0, 1000000);
        return out;
    };
    EXPECT_EQ(soundDraws(), soundDraws());
    EXPECT_EQ(Random::SoundRange(3, 3), 3);
}
