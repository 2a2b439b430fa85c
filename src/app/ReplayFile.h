#pragma once
// A recorded game as JSON lines: what it started from and everything that reached it, frame by
// frame, so that it can be played again and come out the same.
//
//   {"replay":1,"game":"1.2.0","seed":7,"fixedStep":true,"autoplay":true,"ads":"ready",
//    "signedOut":false,"window":false,"clock":1766620800000,"files":{"preferences.json":"<base64>"}}
//   {"f":1,"drive":"{\"cmd\":\"pref\",...}"}      a driver line run before frame 1
//   {"f":1,"background":true}                    the window lost focus before frame 1
//   {"f":1,"clock":16,"dt":0.0166,"input":[["down",540,960],["keydown",32],...]}   frame 1
//   ...
//   {"end":3600,"hash":"9f0c..."}                the last frame and the state hash at the end
//
// Every frame has its line, in order; "clock" is how far the wall clock moved since the frame
// before (milliseconds), "dt" the frame's real seconds (only without a fixed step), "input" the
// events the frame took: ["down"|"move"|"up", x, y] in canvas pixels, ["wheel", steps],
// ["keydown"|"keyup", SDL keycode], ["pad", SDL game controller button].

#include <cstdint>
#include <filesystem>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/input/Input.h"

/// What a recording started from and the options that change how the game plays.
struct ReplayHeader {
    /// The format this build writes and reads; a file of another format is refused.
    static constexpr int kFormat = 1;
    std::string gameVersion;
    uint64_t seed = 0;
    bool fixedStep = false;
    bool autoplay = false;
    std::string ads = "ready";
    bool signedOut = false;
    /// Played in a window, where the player's own input came in besides the game's.
    bool window = false;
    /// The wall clock when the game started, milliseconds since 1970.
    int64_t clockMs = 0;
    /// The data folder's files at start: path inside the folder ('/'-separated) to their bytes.
    std::map<std::string, std::string> files;
};

/// Something that reached the game between two frames.
struct ReplayAction {
    /// A driver line (empty for a focus change).
    std::string driveLine;
    /// For a focus change: the program went to the background (true) or came back.
    bool background = false;
};

struct ReplayFrame {
    /// What happened in the gap before the frame, in order.
    std::vector<ReplayAction> before;
    /// Milliseconds the wall clock moved since the previous frame.
    int64_t clockStepMs = 0;
    /// The frame's real seconds; recorded only without a fixed step.
    std::optional<double> dt;
    /// The input events the frame took.
    std::vector<Input::Event> input;
};

struct Replay {
    ReplayHeader header;
    /// frames[i] is frame i + 1.
    std::vector<ReplayFrame> frames;
    /// What happened after the last frame.
    std::vector<ReplayAction> after;
    /// The state hash the recording ended with.
    std::string hash;
    /// False for a recording cut short (read as partial): it has no end line and no hash.
    bool ended = false;
};

class ReplayFile {
public:
    /// Reads and checks a whole recording; the error names the file's line and what is wrong
    /// (not a recording, another format, a malformed or missing line, a truncated end). With
    /// `partial`, a recording cut short (a game that stopped on a fault) is read up to its last
    /// whole line instead.
    static ResultOf<Replay> Read(const std::filesystem::path& file, bool partial = false);
    static ResultOf<Replay> Parse(std::istream& in, bool partial = false);

    // Lines as written (without the newline).
    static std::string HeaderLine(const ReplayHeader& header);
    static std::string ActionLine(int frame, const ReplayAction& action);
    static std::string FrameLine(int frame, const ReplayFrame& frame_);
    static std::string EndLine(int lastFrame, const std::string& hash);
};
