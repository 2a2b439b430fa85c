/*
 * Pins down when a tween starts, moves, loops and completes, counted in frames of 0.1 s. The rule
 * behind the numbers is that the first frame after creation, or after the delay, reads the start
 * value and moves nothing. A one-second tween therefore lands on its 11th frame. Most tests drive
 * the fixture's value through Linear() and compare it after a chosen number of frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "TweenFixture.h"

namespace {

class TweenTiming : public TweenFixture {
protected:
    // A linear tween of `value` from 0 to 10 over 1 s.
    Tween Linear() {
        // No start value is passed: the getter supplies it when the tween starts, so a test may
        // still change value until then.
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f).SetEase(Ease::Linear);
    }
    float value = 0;
    int starts = 0, completes = 0;
};

TEST_F(TweenTiming, RunsFromTheFrameAfterItsCreationToItsDuration) {
    int updates = 0;
    Tween t = Linear().OnStart([&] { ++starts; }).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
    Frames(1);
    EXPECT_EQ(starts, 1) << "the first frame starts it without moving it";
    EXPECT_EQ(updates, 1);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Frames(4);
    EXPECT_NEAR(value, 4.0f, 1e-4f);
    Frames(5);
    EXPECT_NEAR(value, 9.0f, 1e-4f);
    EXPECT_EQ(completes, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    Frames(3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(starts, 1);
    // One update for the starting frame and ten for the moving ones; the three frames after the
    // end add none.
    EXPECT_EQ(updates, 11);
}

TEST_F(TweenTiming, DelayWaitsThenReadsTheStartValue) {
    value = 7;
    Tween t = Linear().SetDelay(0.5f).OnStart([&] { ++starts; });
    // The delay of 0.5 s takes five frames and the sixth starts the tween. Five more cover half
    // the way from 2 to 10, which is 6.
    Frames(3);
    value = 2;  // changed during the delay: the tween starts from here
    Frames(2);
    EXPECT_EQ(starts, 0);
    EXPECT_FLOAT_EQ(value, 2.0f);
    Frames(1);
    EXPECT_EQ(starts, 1);
    Frames(5);
    EXPECT_NEAR(value, 6.0f, 1e-4f);
    Frames(5);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTiming, FromIsShownAtOnceEvenDuringTheDelay) {
    value = 5;
    // From writes its value straight away, without waiting for a frame or for the delay to pass.
    Linear().SetDelay(1.0f).From(0.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(value, 0.0f);
    // One frame to start after the ten of delay, then five that move: 5.
    Frames(6);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
}

// At a loop boundary Restart already shows the next loop's start, so two loops read 5, 0, 5, 10,
// with 10 only at the very end. Yoyo turns around instead, so an even number of loops ends back at
// 0. Completion fires once, after the last loop, and not at all for endless tweens.
TEST_F(TweenTiming, LoopsRestartYoyoAndEndless) {
    struct Case {
        int loops;
        LoopType type;
        std::vector<float> everyHalfSecond;  // value after 5, 10, 15 ... frames
        bool activeAfter;
    };
    const Case cases[] = {
        {2, LoopType::Restart, {5, 0, 5, 10}, false},      {2, LoopType::Yoyo, {5, 10, 5, 0}, false},
        {3, LoopType::Yoyo, {5, 10, 5, 0, 5, 10}, false},  {-1, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 5, 0}, true},
        {-1, LoopType::Restart, {5, 0, 5, 0, 5, 0}, true},
    };
    for (const Case& c : cases) {
        value = 0;
        completes = 0;
        Tween t = Linear().SetLoops(c.loops, c.type).OnComplete([&] { ++completes; });
        // Uses up the starting frame, so that each sample falls on an exact half second.
        Frames(1);
        for (size_t i = 0; i < c.everyHalfSecond.size(); ++i) {
            Frames(5);
            EXPECT_NEAR(value, c.everyHalfSecond[i], 1e-3f) << c.loops << " loops, sample " << i;
        }
        EXPECT_EQ(t.IsActive(), c.activeAfter) << c.loops;
        EXPECT_EQ(completes, c.activeAfter ? 0 : 1) << c.loops;
        // An endless tween would otherwise go on writing value during the next case.
        t.Kill();
    }
}

TEST_F(TweenTiming, EndlessTweenCompletesAtTheEndOfItsCurrentLoop) {
    completes = 0;
    Tween t = Linear().SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    Frames(1 + 1000 + 5);  // 100 loops, then half of a forward one
    EXPECT_NEAR(value, 5.0f, 1e-2f);
    EXPECT_EQ(completes, 0);
    // After 100 loops the current one runs forward, so completing lands on 10; a backward loop
    // would end at 0.
    t.Complete();
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, RealTimeTweensPlayWhileTheGameIsPaused) {
    float game = 0, real = 0;
    Tween::Value(0.0f, 1.0f, 1.0f, [&](float v) { game = v; }).SetEase(Ease::Linear);
    Tween::Value(0.0f, 1.0f, 1.0f, [&](float v) { real = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    Frames(6);
    EXPECT_FLOAT_EQ(game, 0.0f);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
    // The game-time tween already had its starting frame while paused, so all six frames now move
    // it by 0.05 each, giving 0.3. The real-time one gets 0.6 s more on top of 0.5 and stops at 1.
    Time::SetTimeScale(0.5f);
    Frames(6);
    EXPECT_NEAR(game, 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(real, 1.0f);
}

// Creates a zero-length tween during Update and notes what LateUpdate sees in the same frame. The
// initial -1 sets a LateUpdate that never ran apart from one that saw 0.
class SetsInUpdate : public Component {
public:
    float value = 0, seenInLateUpdate = -1;
    void Update() override {
        if (Time::frameCount() == 2) Tween::Value(0.0f, 3.0f, 0.0f, [this](float v) { value = v; });
    }
    void LateUpdate() override { seenInLateUpdate = value; }
};

// Tweens are stepped between Update and LateUpdate, and one without duration does not spend a
// frame on starting: it lands at once on 3.
TEST_F(TweenTiming, ZeroDurationLandsInTheSameFramesTweenPhase) {
    auto& c = GameObject::Create("Host").AddComponent<SetsInUpdate>();
    Frames(2);
    EXPECT_FLOAT_EQ(c.seenInLateUpdate, 3.0f);
}

// The setter is called only when the rounded number changes. From 0 to 3 the steps 0.6, 0.9 and
// 1.2 all round to 1, which is reported once, and from 4 to 4 there is a single call.
TEST_F(TweenTiming, CounterGivesEachWholeNumberOnceAndLandsOnTheEnd) {
    struct Case {
        int from, to;
        std::vector<int> seen;
    };
    const Case cases[] = {
        {0, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {10, 0, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {0, 3, {0, 1, 2, 3}},  // 1.5 at mid-time rounds to the even 2
        {4, 4, {4}},
    };
    for (const Case& c : cases) {
        std::vector<int> seen;
        Tween::Counter(c.from, c.to, 1.0f, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear);
        Frames(15);
        EXPECT_EQ(seen, c.seen) << c.from << " to " << c.to;
    }
    std::vector<int> seen;
    Tween t = Tween::Counter(0, 250, 2.0f, [&](int v) { seen.push_back(v); });
    Frames(3);
    t.Complete();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 250);
    // Numbers skipped between frames are not filled in: three frames give at most three calls, and
    // Complete adds one for 250.
    EXPECT_LT(seen.size(), 5u);
}

}  // namespace
