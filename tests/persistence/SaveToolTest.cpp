/*
 * Runs the save tool as a separate process and checks its exit code, its output and the files it
 * leaves. Tool sends one command line through the shell and collects the result in a ToolRun. The
 * encoded file is read back with the independent codec as well as with the tool, so an error made
 * alike in both of the tool's directions would still show.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

#include "BuildSettings.h"
#include "persistence/IndependentCodec.h"
#include "persistence/KV_SaveSerializer.h"
#include "support/TestFolder.h"

namespace {

struct ToolRun {
    int code = -1;
    std::string out, err;
};

// The arguments go to the shell as they stand, so paths in them must be free of spaces and shell
// characters. Each run overwrites the two output files, so their text is copied into the result.
ToolRun Tool(const TestFolder& folder, const std::string& args) {
    const std::string out = (folder / "stdout").string(), err = (folder / "stderr").string();
    int status = std::system((std::string(KORVALEN_SAVE_TOOL) + " " + args + " >" + out + " 2>" + err).c_str());
    auto text = [](const std::string& f) {
        auto b = ReadBytes(f);
        return std::string(b.begin(), b.end());
    };
    // On POSIX, system returns a wait status and not the exit code, so the code has to be
    // unpacked; -1 stands for a shell that did not exit normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text(out), text(err)};
}

TEST(SaveTool, EncodesAndDecodesWithTheGamesCodec) {
    TestFolder folder("korvalen-savetool");
    KV_SaveData record;
    record.crowns = 31337;
    const std::string text = KV_SaveSerializer::ToText(record);
    WriteText(folder / "in.json", text);
    const std::string save = (folder / "out.save").string();
    ToolRun enc = Tool(folder, "encode " + (folder / "in.json").string() + " " + save);
    ASSERT_EQ(enc.code, 0) << enc.err;
    bool ok = false;
    EXPECT_EQ(independent::Decode(ReadBytes(save), BuildSettings::savePassword, ok), text);
    EXPECT_TRUE(ok);
    ToolRun dec = Tool(folder, "decode " + save);
    EXPECT_EQ(dec.code, 0) << dec.err;
    EXPECT_EQ(dec.out, text + "\n");
}

TEST(SaveTool, BadInputGetsAMessageAndExitCodeOne) {
    TestFolder folder("korvalen-savetool");
    WriteBytes(folder / "garbage.save", {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                         17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32});
    WriteText(folder / "broken.json", "{\"SaveData\": nope}");
    // Encoded with the right password, so it gets through decoding and fails only on the type of
    // its record.
    WriteBytes(folder / "other.save", independent::Encode("{\"SaveData\":{\"__type\":\"KV_Other\",\"value\":{}}}",
                                                          BuildSettings::savePassword));
    struct Case {
        std::string args, message;
    };
    const Case cases[] = {
        {"decode " + (folder / "missing.save").string(), "no such file"},
        {"decode " + (folder / "garbage.save").string(), "not a readable save file"},
        {"decode " + (folder / "other.save").string(), "cannot read the record"},
        {"encode " + (folder / "broken.json").string() + " " + (folder / "new.save").string(), "nothing was written"},
    };
    for (const Case& c : cases) {
        ToolRun r = Tool(folder, c.args);
        EXPECT_EQ(r.code, 1) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "new.save"));
}

}  // namespace
