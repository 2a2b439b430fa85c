#pragma once
// The program: command line, start-up, and the frame loop in a window, headless, or driven line
// by line on stdin.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Gamepads.h"
#include "platform/services/DesktopRewardedVideos.h"

struct AppOptions {
    bool headless = false;
    bool fixedStep = false;
    bool drive = false;
    bool autoplay = false;  // a built-in pilot flies the dragon
    int frames = -1;        // stop after this many frames; -1 = until quit
    std::optional<uint64_t> seed;
    std::filesystem::path dataDir;  // empty = the user's data folder
    std::filesystem::path screenshot;
    std::filesystem::path cloudDir;  // empty = "cloud/" in the data folder
    bool signedOut = false;
    DesktopVideoMode ads = DesktopVideoMode::Ready;  // how the rewarded videos behave
    /// Set: write the art gallery's contact sheets into this folder and exit.
    std::filesystem::path gallery;
    /// Set: start in this scene alone, without the game ("S_Demo": the engine demonstration).
    std::string scene;
    /// Set: only check the content folder (empty = the game's own) and exit.
    std::optional<std::filesystem::path> validateContent;
    /// Set: record the game into this file (ReplayFile).
    std::filesystem::path record;
    /// Set: play this recording back instead of taking input.
    std::filesystem::path replay;
    /// A recording cut short is played as far as it goes (else it is refused).
    bool replayPartial = false;
    bool stats = false;  // log the frame rate, frame time, draw time and memory every two seconds
};

class Driver;
class ReplayPlayer;
class ReplayRecorder;
class ReplayState;

class App {
public:
    explicit App(AppOptions options);
    ~App();
    /// Runs until quit; returns the process exit code.
    int Run();

    // Exit codes of a replay besides 0 (came out the same) and 1 (the game could not start).
    static constexpr int kReplayUnreadable = 3;  ///< not a recording, another format, malformed or cut short
    static constexpr int kReplayDiffered = 4;    ///< played to its end to another state than recorded

private:
    int RunGame();
    /// Reads the recording and lays its starting files into the data folder; 0 or an exit code.
    int PrepareReplay();
    /// Every driver command: the driven loop's, and a replay's for the driver lines it recorded.
    void RegisterCommands(Driver& driver);
    /// The hash and what the recording or replay came to; returns the exit code.
    int FinishRecordOrReplay(int code);
    int RunWindowOrHeadless();
    int RunDriven();
    /// Runs one frame; returns the real seconds since the frame before.
    double Frame();
    bool PumpEvents();

    /// One line naming the renderer and the window, drawing and canvas sizes.
    void LogDisplay() const;

    AppOptions options_;
    Gamepads gamepads_;
    std::unique_ptr<ReplayRecorder> recorder_;
    std::unique_ptr<ReplayPlayer> player_;
    std::unique_ptr<Driver> replayDriver_;
    std::unique_ptr<ReplayState> state_;
    std::filesystem::path scratchFolder_;  // a replay's own data folder, removed at the end
    bool quit_ = false;
    uint64_t lastTicks_ = 0;
    /// A scene was built this frame: the blocks the scene before it freed go back to the system
    /// once the frame is over.
    bool trimHeap_ = false;
};
