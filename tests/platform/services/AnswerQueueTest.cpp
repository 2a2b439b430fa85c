/*
 * Callbacks wait in the queue for a number of Pump calls, each standing for one frame, and those
 * due together run in the order they were posted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/AnswerQueue.h"

namespace {

TEST(AnswerQueue, AnswersComeAfterTheirFramesInPostOrder) {
    AnswerQueue q;
    std::vector<std::string> got;
    q.Post(2, [&] { got.push_back("two-a"); });
    q.Post(1, [&] { got.push_back("one"); });
    q.Post(2, [&] { got.push_back("two-b"); });
    // A delay of 0 does not run the callback inside Post; it comes with the next Pump, just like a
    // delay of 1.
    q.Post(0, [&] { got.push_back("zero means next"); });
    q.Pump();
    EXPECT_EQ(got, (std::vector<std::string>{"one", "zero means next"}));
    q.Pump();
    EXPECT_EQ(got.size(), 4u);
    EXPECT_EQ(got[2], "two-a");
    EXPECT_EQ(got[3], "two-b");
}

TEST(AnswerQueue, AnAnswerPostedByAnAnswerWaitsForALaterFrame) {
    AnswerQueue q;
    int inner = 0;
    q.Post(1, [&] { q.Post(1, [&] { ++inner; }); });
    q.Pump();
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(q.Pending(), 1u);
    q.Pump();
    EXPECT_EQ(inner, 1);
}

}  // namespace
