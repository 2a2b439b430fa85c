/*
 * Feeds FrameStats one frame at a time: four frames of 0.25 s fill the 1.0 s period, so the fourth
 * returns the line, with means such as (10+20+10+20)/4 = 15 ms.
 */
#include <gtest/gtest.h>

#include "app/FrameStats.h"

namespace {

TEST(FrameStatsTest, OneLinePerPeriodWithTheMeansOfItsFrames) {
    FrameStats stats(1.0);
    EXPECT_FALSE(stats.Add(0.25, 0.010, 0.004));
    EXPECT_FALSE(stats.Add(0.25, 0.020, 0.006));
    EXPECT_FALSE(stats.Add(0.25, 0.010, 0.004));
    const auto line = stats.Add(0.25, 0.020, 0.006);
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, "Frame stats: 4.0 fps, frame 15.00 ms, draw 5.00 ms (4 frames)");
    EXPECT_FALSE(stats.Add(0.5, 0.001, 0.001)) << "the next period starts empty";
    EXPECT_EQ(*stats.Add(0.5, 0.003, 0.001), "Frame stats: 2.0 fps, frame 2.00 ms, draw 1.00 ms (2 frames)");
}

}  // namespace
