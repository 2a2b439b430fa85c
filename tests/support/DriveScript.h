#pragma once
// The real program run as a separate process, headless at the fixed step, fed a driver script
// (one command per line) the way bots and scripts feed it.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

/// Runs the program on `script` with its data in `dataDir` (and `extraArgs`) and collects its
/// answers, one per line.
inline std::vector<nlohmann::json> DriveScript(const std::filesystem::path& script,
                                               const std::filesystem::path& dataDir,
                                               const std::string& extraArgs = "") {
    const std::string cmd = std::string(KORVALEN_BINARY) + " --headless --fixed-step --drive --data-dir " +
                            dataDir.string() + " " + extraArgs + " < " + script.string() + " 2>/dev/null";
    std::vector<nlohmann::json> answers;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return answers;
    char buf[65536];
    while (fgets(buf, sizeof buf, p)) answers.push_back(nlohmann::json::parse(buf));
    EXPECT_EQ(pclose(p), 0);
    return answers;
}
