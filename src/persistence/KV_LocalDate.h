#pragma once
// The save record's dates: local time (not UTC) written as "MM/dd/yyyy HH:mm:ss" (two-digit month
// and day, four-digit year, 24-hour clock), the same text on every machine whatever its locale.

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/WallClock.h"

class KV_LocalDate {
public:
    /// The local date and time of `when` in the save's pattern.
    static std::string Format(WallClock::TimePoint when);
    /// The moment a text in the save's pattern names (read as local time); none when the text is
    /// not exactly that pattern or names an impossible date.
    static std::optional<WallClock::TimePoint> Parse(std::string_view text);
    /// Whole seconds from `since` to `now`, truncated toward zero; 0 when `since` does not parse or
    /// lies in the future, so an odd date never adds time and never takes any away.
    static long long ElapsedSeconds(std::string_view since, WallClock::TimePoint now);
};
