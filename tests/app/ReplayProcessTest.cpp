// Records the real program and plays the recordings back as separate processes: a few minutes of
// autoplayed runs, a game driven by finger and driver lines from a save already there, and
// recordings broken in every way a file can be.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Both defaults also stand for a program that could not be started.
struct ReplayRun {
    int exitCode = -1;
    bool exited = false;  // false: killed by a signal (a crash)
    std::string out, err;
};

// Read as binary so that the bytes come back unchanged; a file that cannot be opened gives an
// empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ReplayProcess : public ::testing::Test {
protected:
    // The process id and the test's name together give each test a folder of its own, even when
    // tests run in parallel.
    fs::path dir_ = fs::temp_directory_path() / ("korvalen-replay-test-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Input comes from /dev/null unless a script is given, so the program never waits on a
    // terminal. Standard error goes to a file, which keeps it apart from the driver's answers on
    // standard output; the next run overwrites that file.
    ReplayRun Run(const std::string& args, const fs::path& input = "/dev/null") {
        ReplayRun run;
        const fs::path err = dir_ / "stderr.txt";
        const std::string cmd =
            std::string(KORVALEN_BINARY) + " --headless " + args + " < " + input.string() + " 2>" + err.string();
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return run;
        char buf[65536];
        while (fgets(buf, sizeof buf, p)) run.out += buf;
        // pclose waits for the program to end, so the error file is complete when it is read
        // below. Its result is a wait status that has to be unpacked: an exit with code 3 arrives
        // as 768.
        const int status = pclose(p);
        run.exited = WIFEXITED(status);
        run.exitCode = run.exited ? WEXITSTATUS(status) : -1;
        run.err = ReadAll(err);
        return run;
    }
};

/// The state hash a recording or replay printed ("state hash 0123456789abcdef").
std::string HashIn(const std::string& text) {
    // The label is 11 characters long and the hash after it 16. Text without the label gives an
    // empty string.
    const size_t at = text.find("state hash ");
    return at == std::string::npos ? "" : text.substr(at + 11, 16);
}

/// The number after `what` in the printed summary ("deaths 2"), or -1.
int CountIn(const std::string& text, const std::string& what) {
    // The search starts at the hash, so the same word earlier in the output is not taken for the
    // summary. Without a hash the start is npos, the second search finds nothing either, and the
    // result is -1.
    const size_t at = text.find(what + " ", text.find("state hash "));
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + what.size() + 1);
}

TEST_F(ReplayProcess, AutoplayedRunsReplayToTheSameState) {
    // Without videos a death ends the run: the pilot goes title, daily bonus, home, run,
    // post-game and home within the frames.
    const fs::path data = dir_ / "data", recording = dir_ / "autoplay.jsonl";
    ReplayRun recorded = Run("--fixed-step --autoplay --ads never-ready --seed 2 --frames 12000 --data-dir " +
                             data.string() + " --record " + recording.string());
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const std::string hash = HashIn(recorded.out);
    ASSERT_FALSE(hash.empty()) << recorded.out;
    EXPECT_GE(CountIn(recorded.out, "runs"), 1) << recorded.out;
    EXPECT_GE(CountIn(recorded.out, "deaths"), 1) << recorded.out;
    const std::string log = ReadAll(data / "korvalen.log");
    for (const char* change :
         {"Boot → Title", "DailyBonus → Home", "Home → Gameplay", "Gameplay → Postgame", "Postgame → Home"})
        EXPECT_NE(log.find(change), std::string::npos) << change;

    // The replay gets neither seed nor options: all it needs has to come from the recording.
    ReplayRun replayed = Run("--replay " + recording.string());
    EXPECT_EQ(replayed.exitCode, 0) << replayed.out << replayed.err;
    EXPECT_NE(replayed.out.find("replayed 12000 frames, the same as recorded"), std::string::npos) << replayed.out;
    EXPECT_EQ(HashIn(replayed.out), hash);
}

TEST_F(ReplayProcess, FingerDrivenGameFromAnOldSaveReplaysTheSame) {
    // A save and preferences already there: the recording must carry them.
    const fs::path data = dir_ / "data", recording = dir_ / "fingers.jsonl";
    // This first run only leaves a save behind in the data folder; the recorded run then starts
    // from it.
    ASSERT_EQ(Run("--fixed-step --autoplay --frames 900 --data-dir " + data.string()).exitCode, 0);
    const fs::path script = fs::path(KORVALEN_TEST_FIXTURES) / "driver" / "replay_fingers.jsonl";
    ReplayRun recorded =
        Run("--fixed-step --drive --seed 11 --data-dir " + data.string() + " --record " + recording.string(), script);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const std::string hash = HashIn(recorded.err);  // stdout carries the driver's answers
    ASSERT_FALSE(hash.empty()) << recorded.err;
    EXPECT_GE(CountIn(recorded.err, "deaths"), 1) << recorded.err;

    // The header is the recording's first line, with the starting files keyed by their path in the
    // data folder.
    std::ifstream in(recording);
    std::string headerLine;
    std::getline(in, headerLine);
    const nlohmann::json header = nlohmann::json::parse(headerLine);
    EXPECT_TRUE(header["files"].contains("SaveData.kvsave")) << headerLine.substr(0, 300);
    EXPECT_TRUE(header["files"].contains("game-services.json"));

    // In a scratch folder, and again in a new folder of our own that is kept.
    ReplayRun replayed = Run("--replay " + recording.string());
    EXPECT_EQ(replayed.exitCode, 0) << replayed.out << replayed.err;
    EXPECT_EQ(HashIn(replayed.out), hash) << replayed.out;
    const fs::path kept = dir_ / "kept";
    replayed = Run("--replay " + recording.string() + " --data-dir " + kept.string());
    EXPECT_EQ(replayed.exitCode, 0) << replayed.out << replayed.err;
    EXPECT_EQ(HashIn(replayed.out), hash) << replayed.out;
    EXPECT_TRUE(fs::exists(kept / "SaveData.kvsave"));

    // A folder with files in it is not written over.
    ReplayRun refused = Run("--replay " + recording.string() + " --data-dir " + data.string());
    // A refused folder exits with 2, apart from 3 for a broken recording and 4 for a replay that
    // came out differently.
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("is not empty"), std::string::npos) << refused.err;
}

TEST_F(ReplayProcess, BrokenRecordingsAreRefusedWithTheirReason) {
    const fs::path good = dir_ / "good.jsonl";
    ASSERT_EQ(Run("--fixed-step --autoplay --frames 300 --data-dir " + (dir_ / "data").string() + " --record " +
                  good.string())
                  .exitCode,
              0);
    const std::string text = ReadAll(good);
    const size_t secondLine = text.find('\n') + 1;
    // The search starts before the final newline, so it finds the one that ends the line before
    // last. In "a\nb\n" it starts at index 2, finds index 1, and the last line begins at 2.
    const size_t lastLine = text.rfind('\n', text.size() - 2) + 1;
    std::string otherHash = text;
    // Skips the 8 characters of the key and opening quote, then overwrites four digits of the
    // hash. The letter z is no hex digit, so the result cannot match, yet the file still parses
    // and the replay runs to its end.
    otherHash.replace(otherHash.find("\"hash\":\"") + 8, 4, "zzzz");

    struct Case {
        std::string name, text;
        int exitCode;
        std::string message;
        std::string args = "";
    } cases[] = {
        {"empty", "", 3, "not a recording"},
        {"driver script", ReadAll(fs::path(KORVALEN_TEST_FIXTURES) / "driver" / "quit_first.jsonl"), 3,
         "line 1: this is not a recording"},
        {"another format", "{\"replay\":9" + text.substr(text.find(',')), 3,
         "a recording of format 9; this build plays format 1"},
        {"header only", text.substr(0, secondLine), 3, "stops after frame 0 without its end line"},
        {"cut inside a line", text.substr(0, text.find('\n', text.size() / 2) + 4), 3, "malformed JSON (cut short?)"},
        {"end line lost", text.substr(0, lastLine), 3, "stops after frame 300 without its end line"},
        {"frame lost", text.substr(0, secondLine) + text.substr(text.find('\n', secondLine) + 1), 3,
         "line 2: frame 2 where frame 1 comes next"},
        {"came out differently", otherHash, 4, "the replay came out differently"},
        {"cut short, played as partial", text.substr(0, lastLine), 0, "replayed 300 frames of a recording cut short",
         " --partial"},
    };
    for (const Case& c : cases) {
        const fs::path file = dir_ / "broken.jsonl";
        std::ofstream(file, std::ios::binary) << c.text;
        ReplayRun run = Run("--replay " + file.string() + c.args);
        // Checked apart from the exit code, so that a crash is reported as one and not merely as a
        // wrong code.
        EXPECT_TRUE(run.exited) << c.name << " crashed: " << run.err;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << "\n" << run.err;
        EXPECT_NE((run.out + run.err).find(c.message), std::string::npos) << c.name << "\n" << run.out << run.err;
    }
}

}  // namespace
