#pragma once
// The frame-time figures of a windowed session (--stats): every period, one log line with the
// frames per second, the mean time a frame took the program (its wait for the frame rate left
// out) and the mean time of drawing it (the renderer's pass, present included).

#include <optional>
#include <string>

class FrameStats {
public:
    explicit FrameStats(double periodSeconds = 2.0) : period_(periodSeconds) {}

    /// One frame: seconds since the frame before, seconds of its own work, seconds of its drawing.
    /// Returns the line once a period has been gathered, then starts the next period.
    std::optional<std::string> Add(double intervalSeconds, double workSeconds, double drawSeconds);

private:
    double period_;
    double elapsed_ = 0, work_ = 0, draw_ = 0;
    int frames_ = 0;
};
