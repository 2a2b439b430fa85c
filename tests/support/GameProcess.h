#pragma once
// The real game as a child process, headless and driven line by line (--drive), for tests that
// need what only a process has: being killed at any instant, running under its own limits, or
// exiting through the sanitizers' leak check. Commands can be sent without waiting for their
// answers, so the game keeps busy while the test chooses its moment.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class GameProcess {
public:
    struct Options {
        std::filesystem::path dataDir;
        /// Beyond --headless --fixed-step --drive --data-dir.
        std::vector<std::string> args;
        /// Where the game's stderr goes (the sanitizers report there); empty: dataDir/../stderr-<pid>.
        std::filesystem::path stderrFile;
        /// Runs in the child just before the program starts (only async-signal-safe calls).
        std::function<void()> inChild;
    };
    struct Exit {
        bool exited = false;  ///< false: ended by a signal
        bool hung = false;    ///< stopped answering, and was killed
        int code = -1;        ///< exit code, or the signal's number
        std::string stderrText;
        /// A sanitizer report or a runtime error in the game's stderr.
        bool SanitizerReport() const;
    };

    explicit GameProcess(Options options);
    /// Kills the game if it still runs.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    /// Writes one command line; false once the game no longer reads.
    bool Send(const nlohmann::json& command);
    /// How long an answer may take before the game counts as hung.
    static constexpr int kAnswerTimeoutMs = 60'000;

    /// The next answer line; nullopt once the game has closed its output or has hung.
    std::optional<nlohmann::json> Receive();
    /// Sends and waits for the answer; {"ok":false,"error":...} when none came.
    nlohmann::json Command(const nlohmann::json& command);
    /// Steps until the game state is `state` (false after `maxFrames`).
    bool StepUntilState(const std::string& state, int maxFrames);

    void Kill(int signal);
    /// Closes the game's input and waits for it to end (a driven game ends at the end of its input).
    Exit Wait();

    /// The game program under test (the build's own, with the build's sanitizers).
    static std::string Program();

private:
    Options options_;
    pid_t pid_ = -1;
    int toGame_ = -1, fromGame_ = -1;
    std::string buffered_;
    bool hung_ = false;
    std::optional<Exit> exit_;
};
