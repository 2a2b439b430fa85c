/*
 * Runs the game as a forked child with a pipe to its stdin, a pipe from its stdout and its stderr
 * in a file. Commands go out as one JSON line each, and answers are cut from a buffer at the line
 * breaks. A silent game is marked as hung, after which no more output is read and Wait() kills it.
 * Wait() reaps the child and keeps the result, which also tells Kill() and the destructor that the
 * process is gone.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

#include "support/TestFolder.h"

extern char** environ;

namespace {

// A pipe may take only part of the text, so the loop goes on from the first unwritten byte; an
// interrupted write is tried again.
bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        left -= size_t(n);
    }
    return true;
}

}  // namespace

std::string GameProcess::Program() { return KORVALEN_BINARY; }

bool GameProcess::Exit::SanitizerReport() const {
    for (const char* mark :
         {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehaviorSanitizer"})
        if (stderrText.find(mark) != std::string::npos) return true;
    return false;
}

GameProcess::GameProcess(Options options) : options_(std::move(options)) {
    // A game killed by the test must not take the test with it on the next write.
    std::signal(SIGPIPE, SIG_IGN);
    // The default lies beside the data folder, not in it: /tmp/run gives /tmp/run.stderr.
    if (options_.stderrFile.empty())
        options_.stderrFile = options_.dataDir.parent_path() / (options_.dataDir.filename().string() + ".stderr");

    std::vector<std::string> args = {Program(), "--headless", "--fixed-step",
                                     "--drive", "--data-dir", options_.dataDir.string()};
    args.insert(args.end(), options_.args.begin(), options_.args.end());
    // These pointers lead into the strings of `args`, which must not change from here until the
    // exec.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The environment is built before the fork: the child may only make async-signal-safe calls.
    std::vector<std::string> env = {"ALSOFT_DRIVERS=null", "SDL_AUDIODRIVER=dummy",
                                    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0",
                                    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"};
    // The four variables set above are left out of the inherited ones, so each appears once and
    // the test's value holds.
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "ALSOFT_DRIVERS" && name != "SDL_AUDIODRIVER" && name != "ASAN_OPTIONS" && name != "UBSAN_OPTIONS")
            env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    // Close-on-exec keeps the pipes' own descriptors out of the game, while the copies made by
    // dup2 stay open. If the game kept a write end of its own input, it would never see that input
    // end.
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0) return;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    const std::string errPath = options_.stderrFile.string();
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) ::dup2(err, STDERR_FILENO);
        if (options_.inChild) options_.inChild();
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    toGame_ = in[1];
    fromGame_ = out[0];
    if (pid_ < 0) {
        ::close(toGame_);
        ::close(fromGame_);
        toGame_ = fromGame_ = -1;
    }
}

GameProcess::~GameProcess() {
    if (pid_ > 0 && !exit_) {
        Kill(SIGKILL);
        Wait();
    }
    if (toGame_ >= 0) ::close(toGame_);
    if (fromGame_ >= 0) ::close(fromGame_);
}

bool GameProcess::Send(const nlohmann::json& command) {
    return toGame_ >= 0 && WriteAll(toGame_, command.dump() + "\n");
}

std::optional<nlohmann::json> GameProcess::Receive() {
    for (;;) {
        // Lines already buffered are handed out before the pipe is looked at, so answers that
        // arrived before a hang or an exit are not lost.
        if (size_t end = buffered_.find('\n'); end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            nlohmann::json answer = nlohmann::json::parse(line, nullptr, false);
            if (answer.is_discarded()) answer = {{"ok", false}, {"error", "not JSON: " + line}};
            return answer;
        }
        if (fromGame_ < 0 || hung_) return std::nullopt;
        pollfd ready{fromGame_, POLLIN, 0};
        const int polled = ::poll(&ready, 1, kAnswerTimeoutMs);
        if (polled < 0 && errno == EINTR) continue;
        if (polled == 0) {
            hung_ = true;
            return std::nullopt;
        }
        char chunk[65536];
        ssize_t n = ::read(fromGame_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        // At the end of the output an unfinished last line stays in the buffer and is not returned
        // as an answer.
        if (n <= 0) return std::nullopt;
        buffered_.append(chunk, size_t(n));
    }
}

// Takes the next answer in order, so answers to earlier Send() calls must be received first or
// they are mistaken for this one.
nlohmann::json GameProcess::Command(const nlohmann::json& command) {
    if (!Send(command)) return {{"ok", false}, {"error", "the game does not read"}};
    std::optional<nlohmann::json> answer = Receive();
    if (!answer)
        return {{"ok", false},
                {"error", hung_ ? "the game gave no answer for " + std::to_string(kAnswerTimeoutMs / 1000) + " s"
                                : "the game gave no answer"}};
    return *answer;
}

bool GameProcess::StepUntilState(const std::string& state, int maxFrames) {
    for (int frames = 0; frames < maxFrames; frames += 10) {
        nlohmann::json s = Command({{"cmd", "state"}});
        if (!s.value("ok", false)) return false;
        if (s.value("gameState", "") == state) return true;
        // Command() rather than Send(), so that the step's answer is consumed and the next state
        // query reads its own.
        Command({{"cmd", "step"}, {"frames", 10}});
    }
    return false;
}

void GameProcess::Kill(int signal) {
    // Without a child `pid_` is -1, which kill() takes as every process it may signal; after the
    // reaping the number may belong to another process.
    if (pid_ > 0 && !exit_) ::kill(pid_, signal);
}

GameProcess::Exit GameProcess::Wait() {
    if (exit_) return *exit_;
    if (hung_) Kill(SIGKILL);  // it would not end by itself
    Exit e;
    e.hung = hung_;
    if (toGame_ >= 0) {
        ::close(toGame_);
        // Closed before waiting, as the end of its input is what makes the game finish; the -1
        // keeps the destructor from closing it twice.
        toGame_ = -1;
    }
    if (pid_ > 0) {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
        e.exited = WIFEXITED(status);
        // A game ended by SIGKILL gives `exited` false and code 9, while a plain exit with 9 gives
        // `exited` true.
        e.code = e.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    }
    // Read only after the child has ended, so that reports written during its exit are included.
    e.stderrText = ReadText(options_.stderrFile);
    exit_ = e;
    return e;
}
