/*
 * Covers the path from a marked-up string to wrapped lines. RichText::Parse turns the string into
 * runs of one style each, and TextLayout::Lines breaks those runs into lines using a measuring
 * function. The first table checks the runs, the second the lines, and the tests between them
 * cover the helpers that strip tags or look for colours. A made-up measure with fixed character
 * widths keeps the line breaks independent of any font.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

namespace {

// One expected run: text ("\n" for a line break), bold, colour as #RRGGBBAA or "" for none, alpha.
struct R {
    // Not explicit and with defaults, so a table entry can be just the text or stop after the last
    // field that matters.
    R(std::string t, bool b = false, std::string c = "", float a = 1.0f)
        : text(std::move(t)), bold(b), color(std::move(c)), alpha(a) {}
    std::string text;
    bool bold;
    std::string color;
    float alpha;
};

struct ParseCase {
    std::string name;
    std::string input;
    std::vector<R> runs;
};
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

// Writes a colour as text so that it can be compared exactly. Adding 0.5 rounds to the nearest
// step; without it, a channel slightly below 128 after the multiplication would print as 7F.
std::string Hex(const Color& c) {
    char buf[16];
    auto ch = [](float v) { return unsigned(v * 255.0f + 0.5f); };
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", ch(c.r), ch(c.g), ch(c.b), ch(c.a));
    return buf;
}

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsIntoStyledRuns) {
    const ParseCase& c = GetParam();
    auto runs = RichText::Parse(c.input);
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        const RichRun& got = runs[i];
        const R& want = c.runs[i];
        SCOPED_TRACE("run " + std::to_string(i));
        EXPECT_EQ(got.lineBreak ? "\n" : got.text, want.text);
        EXPECT_EQ(got.bold, want.bold);
        // A run without a colour of its own compares as an empty string, whatever its colour field
        // holds.
        EXPECT_EQ(got.hasColor ? Hex(got.color) : "", want.color);
        // Separate from the colour's alpha: for #00FF0080 the 80 stays in the colour and this
        // remains 1.
        EXPECT_NEAR(got.alpha, want.alpha, 1e-3f);
    }
}

// Closing a colour returns to the enclosing one, so c after the blue b is red again. An alpha tag
// holds until the next one, with 66 read as 102 / 255 = 0.4. Ignored tags vanish without splitting
// the run, which is why x and y join into one, while unknown or malformed tags stay in the text as
// typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        ParseCase{"Plain", "Tap to play", {{"Tap to play"}}},
        ParseCase{"Bold", "<b>Best</b> score", {{"Best", true}, {" score"}}},
        ParseCase{"HexColour", "<color=#FF8000>hot</color>", {{"hot", false, "#FF8000FF"}}},
        ParseCase{"HexColourWithAlpha", "<color=#00FF0080>x</color>", {{"x", false, "#00FF0080"}}},
        ParseCase{"NamedColour", "<color=teal>A</color>B", {{"A", false, "#008080FF"}, {"B"}}},
        ParseCase{"QuotedName", "<color=\"Red\">A</color>", {{"A", false, "#FF0000FF"}}},
        ParseCase{"NestedColours",
                  "<color=red>a<color=blue>b</color>c</color>",
                  {{"a", false, "#FF0000FF"}, {"b", false, "#0000FFFF"}, {"c", false, "#FF0000FF"}}},
        ParseCase{"AlphaUntilChanged", "<alpha=#66>dim<alpha=#FF>full", {{"dim", false, "", 0.4f}, {"full"}}},
        ParseCase{
            "BoldColourInside", "<b><color=teal>TAG ► </color></b>text", {{"TAG ► ", true, "#008080FF"}, {"text"}}},
        ParseCase{"LineBreaks", "A\nB<br>C<br/>D", {{"A"}, {"\n"}, {"B"}, {"\n"}, {"C"}, {"\n"}, {"D"}}},
        ParseCase{"IgnoredTags", "<i>x</i><size=40>y</size>", {{"xy"}}},
        ParseCase{"MalformedColourIsText", "<color=#GG0000>x", {{"<color=#GG0000>x"}}},
        ParseCase{"UnknownTagIsText", "<heart> 3", {{"<heart> 3"}}},
        ParseCase{"LoneAngleIsText", "a < b > c", {{"a < b > c"}}}),
    [](const auto& info) { return info.param.name; });

// Strip follows the parser's idea of a tag: known ones go, a br becomes a line break, and an
// unknown one is kept.
TEST(RichText, StripKeepsTextAndLineBreaks) {
    EXPECT_EQ(RichText::Strip("<b><color=teal>GAMESTATE ► </color></b>Home"), "GAMESTATE ► Home");
    EXPECT_EQ(RichText::Strip("1<br>2\n<alpha=#66>3"), "1\n2\n3");
    EXPECT_EQ(RichText::Strip("<nope>"), "<nope>");
}

// Other valid tags do not count, and neither does a colour tag whose name is not known, since it
// would be shown as text.
TEST(RichText, ColourTagsAreDetectedOnlyWhenValid) {
    EXPECT_TRUE(RichText::HasColorTags("a<color=red>b</color>"));
    EXPECT_FALSE(RichText::HasColorTags("<b>a</b><alpha=#80>b"));
    EXPECT_FALSE(RichText::HasColorTags("<color=notacolour>b"));
}

// 10 px per character, 12 px per bold character.
int FakeMeasure(std::string_view s, bool bold) { return int(s.size()) * (bold ? 12 : 10); }

// A width of 0 means no wrapping, so only explicit line breaks divide the text.
struct WrapCase {
    std::string name;
    std::string input;
    int width;
    std::vector<std::string> lines;
};
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class TextLayoutWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextLayoutWrap, BreaksIntoLines) {
    const WrapCase& c = GetParam();
    auto lines = TextLayout::Lines(RichText::Parse(c.input), c.width, FakeMeasure);
    EXPECT_EQ(TextLayout::LineTexts(lines), c.lines);
}

// A line may fill the width exactly, and the space at a wrap is dropped. At 80, "one two" takes 70
// and a third word would not fit. A word too long for any line starts on a new one and is cut
// every four characters at 40. A change of style is no place to break: bold ab and plain cd take
// 24 + 20 = 44 and stay together at 50. Empty input gives no lines, but an empty line between two
// breaks is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutWrap,
    ::testing::Values(WrapCase{"NoWrap", "hello world", 0, {"hello world"}},
                      WrapCase{"WrapsBetweenWords", "hello world", 60, {"hello", "world"}},
                      WrapCase{"ExactFit", "hello world", 110, {"hello world"}},
                      WrapCase{"SeveralWordsPerLine", "one two three four", 80, {"one two", "three", "four"}},
                      WrapCase{"LongWordSplits", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
                      WrapCase{"LongWordAfterShort", "ab cdefghij", 40, {"ab", "cdef", "ghij"}},
                      WrapCase{"EmptyLineKept", "a\n\nb", 0, {"a", "", "b"}},
                      WrapCase{"LeadingSpacesKept", "  lead", 0, {"  lead"}},
                      WrapCase{"WordAcrossStyles", "<b>ab</b>cd ef", 50, {"abcd", "ef"}},
                      WrapCase{"Empty", "", 100, {}}),
    [](const auto& info) { return info.param.name; });

TEST(TextLayout, PiecesKeepTheirStyleAndPosition) {
    auto runs = RichText::Parse("<b>ab</b>cd");
    auto lines = TextLayout::Lines(runs, 0, FakeMeasure);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].pieces.size(), 2u);
    // A piece refers to its run by index, so the list given to Lines is still needed to look up
    // the style.
    EXPECT_TRUE(runs[lines[0].pieces[0].run].bold);
    EXPECT_EQ(lines[0].pieces[0].width, 24);
    // The second piece starts where the bold one ends, 2 * 12 = 24, and its own 20 bring the line
    // to 44.
    EXPECT_EQ(lines[0].pieces[1].x, 24);
    EXPECT_EQ(lines[0].width, 44);
}

}  // namespace
