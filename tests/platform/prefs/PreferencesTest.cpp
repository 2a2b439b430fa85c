/*
 * Checks a store of integer preferences kept in a JSON file. Each change is written at once
 * through a temporary file, and memory keeps the value when that write fails. A file whose content
 * is unusable is set aside under a new name and replaced by an empty store, whereas a path that
 * cannot be read at all is left alone. The tests compare the store's answers with the bytes on
 * disk, and use the recent log lines to tell the failures apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a folder of its own under the system's temporary directory, so tests share no
// files.
class PreferencesTest : public ::testing::Test {
protected:
    PreferencesTest() {
        dir = fs::temp_directory_path() / ("korvalen-prefs-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        file = dir / Preferences::kFileName;
        Logger::SetConsole(false);
        // Discards lines logged earlier, so Logged() cannot match something from a previous test.
        Logger::TakeRecent();
    }
    ~PreferencesTest() override {
        // The overload with an error code does not throw for file system errors, which matters in
        // a destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Binary mode keeps the bytes exact. The temporary stream closes at the end of the statement,
    // so the file is complete when the caller goes on.
    static void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<fs::path> CorruptCopies() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().starts_with("preferences.json.corrupt-")) out.push_back(e.path());
        return out;
    }
    // Takes the recent lines out of the log while searching them, so a second call does not see
    // the lines of the first.
    static bool Logged(const std::string& part) {
        for (const auto& line : Logger::TakeRecent())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    fs::path dir, file;
};

TEST_F(PreferencesTest, MissingKeysReadAsTheCallersDefault) {
    Preferences prefs;
    ASSERT_TRUE(prefs.Open(file).ok()) << "a missing file is an empty store";
    prefs.SetInt("Framerate", 45);
    struct Case {
        const char* key;
        int def;
        int expected;
    };
    const Case cases[] = {
        {"RenderScale", 1, 1}, {"DebugConsoleEnabled", 0, 0}, {"Other", -5, -5}, {"Framerate", 60, 45}};
    for (const auto& c : cases) EXPECT_EQ(prefs.GetInt(c.key, c.def), c.expected) << c.key;
    // Asking for a value with a default must not store that default.
    EXPECT_FALSE(prefs.HasKey("RenderScale"));
    EXPECT_TRUE(prefs.HasKey("Framerate"));
}

TEST_F(PreferencesTest, EveryChangeReachesTheFileAtOnce) {
    {
        Preferences prefs;
        prefs.Open(file);
        prefs.SetInt("MusicEnabled", 0);
        prefs.SetInt("Framerate", 240);
        // The lowest int is written as a subtraction because 2147483648 does not fit in an int, so
        // negating that literal would not give an int.
        prefs.SetInt("Negative", -2147483647 - 1);
        prefs.SetInt("Gone", 3);
        prefs.DeleteKey("Gone");
    }  // no Save: nothing may be waiting in memory
    EXPECT_EQ(nlohmann::json::parse(Read(file)),
              nlohmann::json({{"MusicEnabled", 0}, {"Framerate", 240}, {"Negative", -2147483647 - 1}}));
    // The temporary file must not be left behind after a successful write.
    EXPECT_FALSE(fs::exists(dir / "preferences.json.tmp"));

    Preferences again;
    ASSERT_TRUE(again.Open(file).ok());
    EXPECT_EQ(again.GetInt("MusicEnabled", 1), 0);
    EXPECT_EQ(again.GetInt("Framerate", 60), 240);
    EXPECT_EQ(again.GetInt("Negative", 0), -2147483647 - 1);
    EXPECT_FALSE(again.HasKey("Gone"));

    // Clearing must reach the file at once as well, which the second store, opened afresh,
    // confirms.
    again.DeleteAll();
    Preferences emptied;
    emptied.Open(file);
    EXPECT_FALSE(emptied.HasKey("Framerate"));
}

TEST_F(PreferencesTest, CorruptFileIsKeptAsideAndReplacedByAnEmptyStore) {
    // Nested 100,000 arrays deep: such input has to end as an ordinary corrupt file rather than
    // exhaust the stack.
    const std::string deep = "{\"Audio\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    struct Case {
        const char* name;
        const char* text;
    };
    // Anything but an object whose values are all integers in the range of int counts as corrupt.
    // The two range rows lie one past each limit, 2147483647 and -2147483648. One bad value
    // rejects the good ones beside it, so Framerate must be missing in every row.
    const Case cases[] = {
        {"empty file", ""},
        {"not JSON", "RenderScale=2"},
        {"cut short", "{\"RenderScale\": 2"},
        {"array", "[1, 2]"},
        {"bare number", "60"},
        {"text value", "{\"Framerate\": \"60\"}"},
        {"fraction", "{\"RenderScale\": 0.75}"},
        {"boolean", "{\"MusicEnabled\": true}"},
        {"null", "{\"MusicEnabled\": null}"},
        {"nested", "{\"Audio\": {\"MusicEnabled\": 1}}"},
        {"too large", "{\"Framerate\": 2147483648}"},
        {"too small", "{\"Framerate\": -2147483649}"},
        {"one bad among good", "{\"Framerate\": 60, \"RenderScale\": \"high\"}"},
        {"nested too deeply", deep.c_str()},
        {"a number beyond any double", "{\"Framerate\": 555e5555}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the copies of earlier rows, so that exactly one copy can be expected below.
        for (const auto& old : CorruptCopies()) fs::remove(old);
        Write(file, c.text);

        Preferences prefs;
        EXPECT_FALSE(prefs.Open(file).ok());
        EXPECT_TRUE(Logged("Corrupt preferences file"));
        EXPECT_FALSE(prefs.HasKey("Framerate")) << "nothing is taken from a corrupt file";
        auto copies = CorruptCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(Read(copies[0]), c.text) << "the corrupt file is kept byte for byte";
        // The empty store is already on disk after Open(), before any value is set.
        EXPECT_EQ(nlohmann::json::parse(Read(file)), nlohmann::json::object());

        // Although Open() reported failure, the store stays attached to the file and later changes
        // are saved.
        prefs.SetInt("Framerate", 30);
        EXPECT_EQ(nlohmann::json::parse(Read(file)), nlohmann::json({{"Framerate", 30}}));
    }
}

// Both files are set aside in quick succession, so a copy's name must stay unique even when the
// time is the same; otherwise the second would replace the first.
TEST_F(PreferencesTest, TwoCorruptFilesInOneSecondAreBothKept) {
    for (const char* text : {"first", "second"}) {
        Write(file, text);
        Preferences().Open(file);
    }
    std::vector<std::string> kept;
    for (const auto& copy : CorruptCopies()) kept.push_back(Read(copy));
    // Directory iteration has no fixed order, so the contents are sorted before the comparison.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PreferencesTest, FailingDiskIsLoggedAndLosesNothing) {
    Preferences prefs;
    prefs.Open(file);
    prefs.SetInt("Framerate", 90);
    fs::create_directory(dir / "preferences.json.tmp");  // the next write cannot create its temporary file

    prefs.SetInt("SoundEnabled", 0);
    EXPECT_TRUE(Logged("Cannot write"));
    EXPECT_EQ(prefs.GetInt("SoundEnabled", 1), 0) << "memory keeps the value";
    EXPECT_EQ(nlohmann::json::parse(Read(file)), nlohmann::json({{"Framerate", 90}})) << "old file whole";
    // With the obstacle still there, an explicit save has to report the failure to its caller.
    EXPECT_FALSE(prefs.Save().ok());

    fs::remove(dir / "preferences.json.tmp");
    // Save() writes everything held in memory, so the change that failed earlier reaches the file
    // now.
    EXPECT_TRUE(prefs.Save().ok());
    EXPECT_EQ(nlohmann::json::parse(Read(file)), nlohmann::json({{"Framerate", 90}, {"SoundEnabled", 0}}));
}

// Unreadable is treated differently from corrupt: no copy is made and later changes stay in
// memory, because the store does not know what it would be overwriting.
TEST_F(PreferencesTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    fs::create_directories(file / "inside");  // a folder where the file should be
    Preferences prefs;
    EXPECT_FALSE(prefs.Open(file).ok());
    EXPECT_TRUE(Logged("Cannot read"));
    prefs.SetInt("Framerate", 30);
    EXPECT_EQ(prefs.GetInt("Framerate", 60), 30);
    EXPECT_TRUE(fs::exists(file / "inside"));
    EXPECT_TRUE(CorruptCopies().empty());
}

TEST_F(PreferencesTest, ResetLeavesAFreshProcessWideStore) {
    Preferences::Get().Open(file);
    Preferences::Get().SetInt("VibrationEnabled", 0);
    Preferences::Reset();
    EXPECT_TRUE(Preferences::Get().file().empty());
    EXPECT_FALSE(Preferences::Get().HasKey("VibrationEnabled"));
    Preferences::Get().SetInt("VibrationEnabled", 1);  // memory only now
    // The file still holds the 0 from before the reset, which shows that the new store is no
    // longer tied to it.
    EXPECT_EQ(nlohmann::json::parse(Read(file)), nlohmann::json({{"VibrationEnabled", 0}}));
    // The store is shared by the whole process, so the value set above is cleared for whatever
    // test runs next.
    Preferences::Reset();
}

}  // namespace
