#include <gtest/gtest.h>

#include "powerups/KV_PowerUp.h"

TEST(KV_PowerUp, StrengthScalesEffectsBetweenWeakestAndStrongest) {
    // The giant mushroom grows the dragon to 0.6 x L(1, 2): 0.6 at power 0, 1.2 at power 10.
    const std::pair<int, float> cases[] = {{0, 0.6f}, {5, 0.9f}, {10, 1.2f}, {15, 1.2f}, {-2, 0.6f}};
    for (auto [power, scale] : cases) {
        KV_PowerUp mushroom;
        mushroom.power = power;
        EXPECT_FLOAT_EQ(0.6f * mushroom.ScaleByPower(1, 2), scale) << "power " << power;
    }
}
