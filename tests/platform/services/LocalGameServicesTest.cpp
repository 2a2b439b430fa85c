/*
 * Checks achievements, leaderboards and sign-in that are kept in a local JSON file. Each test
 * makes a provider with a set of known ids, signs in by pumping the shared answer queue, reports
 * values and reads the resulting state back. Reports made before sign-in are dropped, while
 * reading the stored state works without it. Several providers built on the same path take turns
 * with one store, which is how the tests show what survives.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/TestFolder.h"
#include "platform/services/LocalGameServices.h"

namespace {

class LocalGameServicesTest : public ::testing::Test {
protected:
    LocalGameServicesTest() { Logger::SetConsole(false); }
    std::unique_ptr<LocalGameServices> Make() {
        // The 2 is the answer delay in frames, and the two pumps in SignIn must match it. The ids
        // defined next are the ones that reports are accepted for.
        auto s = std::make_unique<LocalGameServices>(folder / "game-services.json", answers, 2);
        s->DefineIds({"First", "Half", "Big"}, {"Highscore"});
        return s;
    }
    void SignIn(LocalGameServices& s) {
        s.Initialize();
        answers.Pump();
        answers.Pump();
    }
    // The folder and the queue outlive the providers, which are locals of the tests and are
    // destroyed before the fixture's members.
    TestFolder folder{"korvalen-gameservices"};
    AnswerQueue answers;
};

TEST_F(LocalGameServicesTest, SignInAnswersLaterAndCanBeRefused) {
    for (bool fails : {false, true}) {
        auto s = Make();
        s->signInFails = fails;
        int ok = 0, failed = 0;
        s->signInSucceeded.Subscribe([&] { ++ok; });
        s->signInFailed.Subscribe([&] { ++failed; });
        s->Initialize();
        s->Initialize();  // a second request while the first is under way changes nothing
        answers.Pump();
        EXPECT_EQ(ok + failed, 0) << "not at once";
        answers.Pump();
        // Exactly one event fires although Initialize was called twice. A second queued answer
        // would make the count 2.
        EXPECT_EQ(ok, fails ? 0 : 1);
        EXPECT_EQ(failed, fails ? 1 : 0);
        EXPECT_EQ(s->IsInitialized(), !fails);
    }
}

TEST_F(LocalGameServicesTest, NothingIsKeptWhileSignedOut) {
    auto s = Make();
    s->UnlockAchievement("First");
    s->ReportAchievementProgress("Half", 50);
    s->ReportScore("Highscore", 600);
    SignIn(*s);
    // The reports were refused rather than held back, so signing in afterwards does not bring them
    // up.
    for (const AchievementState& a : s->Achievements()) {
        EXPECT_FALSE(a.unlocked) << a.id;
        EXPECT_EQ(a.percent, 0) << a.id;
    }
    EXPECT_TRUE(s->Leaderboard("Highscore").entries.empty());
}

TEST_F(LocalGameServicesTest, ProgressIsKeptAsSentAndAHundredCompletes) {
    auto s = Make();
    SignIn(*s);
    s->ReportAchievementProgress("Half", 40);
    // A lower value after 40 is ignored, so the stored percent stays at 40.
    s->ReportAchievementProgress("Half", 20);
    s->ReportAchievementProgress("Big", 250);
    s->UnlockAchievement("First");
    s->UnlockAchievement("Nobody");  // not an id of this provider: refused
    auto list = s->Achievements();
    ASSERT_EQ(list.size(), 3u) << "the view lists the defined achievements in order";
    EXPECT_EQ(list[0].id, "First");
    EXPECT_TRUE(list[0].unlocked);
    EXPECT_FALSE(list[0].unlockedAt.empty());
    EXPECT_EQ(list[1].percent, 40) << "progress does not go back";
    EXPECT_FALSE(list[1].unlocked);
    EXPECT_EQ(list[2].percent, 250) << "no cap on what is sent";
    EXPECT_TRUE(list[2].unlocked);
}

TEST_F(LocalGameServicesTest, TheLeaderboardKeepsTheBestScoresBestFirst) {
    auto s = Make();
    SignIn(*s);
    // Twelve scores go in unsorted. Sorted they run 999, 60, 30, 9, 8, 7, 6, 5, 4, 3, 2, 1, and a
    // last entry of 3 means that ten are kept and 2 and 1 fall off.
    for (int64_t score : {30, 999, 5, 60, 1, 2, 3, 4, 6, 7, 8, 9}) s->ReportScore("Highscore", score);
    s->ReportScore("Weekly", 5000);  // unknown board
    LeaderboardState board = s->Leaderboard("Highscore");
    ASSERT_EQ(board.entries.size(), LocalGameServices::kEntriesKept);
    EXPECT_EQ(board.Best(), 999);
    EXPECT_EQ(board.entries[1].score, 60);
    EXPECT_EQ(board.entries.back().score, 3);
    EXPECT_TRUE(s->Leaderboard("Weekly").entries.empty());
}

TEST_F(LocalGameServicesTest, TheStoreOutlivesTheProcessAndACorruptOneIsSetAside) {
    {
        // The scope destroys this provider before the next one reads the same file, so what
        // follows comes from disk and not from memory.
        auto s = Make();
        SignIn(*s);
        s->UnlockAchievement("First");
        s->ReportScore("Highscore", 77);
    }
    auto again = Make();
    // Read without signing in: the stored state is loaded and visible before any sign-in.
    EXPECT_TRUE(again->Achievements()[0].unlocked);
    EXPECT_EQ(again->Leaderboard("Highscore").Best(), 77);

    WriteText(folder / "game-services.json", "{ broken");
    // Discards the log gathered so far, so the message checked below comes from meeting the broken
    // file.
    Logger::TakeRecent();
    auto fresh = Make();
    EXPECT_FALSE(fresh->Achievements()[0].unlocked);
    // The unreadable file is kept under a new name with this prefix, and the provider starts over
    // with nothing unlocked.
    EXPECT_EQ(folder.Names("game-services.json.corrupt-").size(), 1u);
    EXPECT_TRUE(Contains(TakeLog(), "cannot be read"));
}

TEST_F(LocalGameServicesTest, TheStoreIsPlainJsonThatReadsBackAsItWasReported) {
    // Ids and values that need care when written as text: quotes, a backslash, a line break, a
    // fraction with every digit, a whole number and progress past a hundred.
    const std::vector<std::string> ids = {"Quote \"q\"", "Back\\slash", "Line\nbreak", "Plain"};
    // One third of a hundred has no exact decimal form, so it only compares equal later if enough
    // digits are written. 250.5 shows that progress past 100 is stored uncapped.
    const std::vector<double> percents = {100.0 / 3.0, 50.0, 250.5, 0.1};
    {
        LocalGameServices s(folder / "game-services.json", answers, 2);
        s.DefineIds(ids, {"Highscore", "Weekly"});
        SignIn(s);
        for (size_t i = 0; i < ids.size(); ++i) s.ReportAchievementProgress(ids[i], percents[i]);
        // 4000000000 does not fit in 32 bits, and -3 shows that a negative score is kept and
        // sorted last.
        for (const int64_t score : std::vector<int64_t>{12, -3, 4000000000}) s.ReportScore("Highscore", score);
    }
    const std::vector<uint8_t> bytes = ReadBytes(folder / "game-services.json");
    const std::string text(bytes.begin(), bytes.end());
    const nlohmann::json doc = nlohmann::json::parse(text);
    // Parsing and dumping again with an indent of 2 must give the same text byte for byte. The
    // library's default object type sorts its keys, so the store has to write its keys in that
    // order too.
    EXPECT_EQ(text, doc.dump(2));  // laid out as the library lays it out
    EXPECT_TRUE(doc["leaderboards"].is_object());

    LocalGameServices again(folder / "game-services.json", answers, 2);
    again.DefineIds(ids, {"Highscore", "Weekly"});
    const std::vector<AchievementState> read = again.Achievements();
    ASSERT_EQ(read.size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(read[i].id, ids[i]);
        // Compared exactly, with no tolerance: a double must come back with the same value.
        EXPECT_EQ(read[i].percent, percents[i]);
        EXPECT_EQ(read[i].unlocked, percents[i] >= 100) << ids[i];
        // An unlock time exists just for those at 100 or more. Here only the third, at 250.5, has
        // one.
        EXPECT_EQ(read[i].unlockedAt.empty(), percents[i] < 100) << ids[i];
    }
    const LeaderboardState board = again.Leaderboard("Highscore");
    ASSERT_EQ(board.entries.size(), 3u);
    EXPECT_EQ(board.entries[0].score, 4000000000);
    EXPECT_EQ(board.entries[2].score, -3);
    EXPECT_TRUE(again.Leaderboard("Weekly").entries.empty());
}

TEST_F(LocalGameServicesTest, ViewsAreAskedForOnlyWhenSignedIn) {
    auto s = Make();
    std::vector<std::pair<GameServicesView, std::string>> asked;
    s->viewRequested.Subscribe([&](GameServicesView v, const std::string& id) { asked.emplace_back(v, id); });
    // A request made while signed out is dropped, not queued. The count of two after sign-in would
    // otherwise be three.
    s->ShowAchievements();
    EXPECT_TRUE(asked.empty());
    SignIn(*s);
    s->ShowLeaderboard("Highscore");
    s->ShowAchievements();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], std::make_pair(GameServicesView::Leaderboard, std::string("Highscore")));
    EXPECT_EQ(asked[1].first, GameServicesView::Achievements);
}

}  // namespace
