/*
 * Advances the shared frame clocks once per call.
 */
#include "platform/time/Time.h"

#include <algorithm>

void Time::BeginFrame(double realSeconds) {
    // A 2 s stall counts as 0.1 s; at scale 0.5 it adds 0.05 s of game time.
    double real = fixedStep_ ? kFixedStep : std::clamp(realSeconds, 0.0, kMaxRealDelta);
    unscaledDelta_ = real;
    delta_ = real * timeScale_;
    unscaledTime_ += real;
    time_ += delta_;
    ++frameCount_;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = time_ = unscaledTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
    fixedStep_ = false;
}
