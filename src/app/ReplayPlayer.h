#pragma once
// Plays a recording (ReplayFile) back: before each frame it runs what reached the game in the gap
// (driver lines through the game's own driver, focus changes), sets the wall clock to the recorded
// reading and hands out the frame's recorded real seconds; as the frame begins, the recorded input
// events take the place of whatever was queued. The pilots and driver lines that queue input still
// run, so their input is compared with the recording: the first frame where they differ is where
// the replay left the recorded game.

#include <cstdint>
#include <optional>

#include "app/ReplayFile.h"

class Driver;

class ReplayPlayer {
public:
    explicit ReplayPlayer(Replay replay) : replay_(std::move(replay)) {}
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;
    ~ReplayPlayer();

    const Replay& replay() const { return replay_; }

    /// Sets the wall clock to the recording's start and takes over the input layer.
    void Start();
    /// Before each frame: runs the gap's actions through `driver` and sets the clock. Returns the
    /// frame's real seconds, or nothing when the recording has no frame left.
    std::optional<double> BeforeFrame(Driver& driver);
    /// After the last frame: runs what came after it.
    void Finish(Driver& driver);

    /// The first frame whose input the running game queued differently from the recording (0: none,
    /// or a recording made in a window, whose player's input is not there to compare).
    int divergedAt() const { return divergedAt_; }

private:
    void Run(const ReplayAction& action, Driver& driver);

    Replay replay_;
    size_t next_ = 0;  // index of the frame about to run
    int64_t clockMs_ = 0;
    int divergedAt_ = 0;
};
