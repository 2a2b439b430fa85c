/*
 * Guards the depth limit on JSON that comes from outside. The first tests call JsonText directly,
 * to pin down where a text is refused and how the throwing and non-throwing parsers report it. The
 * last one sends deep texts through the driver, preferences, localization, sound and game service
 * readers, and checks that each reports or sets aside the bad input.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/SynthParser.h"
#include "platform/core/JsonText.h"
#include "platform/driver/Driver.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Preferences.h"
#include "platform/services/AnswerQueue.h"
#include "platform/services/LocalGameServices.h"
#include "support/TestFolder.h"

namespace {

using Json = nlohmann::json;
constexpr size_t npos = std::string_view::npos;

std::string Nested(size_t levels, const std::string& inner = "1") {
    return std::string(levels, '[') + inner + std::string(levels, ']');
}

TEST(JsonText, TextsNestedDeeperThanTheLimitAreRefusedAtTheirBracket) {
    struct Case {
        const char* name;
        std::string text;
        size_t tooDeepAt;  // npos: accepted
    };
    const size_t limit = JsonText::kMaxDepth;
    // In the object case the five characters {"a": open level 1 and limit - 1 lists fill the rest,
    // so the inner brace is the one too many, at offset 5 + limit - 1. The last case must stop at
    // the limit, without looking for closing brackets.
    const Case cases[] = {
        {"at the limit", Nested(limit), npos},
        {"one past the limit", Nested(limit + 1), limit},
        {"objects count as lists do", "{\"a\":" + Nested(limit - 1, "{}") + "}", 5 + limit - 1},
        {"brackets inside a string do not count", "[\"" + std::string(500, '[') + "\"]", npos},
        {"an escaped quote does not end the string", "[\"\\\"" + std::string(500, '{') + "\"]", npos},
        {"levels closed again are not counted twice", "[" + Nested(limit - 1) + "," + Nested(limit - 1) + "]", npos},
        {"a million brackets, never closed", std::string(1'000'000, '['), limit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JsonText::TooDeepAt(c.text), c.tooDeepAt);
        const bool refused = c.tooDeepAt != npos;
        EXPECT_EQ(JsonText::TryParse(c.text).is_discarded(), refused);
        if (!refused) continue;
        try {
            JsonText::Parse(c.text);
            ADD_FAILURE() << "parsed";
        } catch (const Json::parse_error& e) {
            // The parser library counts bytes from 1, while TooDeepAt gives an offset from 0.
            EXPECT_EQ(e.byte, c.tooDeepAt + 1);
            EXPECT_NE(std::string(e.what()).find("nest deeper than 64 levels"), std::string::npos) << e.what();
        }
    }
}

// The library reports a number overflow as out_of_range, not as parse_error. Callers that catch
// parse_error alone depend on JsonText turning one into the other.
TEST(JsonText, ANumberBeyondADoubleIsAMalformedText) {
    for (const char* text : {"[1e999]", "{\"Framerate\": -555e5555}"}) {
        EXPECT_THROW(JsonText::Parse(text), Json::parse_error) << text;
        EXPECT_TRUE(JsonText::TryParse(text).is_discarded()) << text;
    }
}

// Every reader of a file the player or a script can hand the game says "no" to a deep text, with
// its usual message for a malformed one, and goes on.
TEST(JsonText, EveryOutsideReaderRefusesADeepTextAndGoesOn) {
    Logger::SetConsole(false);
    TestFolder folder("korvalen-jsondepth");
    const std::string deep = "{\"x\":" + Nested(200'000) + "}";

    Driver driver;
    driver.Register("echo", [](const Json&) { return Json{{"echo", true}}; });
    // The plain parser will do for the reply, because the deep input is not echoed in it.
    const Json answer = Json::parse(driver.Execute("{\"cmd\":\"echo\",\"x\":" + Nested(200'000) + "}"));
    EXPECT_FALSE(answer["ok"]);
    EXPECT_NE(answer["error"].get<std::string>().find("malformed JSON"), std::string::npos) << answer;
    EXPECT_TRUE(Json::parse(driver.Execute("{\"cmd\":\"echo\"}"))["ok"]) << "the next line is run as usual";

    WriteText(folder / "preferences.json", deep);
    Preferences prefs;
    EXPECT_FALSE(prefs.Open(folder / "preferences.json").ok());
    // The refused file is kept under a new name, so its content is not lost when preferences are
    // next written.
    EXPECT_EQ(folder.Names("preferences.json.corrupt").size(), 1u);

    WriteText(folder / "xx.json", deep);
    Localization localization;
    EXPECT_NE(localization.LoadLanguage("xx", folder / "xx.json").error.find("not valid JSON"), std::string::npos);

    // ParseFolder reads a whole folder, so the sounds get their own, away from the other JSON
    // files of this test.
    TestFolder sounds("korvalen-jsondepth-sounds");
    WriteText(sounds / "deep.json", "{\"hum\": {\"layers\": " + Nested(200'000, "{}") + "}}");
    WriteText(sounds / "tick.json", R"({"tick": {"layers": [{"duration": 0.05}]}})");
    const SynthParser::Parsed clips = SynthParser::ParseFolder(sounds.path());
    ASSERT_EQ(clips.errors.size(), 1u);
    EXPECT_NE(clips.errors[0].find("deep.json: not valid JSON ("), npos) << clips.errors[0];
    EXPECT_NE(clips.errors[0].find("nest deeper than 64 levels"), npos) << clips.errors[0];
    ASSERT_EQ(clips.clips.size(), 1u) << "the other files of the folder are read as usual";
    EXPECT_EQ(clips.clips[0].name, "tick");

    WriteText(folder / "game-services.json", "{\"achievements\":" + Nested(200'000, "{}") + "}");
    AnswerQueue answers;
    // The constructor already reads the file. The queue is declared first and so outlives the
    // services that were given it.
    LocalGameServices services(folder / "game-services.json", answers, 1);
    EXPECT_EQ(folder.Names("game-services.json.corrupt-").size(), 1u);
}

}  // namespace
