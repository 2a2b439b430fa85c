#include "persistence/KV_SaveWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TestFolder.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
std::string Text(const std::filesystem::path& file) {
    const std::vector<uint8_t> bytes = ReadBytes(file);
    return {bytes.begin(), bytes.end()};
}

// Saves handed over faster than the disk takes them: each file ends with the last one given,
// whole, and none is left unwritten when the writer stops.
TEST(SaveWriter, TheLastTextGivenForAFileIsTheOneOnDiskAndNoneIsLostAtTheEnd) {
    TestFolder folder("save-writer");
    const std::filesystem::path a = folder.path() / "a.kvsave", b = folder.path() / "b.kvsave";
    {
        KV_SaveWriter writer;
        for (int i = 0; i < 200; ++i) {
            writer.Submit(a, Bytes("a" + std::to_string(i)));
            if (i % 7 == 0) writer.Submit(b, Bytes("b" + std::to_string(i)));
        }
        writer.Flush();
        EXPECT_EQ(Text(a), "a199");
        EXPECT_EQ(Text(b), "b196");
        EXPECT_LE(writer.written(), 200 + 29) << "replaced texts are not written";
        writer.Submit(a, Bytes("last"));
    }  // stopping writes what is still queued
    EXPECT_EQ(Text(a), "last");
    EXPECT_FALSE(std::filesystem::exists(a.string() + ".tmp"));
}

TEST(SaveWriter, AFailedWriteIsReportedOnceAndTheNextOneStillGoesThrough) {
    TestFolder folder("save-writer-fail");
    // A file where the folder should be: no write can go there.
    WriteText(folder.path() / "not-a-folder", "x");
    const std::filesystem::path missing = folder.path() / "not-a-folder" / "save.kvsave";
    const std::filesystem::path good = folder.path() / "save.kvsave";
    KV_SaveWriter writer;
    writer.Submit(missing, Bytes("lost"));
    writer.Flush();
    const std::vector<std::string> failures = writer.TakeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("not-a-folder"), std::string::npos) << failures[0];
    EXPECT_TRUE(writer.TakeFailures().empty()) << "a failure is told once";
    writer.Submit(good, Bytes("kept"));
    writer.Flush();
    EXPECT_EQ(Text(good), "kept");
    EXPECT_TRUE(writer.TakeFailures().empty());
}

}  // namespace
