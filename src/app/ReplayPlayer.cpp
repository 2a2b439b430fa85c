/*
 * Plays a Replay back by freezing the wall clock at recorded times and swapping each frame's input
 * for the recorded events. Start comes first, then BeforeFrame ahead of every frame until it
 * returns nothing, then Finish for the trailing actions.
 */
#include "app/ReplayPlayer.h"

#include <chrono>

#include "platform/core/Runtime.h"
#include "platform/driver/Driver.h"
#include "platform/time/Time.h"
#include "platform/time/WallClock.h"

// The hook captures `this`, so it must not outlive the player.
ReplayPlayer::~ReplayPlayer() { Input::SetFrameEventsHook(nullptr); }

void ReplayPlayer::Start() {
    clockMs_ = replay_.header.clockMs;
    WallClock::FreezeAt(WallClock::TimePoint(std::chrono::milliseconds(clockMs_)));
    Input::SetFrameEventsHook([this](std::vector<Input::Event>& events) {
        // The frame being taken is the one BeforeFrame last handed out.
        if (next_ == 0 || next_ > replay_.frames.size()) return;
        // BeforeFrame has already advanced next_, so when it is 1 the frame being taken is
        // frames[0].
        const std::vector<Input::Event>& recorded = replay_.frames[next_ - 1].input;
        // A player's input from a window comes only from the recording: nothing to compare it with.
        if (divergedAt_ == 0 && !replay_.header.window && events != recorded) divergedAt_ = Time::frameCount();
        events = recorded;
    });
}

std::optional<double> ReplayPlayer::BeforeFrame(Driver& driver) {
    if (next_ >= replay_.frames.size()) return std::nullopt;
    const ReplayFrame& frame = replay_.frames[next_];
    // Actions run before the clock moves, so they still see the previous frame's time.
    for (const ReplayAction& action : frame.before) Run(action, driver);
    clockMs_ += frame.clockStepMs;
    WallClock::FreezeAt(WallClock::TimePoint(std::chrono::milliseconds(clockMs_)));
    ++next_;
    return frame.dt.value_or(Time::kFixedStep);
}

void ReplayPlayer::Finish(Driver& driver) {
    for (const ReplayAction& action : replay_.after) Run(action, driver);
}

void ReplayPlayer::Run(const ReplayAction& action, Driver& driver) {
    if (action.driveLine.empty())
        Runtime::Current().SetApplicationPaused(action.background);
    else
        driver.Execute(action.driveLine);
}
