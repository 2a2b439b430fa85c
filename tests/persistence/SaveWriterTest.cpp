#include "persistence/KV_SaveWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BuildSettings.h"
#include "persistence/IndependentCodec.h"
#include "support/TestFolder.h"

namespace {

// The frame hands over a text and at once reuses its buffer; the file holds the last text given,
// compressed and encrypted as every save file is.
TEST(SaveWriter, TheFileHoldsTheLastTextGivenEncodedAsASaveFile) {
    TestFolder folder("save-writer");
    const std::filesystem::path file = folder.path() / "save.kvsave";
    const std::string password = BuildSettings::savePassword;
    KV_SaveWriter writer;
    std::string text;
    for (int i = 0; i < 50; ++i) {
        text.assign("{\"save\":").append(std::to_string(i)).append(1000, ' ').append("}");
        writer.Submit(file, text, password);
    }
    text.assign("overwritten after the last save was handed over");
    writer.Flush();
    bool ok = false;
    const std::string stored = independent::Decode(ReadBytes(file), password, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(stored, "{\"save\":49" + std::string(1000, ' ') + "}");
    EXPECT_TRUE(writer.TakeFailures().empty());
}

}  // namespace
