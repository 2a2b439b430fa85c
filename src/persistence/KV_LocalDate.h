#pragma once
// The save record's dates: local time (not UTC) written as "MM/dd/yyyy HH:mm:ss" (two-digit month
// and day, four-digit year, 24-hour clock), the same text on every machine whatever its locale.

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/WallClock.h"

class KV_LocalDate {
public:
    /// The years a save date may name. The wall clock counts nanoseconds since 1970 in 64 bits
    /// (about 1677 to 2262); the driver keeps the clock inside these years as well.
    static constexpr int kFirstYear = 1970;
    static constexpr int kLastYear = 2200;

    /// The local date and time of `when` in the save's pattern.
    static std::string Format(WallClock::TimePoint when);
    /// The same into `out` (which keeps its room: no allocation once it has held a date).
    static void Format(WallClock::TimePoint when, std::string& out);
    /// The moment a text in the save's pattern names (read as local time); none when the text is
    /// not exactly that pattern, names an impossible date or a year outside kFirstYear..kLastYear.
    static std::optional<WallClock::TimePoint> Parse(std::string_view text);
    /// Whole seconds from `since` to `now`, truncated toward zero; 0 when `since` does not parse or
    /// lies in the future, so an odd date never adds time and never takes any away.
    static long long ElapsedSeconds(std::string_view since, WallClock::TimePoint now);
};
