/*
 * Opens data folders below a throwaway temporary directory and checks where paths lead. The chosen
 * folder is shared static state, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/core/DataFolder.h"

namespace fs = std::filesystem;

namespace {

class DataFolderTest : public ::testing::Test {
protected:
    DataFolderTest() {
        // The random suffix keeps parallel runs out of each other's folders.
        dir = fs::temp_directory_path() / ("korvalen-data-" + std::to_string(std::random_device{}()));
        DataFolder::Reset();
    }
    ~DataFolderTest() override {
        DataFolder::Reset();
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

TEST_F(DataFolderTest, GivenFolderIsCreatedAndJoinsRelativePaths) {
    ASSERT_TRUE(DataFolder::Open(dir / "nested" / "data").ok());
    EXPECT_TRUE(fs::is_directory(dir / "nested" / "data"));
    EXPECT_EQ(DataFolder::Path("preferences.json"), dir / "nested" / "data" / "preferences.json");
}

TEST_F(DataFolderTest, AFileInTheWayKeepsThePreviousFolder) {
    ASSERT_TRUE(DataFolder::Open(dir).ok());
    { std::ofstream(dir / "plain-file") << "x"; }
    EXPECT_FALSE(DataFolder::Open(dir / "plain-file").ok());
    EXPECT_EQ(DataFolder::Root(), dir);
}

TEST_F(DataFolderTest, DefaultIsTheGamesPerUserFolder) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied at once, since setenv may invalidate the pointer from getenv.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    // No Open came first: asking for the root is enough to choose and create the default.
    EXPECT_EQ(DataFolder::Root(), dir / "Korvalen" / "Korvalen");
    EXPECT_TRUE(fs::is_directory(dir / "Korvalen" / "Korvalen"));
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
