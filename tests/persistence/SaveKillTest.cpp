// The real game killed (SIGKILL) at random instants while it saves again and again, locally and to
// the cloud folder: after every kill the save file must still hold a whole record, the one last
// written or the one being written, never a torn one, and never be missing once it existed; the
// next start must load it.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <thread>

#include "BuildSettings.h"
#include "persistence/IndependentCodec.h"
#include "persistence/KV_PersistenceManager.h"
#include "persistence/KV_SaveSerializer.h"
#include "support/GameProcess.h"
#include "support/SoakBudget.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLanes = 4;
constexpr int kShortKillsPerLane = 6;
// Saves sent per exchange with the game, so one batch is always being worked through.
constexpr int kSavesPerBatch = 8;

struct SavedCopy {
    bool exists = false;
    bool readable = false;
    int64_t crowns = 0;
    std::string problem;
};

SavedCopy ReadLocal(const fs::path& file) {
    SavedCopy c;
    std::error_code ec;
    c.exists = fs::exists(file, ec);
    if (!c.exists) return c;
    bool ok = false;
    const std::string text = independent::Decode(ReadBytes(file), BuildSettings::savePassword, ok);
    KV_SaveData record;
    Result read = ok ? Result(KV_SaveSerializer::FromText(text, record)) : Result::Failure("does not decode");
    c.readable = read.ok();
    c.problem = read.error;
    c.crowns = record.crowns;
    return c;
}

SavedCopy ReadCloud(const fs::path& file) {
    SavedCopy c;
    std::error_code ec;
    c.exists = fs::exists(file, ec);
    if (!c.exists) return c;
    const std::vector<uint8_t> bytes = ReadBytes(file);
    KV_SaveData record;
    Result read = KV_SaveSerializer::FromText(std::string(bytes.begin(), bytes.end()), record);
    c.readable = read.ok();
    c.problem = read.error;
    c.crowns = record.crowns;
    return c;
}

struct Tally {
    int tries = 0, staged = 0, lost = 0;
};

// One try: start the game and let it save in a stream; kill it `delay` after it started (when
// `whileStarting`) or after it reached the title. Returns what the game loaded at start (nullopt
// when it was killed before the title).
std::optional<int64_t> RunAndKill(const fs::path& data, bool whileStarting, std::chrono::milliseconds delay, int seed,
                                  int64_t& highestSent) {
    GameProcess game({data, {"--seed", std::to_string(seed)}, {}, {}});
    EXPECT_TRUE(game.started());
    auto killAt =
        whileStarting ? std::chrono::steady_clock::now() + delay : std::chrono::steady_clock::time_point::max();
    auto due = [&] { return std::chrono::steady_clock::now() >= killAt; };
    std::optional<int64_t> loaded;
    while (!due()) {
        nlohmann::json s = game.Command({{"cmd", "state"}});
        if (!s.value("ok", false)) break;
        if (s.value("gameState", "") == "Title") {
            loaded = game.Command({{"cmd", "save"}})["record"].value("crowns", int64_t(-1));
            if (!whileStarting) killAt = std::chrono::steady_clock::now() + delay;
            break;
        }
        game.Command({{"cmd", "step"}, {"frames", 20}});
    }
    if (loaded) {
        int64_t crowns = *loaded;
        int inFlight = 0;
        while (!due()) {
            for (int i = 0; i < kSavesPerBatch; ++i) {
                ++crowns;
                game.Send({{"cmd", "save set"}, {"field", "crowns"}, {"value", crowns}});
                game.Send({{"cmd", "save"}, {"op", "write"}});
            }
            // Frames for the cloud's answers, which come a few frames after each request.
            game.Send({{"cmd", "step"}});
            highestSent = std::max(highestSent, crowns);
            constexpr int kLinesPerBatch = 2 * kSavesPerBatch + 1;
            inFlight += kLinesPerBatch;
            // Keep one batch in the game's hands while the answers of the one before are read.
            while (inFlight > kLinesPerBatch && game.Receive()) --inFlight;
        }
    }
    game.Kill(SIGKILL);
    GameProcess::Exit e = game.Wait();
    EXPECT_TRUE(!e.exited && e.code == SIGKILL) << "the game ended before it was killed: " << e.stderrText;
    EXPECT_FALSE(e.SanitizerReport()) << e.stderrText;
    EXPECT_FALSE(e.hung) << "the game stopped answering";
    return loaded;
}

class SaveKill : public ::testing::TestWithParam<int> {};

TEST_P(SaveKill, AKilledGameAlwaysLeavesAWholeSaveThatTheNextStartLoads) {
    TestFolder folder("korvalen-kill");
    const fs::path data = folder / "data";
    const fs::path local = data / KV_SaveSettings::kDefaultFileName;
    const fs::path cloud = data / "cloud" / (std::string(KV_PersistenceManager::kSavedGameName) + ".savedgame");
    std::mt19937 rng(uint32_t(1000 + GetParam()));
    std::uniform_int_distribution<int> startDelay(0, 1500), saveDelay(0, 400);
    std::bernoulli_distribution whileStarting(0.2);

    soak::Budget budget(kShortKillsPerLane);
    Tally t;
    bool saved = false;      // a save file existed after an earlier kill
    int64_t survived = 100;  // crowns of the record the last kill left (a fresh game has 100)
    int64_t cloudSurvived = 0;
    for (; budget.More(t.tries); ++t.tries) {
        int64_t highestSent = survived;
        const fs::file_time_type tryStart = fs::file_time_type::clock::now();
        // Kills during start-up land anywhere in it; the others after the stream of saves began.
        const bool early = whileStarting(rng);
        const auto after = std::chrono::milliseconds(early ? startDelay(rng) : saveDelay(rng));
        std::optional<int64_t> loaded = RunAndKill(data, early, after, int(rng() % 100000), highestSent);

        bool lost = false;
        auto fail = [&](const std::string& what) {
            lost = true;
            ADD_FAILURE() << "kill " << t.tries << " (" << after.count() << " ms after "
                          << (early ? "the start" : "the title") << "): " << what;
        };
        if (loaded && *loaded != survived)
            fail("the start loaded " + std::to_string(*loaded) + " crowns, the files held " + std::to_string(survived));

        const SavedCopy l = ReadLocal(local), c = ReadCloud(cloud);
        if (saved && !l.exists) fail("the save file is gone");
        if (l.exists && !l.readable) fail("the save file is torn: " + l.problem);
        if (c.exists && !c.readable) fail("the cloud copy is torn: " + c.problem);
        if (l.readable && (l.crowns < survived || l.crowns > highestSent))
            fail("the save file holds " + std::to_string(l.crowns) + " crowns, neither the old record (" +
                 std::to_string(survived) + ") nor one written since (up to " + std::to_string(highestSent) + ")");
        // The cloud copy follows the local file a few frames behind: older than it, but never
        // older than the cloud copy before, nor newer than anything sent.
        if (c.readable && (c.crowns < cloudSurvived || c.crowns > highestSent))
            fail("the cloud copy holds " + std::to_string(c.crowns) + " crowns, neither its old record (" +
                 std::to_string(cloudSurvived) + ") nor one written since (up to " + std::to_string(highestSent) + ")");
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(data, ec))
            if (e.path().filename().string().find(".unreadable-") != std::string::npos)
                fail("the game set a save aside as unreadable: " + e.path().filename().string());
        // A staged write this try left (an older one stays until its file is written again).
        auto stagedSince = [&](const fs::path& file) {
            const fs::path tmp = file.string() + ".tmp";
            return fs::exists(tmp, ec) && fs::last_write_time(tmp, ec) >= tryStart;
        };
        if (stagedSince(local) || stagedSince(cloud)) ++t.staged;
        if (lost) ++t.lost;
        saved = saved || l.exists;
        // The next start merges the two copies: at equal levels and eggs the richer one is played.
        if (l.readable) survived = std::max(l.crowns, c.readable ? c.crowns : 0);
        if (c.readable) cloudSurvived = c.crowns;
    }
    std::printf("save kills, lane %d: %d tries, %d killed with a write staged, %d survived, %d lost\n", GetParam(),
                t.tries, t.staged, t.tries - t.lost, t.lost);
    EXPECT_EQ(t.lost, 0);
    EXPECT_TRUE(saved) << "no try got as far as a save";
}

INSTANTIATE_TEST_SUITE_P(Lanes, SaveKill, ::testing::Range(0, kLanes));

}  // namespace
