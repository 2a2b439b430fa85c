/*
 * Every turn of the game passes through here twice. BeforeFrame measures how far the clock moved
 * since the previous reading and freezes it; then the input layer's hook puts the events into the
 * same pending frame and writes it out. AfterFrame steps in only when that hook did not fire.
 * Start has to come first, since Write drops lines while no file is open.
 */
#include "app/ReplayRecorder.h"

#include <chrono>

#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/time/WallClock.h"

ReplayRecorder::~ReplayRecorder() {
    // The hook captures this object, so it must be gone before the members are. After Finish the
    // file is closed and nothing is left to undo.
    if (out_.is_open()) Input::SetFrameEventsHook(nullptr);
}

int64_t ReplayRecorder::ClockNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Result ReplayRecorder::Start(const std::filesystem::path& file, const ReplayHeader& header) {
    file_ = file;
    out_.open(file, std::ios::binary | std::ios::trunc);
    if (!out_) return Result::Failure("cannot write the recording " + file.string());
    fixedStep_ = header.fixedStep;
    // The header's reading is the base of the first step: 5000 here and 5016 at the first frame
    // give a clockStepMs of 16.
    clockMs_ = header.clockMs;
    WallClock::FreezeAt(WallClock::TimePoint(std::chrono::milliseconds(clockMs_)));
    Write(ReplayFile::HeaderLine(header));
    // The frame's line is written as soon as its input is known, before the frame runs: a game
    // that stops on a fault in a frame leaves that frame's input in the recording.
    Input::SetFrameEventsHook([this](std::vector<Input::Event>& events) {
        frame_.input = events;
        WriteFrame();
    });
    Log("Recording to " + file.string());
    return Result::Success();
}

void ReplayRecorder::NoteDriverLine(const std::string& line) {
    // The count plus one files the line under the coming frame: noted after frame 41, it carries
    // 42.
    Write(ReplayFile::ActionLine(Time::frameCount() + 1, ReplayAction{line, false}));
}

void ReplayRecorder::NoteBackground(bool background) {
    Write(ReplayFile::ActionLine(Time::frameCount() + 1, ReplayAction{{}, background}));
}

void ReplayRecorder::BeforeFrame(double realSeconds) {
    const int64_t now = ClockNowMs();
    frame_.clockStepMs = now - clockMs_;
    clockMs_ = now;
    WallClock::FreezeAt(WallClock::TimePoint(std::chrono::milliseconds(clockMs_)));
    if (!fixedStep_) frame_.dt = realSeconds;
    frame_.input.clear();
    frameWritten_ = false;
}

void ReplayRecorder::AfterFrame() {
    if (!frameWritten_) WriteFrame();
}

void ReplayRecorder::WriteFrame() {
    Write(ReplayFile::FrameLine(Time::frameCount(), frame_));
    frameWritten_ = true;
}

Result ReplayRecorder::Finish(const std::string& hash) {
    if (!out_.is_open()) return Result::Failure("no recording is open");
    Write(ReplayFile::EndLine(Time::frameCount(), hash));
    Input::SetFrameEventsHook(nullptr);
    out_.close();
    if (failed_) return Result::Failure("the recording " + file_.string() + " could not be written whole");
    return Result::Success();
}

void ReplayRecorder::Write(const std::string& line) {
    // One failed write ends all later ones, so no line can follow a gap; Finish then reports the
    // failure.
    if (failed_ || !out_.is_open()) return;
    out_ << line << '\n';
    if (!out_.flush()) {
        failed_ = true;
        Log("Recording: cannot write " + file_.string() + "; the recording stops here", LogLevel::Error);
    }
}
