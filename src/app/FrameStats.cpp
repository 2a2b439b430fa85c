/*
 * Sums frame times until the time between frames adds up to the period, then formats the means
 * into one line and starts again from zero.
 */
#include "app/FrameStats.h"

#include <cstdio>

std::optional<std::string> FrameStats::Add(double intervalSeconds, double workSeconds, double drawSeconds) {
    elapsed_ += intervalSeconds;
    work_ += workSeconds;
    draw_ += drawSeconds;
    ++frames_;
    // The second test keeps a period of zero or less from leading to a division by zero.
    if (elapsed_ < period_ || elapsed_ <= 0.0) return std::nullopt;
    char line[128];
    std::snprintf(line, sizeof line, "Frame stats: %.1f fps, frame %.2f ms, draw %.2f ms (%d frames)",
                  double(frames_) / elapsed_, work_ * 1000.0 / frames_, draw_ * 1000.0 / frames_, frames_);
    elapsed_ = work_ = draw_ = 0;
    frames_ = 0;
    return std::string(line);
}
