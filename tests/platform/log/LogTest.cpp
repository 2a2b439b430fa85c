/*
 * Checks the logger's rich-text stripping, its buffer of recent lines and its size-capped log
 * file. Logger keeps its state process-wide, so the tests that log first turn the console off, and
 * the buffer test empties what earlier tests left behind. The file test has to close the log
 * before it reads the files back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/log/Log.h"
#include "support/TestFolder.h"

TEST(Log, StripsAndColoursRichTextTags) {
    struct Case {
        const char* in;
        const char* plain;
    };
    // Known tags vanish and the text around them stays as it is, which is why the first case ends
    // up with two spaces before Boot. A loose < or an unknown tag is ordinary text.
    const Case cases[] = {
        {"<b><color=teal>GAMESTATE ► </color></b> Boot", "GAMESTATE ►  Boot"},
        {"<color=#FF8800>x</color>", "x"},
        {"a < b and <unknown> stays", "a < b and <unknown> stays"},
        {"<alpha=#80>faint", "faint"},
    };
    for (const auto& c : cases) EXPECT_EQ(Logger::StripTags(c.in), c.plain) << c.in;
    EXPECT_NE(Logger::ToAnsi("<color=red>x</color>").find("\x1b[31m"), std::string::npos);
}

TEST(Log, RecentLinesAreTakenOnce) {
    Logger::SetConsole(false);
    Logger::TakeRecent();
    Log("<b>one</b>");
    Log("two", LogLevel::Warning);
    auto lines = Logger::TakeRecent();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "one");
    EXPECT_EQ(lines[1], "[warning] two");
    EXPECT_TRUE(Logger::TakeRecent().empty());
}

TEST(Log, TheFileIsCappedAndKeepsOnePreviousFile) {
    Logger::SetConsole(false);
    TestFolder folder("korvalen-log");
    const auto file = folder / "game.log";
    auto read = [](const std::filesystem::path& f) {
        std::ifstream in(f);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // 301 bytes against a cap of 200, so opening the log already moves this file to game.log.1.
    WriteText(file, std::string(300, 'x') + "\n");  // a long earlier session
    Logger::OpenFile(file, 200);
    EXPECT_EQ(read(folder / "game.log.1").size(), 301u) << "a full file is set aside when the game starts";
    // Ten lines of 7 bytes and thirty of 8 make 310 bytes. That passes the cap once, and the file
    // set aside then replaces the one full of x.
    for (int i = 0; i < 40; ++i) Log("line " + std::to_string(i));
    Logger::CloseFile();
    std::vector<std::string> names = folder.Names("game.log");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"game.log", "game.log.1"})) << "one previous file";
    const std::string current = read(file), previous = read(folder / "game.log.1");
    EXPECT_LT(current.size(), 200u);
    EXPECT_LE(previous.size(), 200u + 8);
    EXPECT_NE(current.find("line 39\n"), std::string::npos) << "the newest line is in the file";
    EXPECT_EQ(previous.find('x'), std::string::npos) << "the oldest text has gone";

    Logger::OpenFile(file, 200);
    Log("again");
    Logger::CloseFile();
    EXPECT_EQ(read(file), current + "again\n") << "a file under its cap is appended to";
}
