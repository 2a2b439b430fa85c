#pragma once
// The program: command line, start-up, and the frame loop in a window, headless, or driven line
// by line on stdin.

#include <cstdint>
#include <filesystem>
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
    bool stats = false;  // log the frame rate, frame time and draw time every two seconds
};

class App {
public:
    explicit App(AppOptions options) : options_(std::move(options)) {}
    /// Runs until quit; returns the process exit code.
    int Run();

private:
    int RunWindowOrHeadless();
    int RunDriven();
    /// Runs one frame; returns the real seconds since the frame before.
    double Frame();
    bool PumpEvents();

    /// One line naming the renderer and the window, drawing and canvas sizes.
    void LogDisplay() const;

    AppOptions options_;
    Gamepads gamepads_;
    bool quit_ = false;
    uint64_t lastTicks_ = 0;
};
