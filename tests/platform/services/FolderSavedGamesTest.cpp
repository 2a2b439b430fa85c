/*
 * Drives a saved-game store that keeps its data in a folder and answers through callbacks queued
 * on a shared AnswerQueue. The fixture gives the store a delay of 3, so a test asks for something,
 * pumps three frames and then looks at what the callback left behind. A game has to be opened
 * before it can be written, and the fail fields make a chosen step answer with a given error.
 */
#include <gtest/gtest.h>

#include "support/TestFolder.h"
#include "platform/services/FolderSavedGames.h"

namespace {

class FolderSavedGamesTest : public ::testing::Test {
protected:
    void Pump(int frames) {
        for (int i = 0; i < frames; ++i) answers.Pump();
    }
    // The callback writes into a local by reference, so the pumping has to happen before this
    // returns. An answer arriving later would write to a dead variable.
    SavedGame Open(const std::string& name) {
        SavedGame got;
        cloud.Open(name, [&](const SavedGame& g, const Result& r) {
            got = g;
            error = r.error;
        });
        Pump(3);
        return got;
    }
    TestFolder folder{"korvalen-cloud"};
    // Declared before the store, which is handed this queue when it is constructed and so must not
    // outlive it.
    AnswerQueue answers;
    FolderSavedGames cloud{folder / "cloud", answers, 3};
    std::string error;
};

TEST_F(FolderSavedGamesTest, WrittenBytesReadBackAFewFramesLater) {
    SavedGame game = Open("My_Saved_Game");
    ASSERT_TRUE(game.isOpen);
    EXPECT_TRUE(error.empty());
    bool written = false;
    cloud.Write(game, std::vector<uint8_t>{'s', 'a', 'v', 'e'}, [&](const SavedGame&, const Result& r) {
        written = true;
        error = r.error;
    });
    // Even with the write flushed, the callback still waits for its third frame.
    cloud.Flush();
    Pump(2);
    EXPECT_FALSE(written) << "answers take their frames";
    Pump(1);
    EXPECT_TRUE(written);
    EXPECT_TRUE(error.empty());
    std::vector<uint8_t> data;
    cloud.Read(game, [&](const SavedGame&, const ResultOf<std::vector<uint8_t>>& r) { data = r.value; });
    Pump(3);
    EXPECT_EQ(data, (std::vector<uint8_t>{'s', 'a', 'v', 'e'}));
    EXPECT_TRUE(std::filesystem::exists(cloud.FileOf("My_Saved_Game")));
}

TEST_F(FolderSavedGamesTest, ANewSavedGameReadsAsNoBytes) {
    SavedGame game = Open("Fresh");
    // Starts with one byte so that an empty result proves the callback ran and replaced it.
    std::vector<uint8_t> data{1};
    cloud.Read(game, [&](const SavedGame&, const ResultOf<std::vector<uint8_t>>& r) {
        data = r.value;
        error = r.error;
    });
    Pump(3);
    EXPECT_TRUE(data.empty());
    EXPECT_TRUE(error.empty());
}

TEST_F(FolderSavedGamesTest, EachStepCanBeMadeToFail) {
    cloud.failOpen = "no network";
    EXPECT_FALSE(Open("My_Saved_Game").isOpen);
    EXPECT_EQ(error, "no network");
    cloud.failOpen.clear();
    SavedGame game = Open("My_Saved_Game");

    cloud.failRead = "timeout";
    cloud.Read(game, [&](const SavedGame&, const ResultOf<std::vector<uint8_t>>& r) { error = r.error; });
    Pump(3);
    EXPECT_EQ(error, "timeout");

    cloud.failWrite = "quota";
    cloud.Write(game, std::vector<uint8_t>{1}, [&](const SavedGame&, const Result& r) { error = r.error; });
    Pump(3);
    EXPECT_EQ(error, "quota");
    EXPECT_FALSE(std::filesystem::exists(cloud.FileOf("My_Saved_Game")));

    cloud.failWrite.clear();
    cloud.Write(SavedGame{"My_Saved_Game", false}, std::vector<uint8_t>{1},
                [&](const SavedGame&, const Result& r) { error = r.error; });
    Pump(3);
    EXPECT_EQ(error, "the saved game is not open");
    EXPECT_FALSE(Open("../escape").isOpen) << "names stay inside the folder";
}

}  // namespace
