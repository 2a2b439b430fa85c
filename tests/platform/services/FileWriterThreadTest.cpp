#include "platform/services/FileWriterThread.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TestFolder.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Files handed over faster than the disk takes them: each file ends with the last bytes given,
// whole, every write is told over (a replaced one with the write that carried newer bytes), and
// none is left unwritten when the writer stops.
TEST(FileWriterThread, TheLastBytesGivenForAFileAreTheOnesOnDiskAndNoneIsLostAtTheEnd) {
    TestFolder folder("file-writer");
    const std::filesystem::path a = folder.path() / "a.bin", b = folder.path() / "sub" / "b.bin";
    {
        FileWriterThread writer;
        std::vector<FileWriterThread::Receipt> receipts;
        for (int i = 0; i < 200; ++i) {
            receipts.push_back(writer.Submit(a, Bytes("a" + std::to_string(i))));
            if (i % 7 == 0) receipts.push_back(writer.Submit(b, Bytes("b" + std::to_string(i))));
        }
        writer.Flush();
        EXPECT_EQ(ReadText(a), "a199");
        EXPECT_EQ(ReadText(b), "b196") << "a missing folder is made";
        EXPECT_LE(writer.written(), 200 + 29) << "replaced bytes are not written";
        for (const FileWriterThread::Receipt& receipt : receipts) {
            Result result = Result::Failure("not told");
            EXPECT_TRUE(writer.Finished(receipt, result));
            EXPECT_TRUE(result.ok()) << result.error;
        }
        writer.Submit(a, Bytes("last"));
    }  // stopping writes what is still queued
    EXPECT_EQ(ReadText(a), "last");
    EXPECT_FALSE(std::filesystem::exists(a.string() + ".tmp"));
}

TEST(FileWriterThread, AFailedWriteIsToldOnceAndTheNextOneStillGoesThrough) {
    TestFolder folder("file-writer-fail");
    // A file where the folder should be: no write can go there.
    WriteText(folder.path() / "not-a-folder", "x");
    const std::filesystem::path missing = folder.path() / "not-a-folder" / "save.bin";
    const std::filesystem::path good = folder.path() / "save.bin";
    // What the writer stores is what the transform makes of the bytes and their key.
    FileWriterThread writer([](std::span<const uint8_t> in, std::string_view key, std::vector<uint8_t>& out) {
        out.assign(key.begin(), key.end());
        out.insert(out.end(), in.begin(), in.end());
        return Result::Success();
    });
    const FileWriterThread::Receipt lost = writer.Submit(missing, Bytes("lost"));
    writer.Flush();
    Result result;
    ASSERT_TRUE(writer.Finished(lost, result));
    EXPECT_NE(result.error.find("not-a-folder"), std::string::npos) << result.error;
    EXPECT_TRUE(writer.lastWriteFailed());
    const std::vector<std::string> failures = writer.TakeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("not-a-folder"), std::string::npos) << failures[0];
    EXPECT_TRUE(writer.TakeFailures().empty()) << "a failure is told once";
    writer.Submit(good, Bytes("kept"), "key:");
    writer.Flush();
    EXPECT_EQ(ReadText(good), "key:kept");
    EXPECT_FALSE(writer.lastWriteFailed());
    EXPECT_TRUE(writer.TakeFailures().empty());
}

}  // namespace
