#pragma once
// Writes a recording (ReplayFile) while the game runs: the header at start, what reaches the game
// between frames as it comes, and one line per frame with the input events the frame took (from
// the window, the driver or the pilots alike), its real seconds and how far the wall clock moved,
// written as the frame takes its input.
// The wall clock is read once before each frame and held still through it, so the game and its
// replay see the same clock. Every line is flushed, so a game that stops on a fault leaves a
// recording up to its last frame.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/ReplayFile.h"
#include "platform/core/Result.h"

class ReplayRecorder {
public:
    ReplayRecorder() = default;
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;
    ~ReplayRecorder();

    /// The wall clock's reading now, to the millisecond (what a recording holds the clock at).
    static int64_t ClockNowMs();

    /// Opens `file` and writes `header`; from then on the input layer's events are recorded.
    Result Start(const std::filesystem::path& file, const ReplayHeader& header);
    bool recording() const { return out_.is_open(); }

    /// A driver line that is about to run (before the next frame).
    void NoteDriverLine(const std::string& line);
    /// The program went to the background or came back (before the next frame).
    void NoteBackground(bool background);
    /// Before each frame: reads the wall clock and holds it there; `realSeconds` is the frame's
    /// real time (recorded unless the step is fixed).
    void BeforeFrame(double realSeconds);
    /// After each frame: writes its line if the frame did not take input (it always does).
    void AfterFrame();
    /// Writes the end line; the recording is then closed.
    Result Finish(const std::string& hash);

private:
    void Write(const std::string& line);
    void WriteFrame();

    std::filesystem::path file_;
    std::ofstream out_;
    bool fixedStep_ = false;
    int64_t clockMs_ = 0;
    ReplayFrame frame_;
    bool frameWritten_ = true;
    bool failed_ = false;
};
