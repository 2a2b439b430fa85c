// The driver's memory command, asked of the real program: the figures a long session is watched by.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/DriveScript.h"

namespace {

// Writes the lines as a script, one command per line, and returns the driver's answers in the same
// order. The folder also holds the game's data and is deleted before returning, so anything a test
// wants to keep must lie outside it.
std::vector<nlohmann::json> DriveLines(const std::vector<std::string>& lines) {
    const auto dir = std::filesystem::temp_directory_path() / ("korvalen-memory-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    const auto in = dir / "script.jsonl";
    if (FILE* f = std::fopen(in.c_str(), "w")) {
        std::fputs(script.c_str(), f);
        std::fclose(f);
    }
    const std::vector<nlohmann::json> answers = DriveScript(in, dir / "data");
    std::filesystem::remove_all(dir);
    return answers;
}

TEST(MemoryDriver, TellsTheProcessFiguresAndTheLargestTextures) {
    // Lies beside the folder of DriveLines, not in it, and so has to be removed here.
    const auto shot =
        std::filesystem::temp_directory_path() / ("korvalen-memory-" + std::to_string(::getpid()) + ".png");
    const auto a = DriveLines({
        R"({"cmd":"step","frames":300})",                             // the title screen
        R"({"cmd":"screenshot","file":")" + shot.string() + R"("})",  // a headless game draws only for these
        R"({"cmd":"memory","top":3})",
        R"({"cmd":"memory","trim":true,"top":0})",
        R"({"cmd":"memory","trim":"yes"})",
        R"({"cmd":"memory","top":-1})",
    });
    std::filesystem::remove(shot);
    // The checks below pick answers by position, so a missing one must stop the test here.
    ASSERT_EQ(a.size(), 6u);
    const nlohmann::json& m = a[2];
    ASSERT_TRUE(m["ok"]) << m;
    EXPECT_GT(m["rss_MB"].get<double>(), 1.0);
    EXPECT_GE(m["peak_MB"].get<double>(), m["rss_MB"].get<double>());
    EXPECT_GT(m["textures"].get<int>(), 0) << "the first screen's art";
    // As many entries as "top" asked for; the later command with a top of 0 gets an empty list.
    ASSERT_EQ(m["largest"].size(), 3u);
    EXPECT_GE(m["largest"][0]["kB"].get<int>(), m["largest"][2]["kB"].get<int>()) << "the largest first";
    EXPECT_GT(m["art_MB"].get<double>(), 0.0);
    EXPECT_TRUE(a[3]["ok"]) << a[3];
    EXPECT_TRUE(a[3]["largest"].empty());
    // A "trim" that is no boolean and a negative "top" are each answered with ok false, and the
    // session goes on.
    for (int i : {4, 5}) EXPECT_FALSE(a[i]["ok"]) << a[i];
}

}  // namespace
