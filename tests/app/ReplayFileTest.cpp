// The recording's text: what is written reads back the same, and every way a file can be broken
// is refused with its line and reason.
#include <gtest/gtest.h>

#include <sstream>

#include "app/Base64.h"
#include "app/ReplayFile.h"

namespace {

// A valid header without its newline, which the callers add. Fields not set here keep their
// defaults.
std::string HeaderText() {
    ReplayHeader h;
    h.gameVersion = "1.0.0";
    h.seed = 42;
    h.fixedStep = true;
    h.files["preferences.json"] = "{\"a\":1}";
    return ReplayFile::HeaderLine(h);
}

// Parses strictly: without the second argument of Parse, a recording that lacks its end line is
// refused.
ResultOf<Replay> ParseText(const std::string& text) {
    std::istringstream in(text);
    return ReplayFile::Parse(in);
}

// Lengths 0 to 3 cover each amount of padding: one byte gives two "=", two bytes give one and
// three give none. The binary sample passes its length, 11, because the string would otherwise
// stop at the leading zero byte.
TEST(Base64, BytesComeBackWhole) {
    for (std::string bytes : {std::string(), std::string("a"), std::string("ab"), std::string("abc"),
                              std::string("\0\xff\x80 binary\n", 11)}) {
        const std::string text = Base64::Encode(bytes);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(Base64::Decode(text), bytes) << text;
    }
    EXPECT_EQ(Base64::Encode("Man"), "TWFu");
    // In turn: a length that is no multiple of four, padding before a letter, too much padding,
    // padding in front, a character outside the alphabet, and more text after a padded group.
    for (const char* bad : {"abc", "ab=c", "a===", "=abc", "ab!c", "TQ==TWFu"})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

TEST(ReplayFile, WrittenLinesReadBack) {
    ReplayHeader h;
    h.gameVersion = "2.1.0";
    // The largest 64-bit value, which would be rounded if the seed passed through a double on its
    // way.
    h.seed = 18446744073709551615ull;
    h.fixedStep = false;
    h.autoplay = true;
    h.ads = "fail";
    h.signedOut = true;
    h.window = true;
    h.clockMs = 1766620800123;
    h.files["preferences.json"] = "{}";
    // The explicit length keeps the zero byte in the middle; without it the content would end
    // after one byte.
    h.files["cloud/My_Saved_Game"] = std::string("\x01\x00\xfe", 3);

    ReplayFrame first;
    first.clockStepMs = 17;
    // Has no exact binary or short decimal form, so the equality check below fails if writing
    // drops digits.
    first.dt = 1.0 / 59.0;
    // One event of each kind used here: pointer and wheel events carry a position or amount, key
    // and pad events carry their code in the last field.
    first.input = {{Input::EventKind::Down, {540.3f, 960.7f}, 0},
                   {Input::EventKind::Move, {-1.5f, 2000.25f}, 0},
                   {Input::EventKind::Up, {0.1f, 0.2f}, 0},
                   {Input::EventKind::Wheel, {-3.0f, 0.0f}, 0},
                   {Input::EventKind::KeyDown, {}, SDLK_ESCAPE},
                   {Input::EventKind::KeyUp, {}, SDLK_SPACE},
                   {Input::EventKind::PadDown, {}, SDL_CONTROLLER_BUTTON_B}};
    ReplayFrame second;
    second.clockStepMs = -2;  // a real clock may be set back

    std::string text = ReplayFile::HeaderLine(h) + "\n";
    // An action line bears the number of the frame it precedes. Both actions numbered 1 therefore
    // end up in the first frame's "before" list, in the order written, and the one numbered 3,
    // with no frame 3 following, ends up in "after".
    text += ReplayFile::ActionLine(1, {"{\"cmd\":\"pref\"}", false}) + "\n";
    text += ReplayFile::ActionLine(1, {{}, true}) + "\n";
    text += ReplayFile::FrameLine(1, first) + "\n";
    text += ReplayFile::FrameLine(2, second) + "\n";
    text += ReplayFile::ActionLine(3, {{}, false}) + "\n";
    text += ReplayFile::EndLine(2, "00ff") + "\n";

    ResultOf<Replay> read = ParseText(text);
    ASSERT_TRUE(read.ok()) << read.error;
    const Replay& r = read.value;
    EXPECT_EQ(r.header.gameVersion, "2.1.0");
    EXPECT_EQ(r.header.seed, h.seed);
    EXPECT_FALSE(r.header.fixedStep);
    EXPECT_TRUE(r.header.autoplay);
    EXPECT_EQ(r.header.ads, "fail");
    EXPECT_TRUE(r.header.signedOut);
    EXPECT_TRUE(r.header.window);
    EXPECT_EQ(r.header.clockMs, h.clockMs);
    EXPECT_EQ(r.header.files, h.files);
    ASSERT_EQ(r.frames.size(), 2u);
    ASSERT_EQ(r.frames[0].before.size(), 2u);
    EXPECT_EQ(r.frames[0].before[0].driveLine, "{\"cmd\":\"pref\"}");
    EXPECT_TRUE(r.frames[0].before[1].driveLine.empty());
    EXPECT_TRUE(r.frames[0].before[1].background);
    EXPECT_EQ(r.frames[0].clockStepMs, 17);
    EXPECT_EQ(r.frames[0].dt, first.dt) << "the frame's seconds exactly";
    EXPECT_EQ(r.frames[0].input, first.input) << "positions exactly, every kind of event";
    EXPECT_EQ(r.frames[1].clockStepMs, -2);
    // The second frame was written without a dt, and it must read back as absent, not as zero
    // seconds.
    EXPECT_FALSE(r.frames[1].dt);
    ASSERT_EQ(r.after.size(), 1u);
    EXPECT_FALSE(r.after[0].background);
    EXPECT_EQ(r.hash, "00ff");
}

TEST(ReplayFile, BrokenFilesAreRefusedSayingWhere) {
    const std::string header = HeaderText() + "\n";
    const std::string frame1 = "{\"f\":1}\n";
    const std::string end1 = "{\"end\":1,\"hash\":\"ab\"}\n";
    struct Case {
        std::string text;
        std::string expected;  // part of the message
    } cases[] = {
        {"", "not a recording"},
        {"hello\n", "line 1: this is not a recording"},
        {"{\"cmd\":\"step\"}\n", "line 1: this is not a recording"},
        {"{\"replay\":2,\"game\":\"1\"}\n", "line 1: a recording of format 2; this build plays format 1"},
        {"{\"replay\":1,\"game\":\"1\"}\n", "line 1: \"seed\" is missing"},
        {header.substr(0, header.size() / 2) + "\n", "line 1"},
        {header, "stops after frame 0 without its end line"},
        {header + frame1 + "{\"f\":2,\"inp", "line 3: malformed JSON"},
        {header + frame1 + "{\"f\":3}\n" + end1, "line 3: frame 3 where frame 2 comes next"},
        {header + frame1, "stops after frame 1 without its end line (cut short?"},
        {header + frame1 + "{\"end\":5,\"hash\":\"ab\"}\n", "line 3: the end names frame 5 but the last frame is 1"},
        {header + frame1 + end1 + frame1, "line 4: a line after the recording's end"},
        {header + "{\"f\":1,\"input\":[[\"jump\",1]]}\n" + end1, "line 2: unknown input event \"jump\""},
        {header + "{\"f\":1,\"input\":[[\"down\",1]]}\n" + end1, "line 2: input event \"down\" takes 2 numbers"},
        {header + "{\"f\":1,\"input\":[[\"keydown\",1.5]]}\n" + end1, "takes a key or button number"},
        {header + "{\"f\":1,\"dt\":-1}\n" + end1, "\"dt\" is not a number of seconds"},
        {header + "{\"f\":1,\"clock\":\"soon\"}\n" + end1, "\"clock\" is not a whole number"},
        {header + "{\"f\":1,\"drive\":\"\"}\n" + frame1 + end1, "\"drive\" is empty"},
        {header + "[1,2]\n" + end1, "line 2: a line of a recording is a JSON object"},
        {"{\"replay\":1,\"game\":\"1\",\"seed\":1,\"fixedStep\":true,\"autoplay\":false,\"ads\":\"ready\","
         "\"signedOut\":false,\"window\":false,\"clock\":0,\"files\":{\"../escape\":\"\"}}\n",
         "\"../escape\" is not inside the data folder"},
        {"{\"replay\":1,\"game\":\"1\",\"seed\":1,\"fixedStep\":true,\"autoplay\":false,\"ads\":\"ready\","
         "\"signedOut\":false,\"window\":false,\"clock\":0,\"files\":{\"save\":\"***\"}}\n",
         "the file \"save\" is not base64 text"},
    };
    for (const Case& c : cases) {
        ResultOf<Replay> read = ParseText(c.text);
        EXPECT_FALSE(read.ok()) << c.text;
        EXPECT_NE(read.error.find(c.expected), std::string::npos) << read.error << "\nexpected: " << c.expected;
    }
}

// A partial read drops the half-written tail and keeps what came before: here frame 1, the driver
// line that belongs to frame 2, and frame 2. The strict read of the same text is refused.
TEST(ReplayFile, ACutRecordingReadsAsPartialUpToItsLastWholeLine) {
    const std::string cut = HeaderText() + "\n{\"f\":1}\n{\"f\":2,\"drive\":\"{}\"}\n{\"f\":2}\n{\"f\":3,\"inp";
    ResultOf<Replay> read = ParseText(cut);
    EXPECT_FALSE(read.ok()) << "refused unless asked for";
    std::istringstream in(cut);
    read = ReplayFile::Parse(in, true);
    ASSERT_TRUE(read.ok()) << read.error;
    // This flag is how a caller tells a partial recording from one that has its end line.
    EXPECT_FALSE(read.value.ended);
    EXPECT_EQ(read.value.frames.size(), 2u);
    EXPECT_EQ(read.value.frames[1].before.size(), 1u);
    // Only the very last line may be half written.
    std::istringstream broken(HeaderText() + "\n{\"f\":1\n{\"f\":2}\n");
    // The malformed line here is followed by another, so it is damage in the middle and not a cut,
    // and even a partial read refuses it.
    EXPECT_FALSE(ReplayFile::Parse(broken, true).ok());
}

TEST(ReplayFile, BlankLinesAndAFinalNewlineDoNotMatter) {
    // Mixes empty lines, a carriage return before a newline, and a last line with no newline at
    // all.
    ResultOf<Replay> read = ParseText(HeaderText() + "\n\n{\"f\":1}\r\n\n{\"end\":1,\"hash\":\"x\"}");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.value.frames.size(), 1u);
}

}  // namespace
