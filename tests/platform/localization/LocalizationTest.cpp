/*
 * Checks the loading of JSON language files, key lookup, parameter substitution and language
 * switching against real files in a temporary folder. The fixture writes an English and a Spanish
 * table before each test; a test loads them into its own `loc`, then sets parameters or switches
 * language and reads texts back. Loading has to come before a lookup that expects a text, because
 * a Localization with no table returns the key itself. The last test works on the process-wide
 * instance instead and resets it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
        // The random number keeps the folders of test processes running at the same time apart.
        dir = fs::temp_directory_path() / ("korvalen-loc-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        Write("en.json", R"({"S_HOME.TITLE.TAP_TO_PLAY": "Tap to play",
                             "S_EGG_OPENING.YOU_GET_CROWNS": "You get DUPLICATED_CROWNS crowns"})");
        Write("es.json", R"({"S_HOME.TITLE.TAP_TO_PLAY": "Toca para jugar",
                             "S_EGG_OPENING.YOU_GET_CROWNS": "Recibes {[DUPLICATED_CROWNS]} coronas"})");
        Write("notes.txt", "not a language");
        Logger::SetConsole(false);
        // Drops lines logged before this test, so that the message counts below start from
        // nothing.
        Logger::TakeRecent();
    }
    ~LocalizationTest() override {
        std::error_code ec;
        // The overload with an error code does not throw when the removal fails; an exception
        // leaving a destructor would end the whole test run.
        fs::remove_all(dir, ec);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a load reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    fs::path dir;
    Localization loc;
};

TEST_F(LocalizationTest, LoadsEveryLanguageOfTheFolderAndStartsInEnglish) {
    // The message after << is evaluated only when the assertion fails, so the folder is normally
    // loaded once.
    ASSERT_TRUE(loc.LoadFolder(dir).ok()) << loc.LoadFolder(dir).error;
    EXPECT_EQ(loc.Languages(), (std::vector<std::string>{"en", "es"}));
    EXPECT_EQ(loc.CurrentLanguage(), "en");
    EXPECT_EQ(loc.Get("S_HOME.TITLE.TAP_TO_PLAY"), "Tap to play");
}

TEST_F(LocalizationTest, ParametersAreFilledInAsBracketedOrWholeWords) {
    loc.SetParameter("DUPLICATED_CROWNS", "<b>+50</b>");
    loc.SetParameter("PRIMARY_VALUE", "<alpha=#AA>12%<alpha=#66>");
    // This value holds its own name and that of another parameter, so a second pass over the
    // result would show up as a changed text.
    loc.SetParameter("QUESTS_AUX", "QUESTS_AUX and PRIMARY_VALUE");
    struct Case {
        const char* text;
        const char* expected;
    };
    // A bare name counts only as a whole word: the brackets around (PRIMARY_VALUE) end it, while
    // the S in PRIMARY_VALUES makes it another word. An unclosed {[ is plain text, and the name
    // behind it is still replaced as a bare word. Names without a value stay as written, in either
    // form.
    const Case cases[] = {
        {"You get DUPLICATED_CROWNS crowns", "You get <b>+50</b> crowns"},
        {"You get {[DUPLICATED_CROWNS]} crowns", "You get <b>+50</b> crowns"},
        {"(PRIMARY_VALUE)", "(<alpha=#AA>12%<alpha=#66>)"},
        {"PRIMARY_VALUE PRIMARY_VALUE", "<alpha=#AA>12%<alpha=#66> <alpha=#AA>12%<alpha=#66>"},
        {"PRIMARY_VALUES and XPRIMARY_VALUE stay", "PRIMARY_VALUES and XPRIMARY_VALUE stay"},
        {"{[UNSET]} and UNSET stay", "{[UNSET]} and UNSET stay"},
        {"{[PRIMARY_VALUE", "{[<alpha=#AA>12%<alpha=#66>"},
        {"Reach QUESTS_AUX", "Reach QUESTS_AUX and PRIMARY_VALUE"},  // values are not searched again
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(loc.ApplyParameters(c.text), c.expected) << c.text;
}

TEST_F(LocalizationTest, LookUpAppliesTheLatestParameterValues) {
    ASSERT_TRUE(loc.LoadFolder(dir).ok());
    loc.SetParameter("DUPLICATED_CROWNS", "+5");
    EXPECT_EQ(loc.Get("S_EGG_OPENING.YOU_GET_CROWNS"), "You get +5 crowns");
    // Set after the tables were loaded and read once: values go in at each lookup, so neither a
    // load nor an earlier Get fixes them.
    loc.SetParameter("DUPLICATED_CROWNS", "+25");
    ASSERT_TRUE(loc.SetLanguage("es"));
    EXPECT_EQ(loc.Get("S_EGG_OPENING.YOU_GET_CROWNS"), "Recibes +25 coronas");
}

TEST_F(LocalizationTest, LanguageSwitchNotifiesOnlyARealChange) {
    ASSERT_TRUE(loc.LoadFolder(dir).ok());
    std::vector<std::string> heard;
    // The handler looks a text up itself, which proves that the new language is already in force
    // when it is called.
    loc.OnLanguageChange.Subscribe(
        [&](const std::string& language) { heard.push_back(language + ":" + loc.Get("S_HOME.TITLE.TAP_TO_PLAY")); });
    EXPECT_TRUE(loc.SetLanguage("es"));
    // Asking for the current language succeeds but notifies nobody. An unknown one fails, logs a
    // message and leaves "es" in place, so `heard` gets two entries from four calls.
    EXPECT_TRUE(loc.SetLanguage("es"));
    EXPECT_FALSE(loc.SetLanguage("fr"));
    EXPECT_EQ(CountLogged("Language \"fr\" is not loaded"), 1);
    EXPECT_EQ(loc.CurrentLanguage(), "es");
    EXPECT_TRUE(loc.SetLanguage("en"));
    EXPECT_EQ(heard, (std::vector<std::string>{"es:Toca para jugar", "en:Tap to play"}));
}

TEST_F(LocalizationTest, MissingKeyIsLoggedOnceAndReadsAsItself) {
    ASSERT_TRUE(loc.LoadFolder(dir).ok());
    EXPECT_EQ(loc.Get("S_STORE.NOPE"), "S_STORE.NOPE");
    // Switching in between shows that the "logged once" record is kept per key and not per
    // language: two failed lookups in two languages give one message.
    loc.SetLanguage("es");
    EXPECT_EQ(loc.Get("S_STORE.NOPE"), "S_STORE.NOPE");
    EXPECT_FALSE(loc.HasKey("S_STORE.NOPE"));
    EXPECT_EQ(CountLogged("Missing localization key: S_STORE.NOPE"), 1);
    EXPECT_EQ(Localization().Get("ANY.KEY"), "ANY.KEY") << "no table loaded at all";
}

TEST_F(LocalizationTest, BrokenLanguageFileIsAnErrorAndKeepsTheEarlierTable) {
    ASSERT_TRUE(loc.LoadLanguage("en", dir / "en.json").ok());
    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"missing", nullptr, "missing or unreadable"},
        {"not JSON", "{\"A\": \"x\",}", "not valid JSON"},
        {"array", "[\"Tap to play\"]", "must hold one object"},
        {"number text", "{\"S_HOME.TITLE.TAP_TO_PLAY\": 3}", "\"S_HOME.TITLE.TAP_TO_PLAY\" must be a text"},
        {"nested", "{\"S_HOME\": {\"TITLE\": \"x\"}}", "\"S_HOME\" must be a text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the file of the case before. A null text writes nothing, so that case needs the
        // path to be absent; removing a file that does not exist is no error.
        fs::remove(dir / "broken.json");
        if (c.text) Write("broken.json", c.text);
        // Loads under the name of the good table, so a failed load that had already emptied or
        // half filled "en" would change the text read at the end of the loop.
        auto result = loc.LoadLanguage("en", dir / "broken.json");
        EXPECT_FALSE(result.ok());
        EXPECT_NE(result.error.find("broken.json"), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
        EXPECT_EQ(loc.Get("S_HOME.TITLE.TAP_TO_PLAY"), "Tap to play");
    }
}

TEST_F(LocalizationTest, FolderLoadReportsEachBrokenFileAndKeepsTheGoodOnes) {
    Write("de.json", "nicht json");
    Write("fr.json", "[]");
    // The result carries an error naming both broken files, yet "en" and "es" are loaded: an error
    // from LoadFolder does not mean that nothing was read.
    auto result = loc.LoadFolder(dir);
    EXPECT_NE(result.error.find("de.json"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("fr.json"), std::string::npos) << result.error;
    EXPECT_EQ(loc.Languages(), (std::vector<std::string>{"en", "es"}));
    EXPECT_EQ(loc.CurrentLanguage(), "en");

    EXPECT_FALSE(Localization().LoadFolder(dir / "absent").ok());
}

TEST_F(LocalizationTest, ResetEmptiesTheProcessWideTables) {
    ASSERT_TRUE(Localization::Get().LoadFolder(dir).ok());
    Localization::Get().SetParameter("DUPLICATED_CROWNS", "+5");
    EXPECT_EQ(Localization::Translate("S_EGG_OPENING.YOU_GET_CROWNS"), "You get +5 crowns");
    Localization::Reset();
    EXPECT_TRUE(Localization::Get().Languages().empty());
    // Parameters go with the tables. With its value gone, the name comes back unreplaced.
    EXPECT_EQ(Localization::Get().ApplyParameters("DUPLICATED_CROWNS"), "DUPLICATED_CROWNS");
}

}  // namespace
