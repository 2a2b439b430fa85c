/*
 * Tests coroutines and scheduled calls that belong to a component, together with the clock they
 * run on. A routine runs at once up to its first wait, and the runtime's frames then resume it
 * until it ends, is stopped or loses its owner. The fixture uses a fixed step of 1/60 s, so frame
 * counts translate directly into seconds. Most checks compare a log or a counter after a known
 * number of frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/time/Routine.h"
#include "platform/time/Time.h"

namespace {

class Host : public Component {};

class RoutineTest : public ::testing::Test {
protected:
    // With the fixed step on, the 0 passed to Frame does not matter and each frame still advances
    // the clock by 1/60 s.
    RoutineTest() { Time::SetFixedStep(true); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(0);
    }
    // Members are initialized in declaration order, so the runtime exists before the host object
    // is created.
    Runtime rt;
    Host& host = GameObject::Create("Host").AddComponent<Host>();
    std::vector<std::string> log;
};

// The routine keeps a reference to the log across its wait, so the log must outlive it. The
// fixture's member does.
Routine Waits(std::vector<std::string>& log, bool real) {
    log.push_back("start");
    if (real)
        co_await WaitForSecondsRealtime(0.5);
    else
        co_await WaitForSeconds(0.5);
    log.push_back("after");
}

TEST_F(RoutineTest, GameTimeWaitFreezesWhilePausedRealTimeDoesNot) {
    struct Case {
        bool real;
        bool expectDone;
    };
    for (Case c : {Case{false, false}, Case{true, true}}) {
        log.clear();
        host.StartCoroutine(Waits(log, c.real));
        EXPECT_EQ(log, (std::vector<std::string>{"start"})) << "runs at once up to its first wait";
        // With scale 0 game time stands still, so only the real-time wait of 0.5 s can end during
        // the next 40 frames.
        Time::SetTimeScale(0);
        Frames(40);  // 0.67 s of real time
        EXPECT_EQ(log.size() == 2, c.expectDone) << (c.real ? "real" : "game");
        Time::SetTimeScale(1);
        // Another 0.67 s at normal speed lets the game-time wait finish, so both cases end with
        // two entries.
        Frames(40);
        EXPECT_EQ(log.size(), 2u);
    }
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner-start");
    co_await NextFrame();
    log.push_back("inner-end");
}

Routine Outer(std::vector<std::string>& log) {
    co_await Inner(log);
    log.push_back("outer-end");
    co_await EndOfFrame();
    log.push_back("eof");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
    host.StartCoroutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"inner-start"}));
    Frames(1);
    // One frame is enough for all of it: the inner routine resumes and ends, the outer one
    // continues in the same frame, and its end-of-frame wait is also met before the frame is over.
    EXPECT_EQ(log, (std::vector<std::string>{"inner-start", "inner-end", "outer-end", "eof"}));
    EXPECT_EQ(rt.RunningRoutineCount(), 0u);
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, StopsWhenOwnerIsDisabledOrDestroyed) {
    int ticks = 0;
    host.StartCoroutine(Forever(ticks));
    Frames(3);
    // One tick comes from starting the routine and three from the frames.
    EXPECT_EQ(ticks, 4);
    host.gameObject().SetActive(false);
    Frames(3);
    EXPECT_EQ(ticks, 4);
    host.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(ticks, 4) << "reactivation does not restart a stopped routine";
    host.StartCoroutine(Forever(ticks));
    Object::Destroy(&host.gameObject());
    Frames(2);
    // The new routine ticked once when it started, and destroying its owner keeps it from ticking
    // again.
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(rt.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, StopAllFromInsideTheRoutineIsSafe) {
    // The routine takes the host and counter as parameters, which live in the coroutine's own
    // frame. Captures of a lambda would instead depend on the lambda object staying alive.
    struct Self {
        static Routine Run(Host& h, int& n) {
            ++n;
            // Stops the very routine that is executing. It carries on to its next wait but is
            // never resumed, so the second increment is not reached and n stays 1.
            h.StopAllCoroutines();
            co_await NextFrame();
            ++n;
        }
    };
    int n = 0;
    host.StartCoroutine(Self::Run(host, n));
    Frames(3);
    EXPECT_EQ(n, 1);
}

TEST_F(RoutineTest, InvokesFireOnGameTimeAndCancelByName) {
    int once = 0, repeats = 0, cancelled = 0;
    host.Invoke("Once", 0.5f, [&] { ++once; });
    host.InvokeRepeating("Tick", 0.0f, 0.25f, [&] { ++repeats; });
    host.Invoke("Never", 0.1f, [&] { ++cancelled; });
    EXPECT_TRUE(host.IsInvoking("Never"));
    host.CancelInvoke("Never");
    EXPECT_FALSE(host.IsInvoking("Never"));
    EXPECT_TRUE(host.IsInvoking());
    Frames(60);  // 1 s
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeats, 5);  // at 0, 0.25, 0.5, 0.75, 1.0
    EXPECT_EQ(cancelled, 0);
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(repeats, 5) << "scheduled calls run on game time";
    Time::SetTimeScale(1);
    // Without a name this cancels everything the host still has scheduled, here the repeating
    // call.
    host.CancelInvoke();
    Frames(30);
    EXPECT_EQ(repeats, 5);
    EXPECT_FALSE(host.IsInvoking());
}

TEST_F(RoutineTest, InvokesDropWithTheirOwner) {
    int fired = 0;
    host.Invoke("Later", 0.2f, [&] { ++fired; });
    Object::Destroy(&host.gameObject());
    Frames(30);
    EXPECT_EQ(fired, 0);
}

Routine LogsEachFrame(std::vector<std::string>& log, int index) {
    for (int frame = 0; frame < 2; ++frame) {
        co_await NextFrame();
        log.push_back(std::to_string(index));
    }
}

TEST_F(RoutineTest, ManyRoutinesRunInTheOrderTheyStarted) {
    // More than the runtime keeps room for, with room made part-way: the order never changes.
    std::vector<std::string> expected;
    for (int i = 0; i < 150; ++i) {
        // Asks for more room while 40 routines are already waiting, so making room must not lose
        // or reorder them.
        if (i == 40) rt.ReserveRoutines(400);
        host.StartCoroutine(LogsEachFrame(log, i));
        expected.push_back(std::to_string(i));
    }
    Frames(1);
    EXPECT_EQ(log, expected);
    log.clear();
    Frames(1);
    EXPECT_EQ(log, expected);
    Frames(1);
    EXPECT_EQ(rt.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, InvokesChangedFromInsideACallKeepTheirOrder) {
    // A repeating call that cancels itself by name, and one that cancels a batch and schedules a
    // bigger one (more than the schedule has room for): the rest fire once each, in order.
    constexpr int kBatch = 1200;  // more than the schedule has room for at first
    std::vector<int> fired;
    int selfCancelling = 0;
    host.InvokeRepeating("Self", 0.0f, 0.1f, [&] {
        // Cancels the repeating call while it is running for the second time, so the counter must
        // stop at 2.
        if (++selfCancelling == 2) host.CancelInvoke("Self");
    });
    // Due at 1 s but cancelled at about 0.05 s by the call below. If any survived, the size check
    // would find more than kBatch entries.
    for (int i = 0; i < 100; ++i) host.Invoke("Batch", 1.0f, [&fired, i] { fired.push_back(-i); });
    host.Invoke("Grow", 0.05f, [&] {
        host.CancelInvoke("Batch");
        // The calls are 0.0002 s apart, so roughly 83 fall due within one frame and must still
        // fire by due time. The last is due about 0.74 s after this runs, well inside the 120
        // frames, which make 2 s.
        for (int i = 0; i < kBatch; ++i)
            host.Invoke("Batch", 0.5f + 0.0002f * float(i), [&fired, i] { fired.push_back(i); });
    });
    EXPECT_FALSE(host.IsInvoking("Unknown"));
    host.CancelInvoke("Unknown");  // a name never used cancels nothing
    Frames(120);
    EXPECT_EQ(selfCancelling, 2);
    ASSERT_EQ(fired.size(), size_t(kBatch));
    for (int i = 0; i < kBatch; ++i) EXPECT_EQ(fired[size_t(i)], i);
    EXPECT_FALSE(host.IsInvoking());
}

TEST(TimeTest, RealDeltaIsCappedAndScaled) {
    // The clock is static state shared between tests, so it is reset before and after use.
    Time::Reset();
    Time::SetTimeScale(0.5f);
    Time::BeginFrame(1.0);
    // A frame of 1.0 s is cut to 0.1 s, and the scale of 0.5 then gives a game delta of 0.05 s.
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    Time::SetFixedStep(true);
    Time::BeginFrame(0.5);
    // In fixed-step mode the 0.5 s passed in is ignored in favour of 1/60 s.
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), float(1.0 / 60.0));
    Time::Reset();
}

}  // namespace
