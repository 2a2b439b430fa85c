#pragma once
// The one wall clock of the game (local date and time). Everything that reads the date goes
// through it, so the driver and tests can move it forward.

#include <chrono>
#include <ctime>
#include <string>

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now() { return (frozen_ ? frozenAt_ : std::chrono::system_clock::now()) + offset_; }
    /// Broken-down local time of Now().
    static std::tm LocalNow();
    /// Local time formatted with strftime, e.g. "%Y%m%d-%H%M%S".
    static std::string Format(const char* strftimeFormat);
    /// The same into `out`, which keeps its room (nothing is allocated once it is large enough).
    static void FormatInto(std::string& out, const char* strftimeFormat);
    /// Moves the clock forward (or back, for tests) by `seconds`.
    static void Advance(double seconds) {
        offset_ +=
            std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    }
    /// Stops the clock at the start of the current second (it still moves with Advance), so a
    /// test that compares timers or dates stored to the second is not flaky across a second
    /// boundary. Reset starts it again.
    static void Freeze() { FreezeAt(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())); }
    /// Stops the clock at `at` (it still moves with Advance): a recording holds the clock still
    /// through each frame at the reading taken before it, and a replay sets the recorded readings.
    static void FreezeAt(TimePoint at) {
        frozenAt_ = at;
        frozen_ = true;
    }
    static void Reset() {
        offset_ = {};
        frozen_ = false;
    }

private:
    static inline std::chrono::system_clock::duration offset_{};
    static inline TimePoint frozenAt_{};
    static inline bool frozen_ = false;
};
