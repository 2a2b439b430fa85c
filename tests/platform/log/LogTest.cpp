#include <gtest/gtest.h>

#include "platform/log/Log.h"

TEST(Log, StripsAndColoursRichTextTags) {
    struct Case {
        const char* in;
        const char* plain;
    };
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
