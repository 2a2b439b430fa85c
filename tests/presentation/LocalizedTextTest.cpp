#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "flow/RunScreens.h"
#include "content/KV_Database.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Text.h"
#include "presentation/KV_LocalizedText.h"
#include "support/FingerPress.h"

namespace {

using namespace run_screens;

nlohmann::json Table(const char* language) {
    std::ifstream in(KV_Database::DefaultContentDir() / "localization" / (std::string(language) + ".json"));
    return nlohmann::json::parse(in);
}

// The English texts that read otherwise in Spanish (long enough not to turn up inside other words).
class EnglishWords {
public:
    EnglishWords() {
        const nlohmann::json en = Table("en"), es = Table("es");
        for (const auto& [key, value] : en.items()) {
            const std::string english = value.get<std::string>(), spanish = es.value(key, std::string());
            if (english.size() >= 4 && spanish.find(english) == std::string::npos) words_.push_back({key, english});
        }
    }

    /// Every active label that still shows English: its path, its text and the key it matches.
    std::vector<std::string> StillEnglish() const {
        std::vector<std::string> found;
        for (Text* label : FindObjectsOfType<Text>()) {
            const std::string shown = label->plainText();
            for (const auto& [key, english] : words_)
                if (shown.find(english) != std::string::npos) {
                    found.push_back(label->gameObject().transform.Path() + ": \"" + shown + "\" (" + key + ")");
                    break;
                }
        }
        return found;
    }

    /// How many active labels there are.
    static size_t Shown() { return FindObjectsOfType<Text>().size(); }

private:
    std::vector<std::pair<std::string, std::string>> words_;
};

std::string Spanish(const char* key) { return Table("es").value(key, std::string()); }

std::string TextAt(FlowWorld& w, const std::string& path) {
    GameObject* go = w.rt.FindByPath(path);
    return go && go->GetComponent<Text>() ? go->GetComponent<Text>()->text : std::string("<none at ") + path + ">";
}

// The player picks Spanish in the settings while the home scene (hub, run HUD, title and run
// overlays) waits behind; every label in sight changes at once, and a screen hidden at the time
// shows Spanish when it opens.
TEST(LocalizedText, ALanguageChosenInTheSettingsReachesEveryScreenAtOnce) {
    FlowWorld w(true);
    const EnglishWords english;
    w.StartToHomeByTheTitle();
    w.Game().Settings(false);
    w.Seconds(2.0);
    ASSERT_EQ(w.ContentScene(), "S_Settings");

    EXPECT_FALSE(english.StillEnglish().empty()) << "the check sees the English labels before the change";
    FingerPress(w.rt, "Canvas/Language_es");
    EXPECT_EQ(Localization::Get().CurrentLanguage(), "es");
    EXPECT_GT(EnglishWords::Shown(), 20u);
    EXPECT_EQ(english.StillEnglish(), std::vector<std::string>{}) << "on the settings screen";

    w.Game().Home(false);
    w.Seconds(2.0);
    ASSERT_EQ(w.State(), GameState::Home);
    EXPECT_EQ(TextAt(w, "UIHome/Hint"), Spanish("S_HOME.HOME.TAP_TO_FLY"));
    EXPECT_EQ(english.StillEnglish(), std::vector<std::string>{}) << "on the home screen";

    // A run, then its pause screen, which was asleep when the language changed.
    KV_DragonController* dragon = FindObjectOfType<KV_DragonController>();
    ASSERT_NE(dragon, nullptr);
    for (int i = 0; i < 600 && !dragon->canStart; ++i) w.Frames(1);
    w.Tap({540, 1300});
    ASSERT_EQ(w.State(), GameState::Gameplay);
    w.Mode().Pause();
    FindObjectOfType<KV_UIManager>()->ShowUIPause();
    w.Frames(2);
    EXPECT_EQ(TextAt(w, "UIPause/Title"), Spanish("S_HOME.PAUSE.GAME_PAUSED"));
    EXPECT_EQ(english.StillEnglish(), std::vector<std::string>{}) << "in a paused run";

    Localization::Get().SetLanguage("en");
    EXPECT_EQ(TextAt(w, "UIPause/Title"), Table("en").value("S_HOME.PAUSE.GAME_PAUSED", std::string()));
}

// How a label's words are kept: by key, built from several keys and values, or its own again.
TEST(LocalizedText, ALabelReadsItsWordsAgainUnlessItsOwnerTookThemBack) {
    Runtime rt;
    if (Localization::Get().Languages().empty())
        Localization::Get().LoadFolder(KV_Database::DefaultContentDir() / "localization");
    Localization::Get().SetLanguage("en");
    const char* kKey = "S_SETTINGS.SETTINGS";
    struct Case {
        const char* name;
        std::function<void(Text&)> set;
        std::function<std::string()> expected;  // read after the change
        bool hiddenDuringTheChange;
    };
    const Case cases[] = {
        {"by key", [&](Text& t) { KV_LocalizedText::Set(t, kKey); }, [&] { return Spanish(kKey); }, false},
        {"composed",
         [&](Text& t) { KV_LocalizedText::Set(t, [&] { return Localization::Translate(kKey) + " 3/67"; }); },
         [&] { return Spanish(kKey) + " 3/67"; }, false},
        {"taken back",
         [&](Text& t) {
             KV_LocalizedText::Set(t, kKey);
             KV_LocalizedText::Release(t);
             t.text = "1234";
         },
         [] { return std::string("1234"); }, false},
        {"hidden, then shown", [&](Text& t) { KV_LocalizedText::Set(t, kKey); }, [&] { return Spanish(kKey); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& go = GameObject::Create("Label");
        Text& label = go.AddComponent<Text>();
        c.set(label);
        if (c.hiddenDuringTheChange) go.SetActive(false);
        Localization::Get().SetLanguage("es");
        if (c.hiddenDuringTheChange) {
            EXPECT_NE(label.text, c.expected()) << "a hidden label waits";
            go.SetActive(true);
        }
        EXPECT_EQ(label.text, c.expected());
        Localization::Get().SetLanguage("en");
        Object::Destroy(&go);
        rt.Frame(0);
    }
}

}  // namespace
