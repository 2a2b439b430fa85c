// Runs the real program as a separate process, driven line by line, the way bots and scripts do.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/DriveScript.h"

namespace {

/// Feeds a driver script of tests/fixtures/driver (one command per line) to the program and
/// collects its answers.
std::vector<nlohmann::json> Drive(const std::string& script, const std::string& extraArgs = "") {
    auto dir = std::filesystem::temp_directory_path() / ("korvalen-drive-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto in = std::filesystem::path(KORVALEN_TEST_FIXTURES) / "driver" / script;
    const std::vector<nlohmann::json> answers = DriveScript(in, dir, extraArgs);
    std::filesystem::remove_all(dir);
    return answers;
}

TEST(DriverProcess, AnswersEveryLineAndSurvivesBadInput) {
    auto a = Drive("bad_input.jsonl");
    ASSERT_EQ(a.size(), 16u);
    EXPECT_TRUE(a[0]["ok"]);
    EXPECT_EQ(a[0]["frame"], 5);
    for (int i : {1, 2, 3}) {
        EXPECT_FALSE(a[i]["ok"]) << a[i];
        EXPECT_TRUE(a[i]["error"].is_string());
    }
    EXPECT_TRUE(a[4]["ok"]);
    EXPECT_TRUE(a[4]["scenes"].is_array());
    EXPECT_EQ(a[5]["frame"], 7) << "a tap runs two frames";
    EXPECT_TRUE(a[6]["now"].is_string());
    EXPECT_TRUE(a[7]["lines"].is_array());
    EXPECT_EQ(a[9]["value"], 30);
    EXPECT_FALSE(a[10]["ok"]);
    // Neither cut to a whole number nor let run past the clock's range: refused, and nothing moved.
    for (int i : {11, 12, 13}) EXPECT_FALSE(a[i]["ok"]) << a[i];
    EXPECT_EQ(a[14]["frame"], 8) << "the refused step ran no frame";
    EXPECT_FALSE(a[15]["ok"]) << "a preference beyond 32 bits is refused, not cut: " << a[15];
}

TEST(DriverProcess, QuitEndsBeforeTheRestOfTheInput) {
    auto a = Drive("quit_first.jsonl");
    ASSERT_EQ(a.size(), 1u);
    EXPECT_TRUE(a[0]["ok"]);
}

TEST(DriverProcess, HeadlessScreenshotWritesAPng) {
    auto shot = std::filesystem::temp_directory_path() / ("korvalen-shot-" + std::to_string(::getpid()) + ".png");
    std::string cmd = std::string(KORVALEN_BINARY) + " --headless --fixed-step --frames 3 --data-dir " +
                      std::filesystem::temp_directory_path().string() + "/korvalen-shot-data --screenshot " +
                      shot.string() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream f(shot, std::ios::binary);
    char sig[8] = {};
    f.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    std::filesystem::remove(shot);
}

}  // namespace

// The nest screen's gestures by finger down, moves and up over frames: an egg tile dragged onto
// the middle nest lands there, a long swipe turns the ring, the arrow key turns it back, and a
// flick spins the egg, blocks swiping a moment and slows to the idle turn.
TEST(DriverProcess, NestGesturesReachTheScreen) {
    std::vector<nlohmann::json> eggs;
    for (const nlohmann::json& a : Drive("nest_gestures.jsonl"))
        if (a.contains("eggItems")) eggs.push_back(a);
    ASSERT_EQ(eggs.size(), 6u);
    EXPECT_EQ(eggs[0]["eggItems"][0]["nestedSlot"], -1);
    EXPECT_EQ(eggs[1]["eggItems"][0]["nestedSlot"], 0) << eggs[1];
    EXPECT_EQ(eggs[1]["nests"][0]["egg"], 0);
    EXPECT_EQ(eggs[2]["nestScreen"]["centreNest"], 1) << eggs[2];
    EXPECT_EQ(eggs[3]["nestScreen"]["centreNest"], 0) << eggs[3];
    EXPECT_EQ(eggs[3]["eggItems"][0]["dragonInside"], "Tidewrath");
    EXPECT_FALSE(eggs[4]["nestScreen"]["eggCanSwipe"]) << eggs[4];
    EXPECT_LT(eggs[4]["nestScreen"]["eggSpeed"].get<double>(), -0.05) << "flicked to the right";
    EXPECT_TRUE(eggs[5]["nestScreen"]["eggCanSwipe"]);
    EXPECT_NEAR(eggs[5]["nestScreen"]["eggSpeed"].get<double>(), -0.05, 0.01) << "settled, the same way";
}
