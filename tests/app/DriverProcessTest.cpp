// Runs the real program as a separate process, driven line by line, the way bots and scripts do.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

std::vector<nlohmann::json> Drive(const std::string& script, const std::string& extraArgs = "") {
    auto dir = std::filesystem::temp_directory_path() / ("korvalen-drive-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto in = dir / "in.txt";
    std::ofstream(in) << script;
    std::string cmd = std::string(KORVALEN_BINARY) + " --headless --fixed-step --drive --data-dir " + dir.string() +
                      " " + extraArgs + " < " + in.string() + " 2>/dev/null";
    std::vector<nlohmann::json> answers;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return answers;
    char buf[65536];
    while (fgets(buf, sizeof buf, p)) answers.push_back(nlohmann::json::parse(buf));
    EXPECT_EQ(pclose(p), 0);
    std::filesystem::remove_all(dir);
    return answers;
}

TEST(DriverProcess, AnswersEveryLineAndSurvivesBadInput) {
    auto a = Drive(
        "{\"cmd\":\"step\",\"frames\":5}\n"
        "this is not json\n"
        "{\"cmd\":\"warp\"}\n"
        "{\"cmd\":\"step\",\"frames\":\"many\"}\n"
        "{\"cmd\":\"scene\"}\n"
        "{\"cmd\":\"tap\",\"x\":540,\"y\":960}\n"
        "{\"cmd\":\"clock\",\"op\":\"advance\",\"seconds\":3600}\n"
        "{\"cmd\":\"log\"}\n"
        "{\"cmd\":\"pref\",\"op\":\"set\",\"key\":\"Framerate\",\"value\":30}\n"
        "{\"cmd\":\"pref\",\"op\":\"get\",\"key\":\"Framerate\"}\n"
        "{\"cmd\":\"pref\",\"op\":\"set\",\"key\":\"Framerate\",\"value\":1.5}\n");
    ASSERT_EQ(a.size(), 11u);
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
}

TEST(DriverProcess, QuitEndsBeforeTheRestOfTheInput) {
    auto a = Drive("{\"cmd\":\"quit\"}\n{\"cmd\":\"step\"}\n");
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
