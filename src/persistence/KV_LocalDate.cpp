/*
 * Turns moments into local date text and back, and measures the time since such a text. Parse
 * checks the layout first, then the digits, then the ranges, and only then asks mktime for the
 * moment; ElapsedSeconds builds on it and treats a failed parse as no time passed.
 */
#include "persistence/KV_LocalDate.h"

#include <chrono>
#include <ctime>

namespace {

// Does no bounds check of its own: Parse has made sure of 19 characters before it calls this.
bool Digits(std::string_view s, size_t at, size_t count, int& out) {
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month must be 1 to 12, as it indexes the table; Parse tests it earlier in the same
    // condition.
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

std::string KV_LocalDate::Format(WallClock::TimePoint when) {
    std::string out;
    Format(when, out);
    return out;
}

void KV_LocalDate::Format(WallClock::TimePoint when, std::string& out) {
    std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    size_t n = std::strftime(buf, sizeof buf, "%m/%d/%Y %H:%M:%S", &tm);
    out.assign(buf, n);
}

std::optional<WallClock::TimePoint> KV_LocalDate::Parse(std::string_view s) {
    // MM/dd/yyyy HH:mm:ss
    if (s.size() != 19 || s[2] != '/' || s[5] != '/' || s[10] != ' ' || s[13] != ':' || s[16] != ':')
        return std::nullopt;
    int month, day, year, hour, minute, second;
    if (!Digits(s, 0, 2, month) || !Digits(s, 3, 2, day) || !Digits(s, 6, 4, year) || !Digits(s, 11, 2, hour) ||
        !Digits(s, 14, 2, minute) || !Digits(s, 17, 2, second))
        return std::nullopt;
    if (month < 1 || month > 12 || year < kFirstYear || year > kLastYear || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;  // let the time zone rules say whether summer time applied then
    std::time_t t = std::mktime(&tm);
    // mktime returns -1 for failure, but also for one second before the epoch. East of UTC that
    // second can fall in 1970, such as 00:59:59 on 1 January at UTC+1, so that year is let
    // through.
    if (t == std::time_t(-1) && year != 1970) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

long long KV_LocalDate::ElapsedSeconds(std::string_view since, WallClock::TimePoint now) {
    auto then = Parse(since);
    if (!then || *then > now) return 0;
    return std::chrono::duration_cast<std::chrono::seconds>(now - *then).count();
}
