/*
 * Turns the adjustable clock's reading into local time fields and text.
 */
#include "platform/time/WallClock.h"

std::tm WallClock::LocalNow() {
    std::time_t t = std::chrono::system_clock::to_time_t(Now());
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::string WallClock::Format(const char* strftimeFormat) {
    std::string out;
    FormatInto(out, strftimeFormat);
    return out;
}

void WallClock::FormatInto(std::string& out, const char* strftimeFormat) {
    std::tm tm = LocalNow();
    char buf[128];
    // strftime returns 0 when the text and its terminator exceed 128 bytes, which leaves out
    // empty.
    size_t n = std::strftime(buf, sizeof buf, strftimeFormat, &tm);
    out.assign(buf, n);
}
