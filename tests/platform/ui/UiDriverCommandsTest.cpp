/*
 * Sends JSON commands through a Driver to a small canvas and checks the replies and the clicks
 * they cause. The UI commands are registered in SetUp, before a test runs its first command. One
 * button is interactable and carries a tagged label, the other is locked, so listing and pressing
 * each meet a target to accept and one to leave out or refuse.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "platform/driver/Driver.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriverCommands.h"

namespace {

using Json = nlohmann::json;

class UiDriverCommandsTest : public UiFixture {
protected:
    Driver driver;
    // Declared ahead of the buttons, whose listeners keep references to these counters.
    int playClicks = 0, lockedClicks = 0;
    Button& play = MakeButton("Play", 100, 100, 300, 120, playClicks);
    Button& locked = MakeButton("Locked", 100, 300, 300, 120, lockedClicks);

    void SetUp() override {
        RegisterUiDriverCommands(driver);
        Element("Label", 0, 0, 300, 120, &play.transform()).gameObject().AddComponent<Text>("<b>PLAY</b>");
        locked.interactable = false;
    }
    // Command and reply both pass through text; a reply that is not valid JSON throws and fails
    // the test.
    Json Run(const Json& command) { return Json::parse(driver.Execute(command.dump())); }
};

TEST_F(UiDriverCommandsTest, ButtonsListsInteractableButtonsWithRectAndLabel) {
    Json a = Run({{"cmd", "buttons"}});
    ASSERT_TRUE(a["ok"]);
    ASSERT_EQ(a["buttons"].size(), 1u);
    const Json& b = a["buttons"][0];
    EXPECT_EQ(b["path"], "S_Base/Canvas/Play");
    EXPECT_EQ(b["label"], "PLAY");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(b["rect"], (Json{{"x", 100}, {"y", 100}, {"width", 300}, {"height", 120}}));
    EXPECT_TRUE(b["reachable"]);
    EXPECT_EQ(Run({{"cmd", "buttons"}, {"all", true}})["buttons"].size(), 2u);
}

TEST_F(UiDriverCommandsTest, TextsListsVisibleLabelsWithoutTags) {
    // Three labels that must stay out of the list, each for its own reason: zero alpha from the
    // group, a place below the screen, and nothing but a space once the tags are gone.
    Text& hidden = Element("Hidden", 0, 600, 300, 100).gameObject().AddComponent<Text>("gone");
    hidden.gameObject().AddComponent<CanvasGroup>().alpha = 0.0f;
    Element("OffScreen", 0, 2000, 300, 100).gameObject().AddComponent<Text>("below the screen");
    Element("Blank", 0, 800, 300, 100).gameObject().AddComponent<Text>("<b> </b>");
    Json a = Run({{"cmd", "texts"}});
    ASSERT_EQ(a["texts"].size(), 1u);
    EXPECT_EQ(a["texts"][0]["text"], "PLAY");
    EXPECT_EQ(a["texts"][0]["path"], "S_Base/Canvas/Play/Label");
}

TEST_F(UiDriverCommandsTest, PressTapsTheButtonLikeAFinger) {
    EXPECT_TRUE(Run({{"cmd", "press"}, {"path", "S_Base/Canvas/Play"}})["ok"]);
    EXPECT_TRUE(Run({{"cmd", "press"}, {"path", "Canvas/Play"}})["ok"]) << "the scene may be left out";
    EXPECT_EQ(playClicks, 2);
}

TEST_F(UiDriverCommandsTest, PressRefusesWhatATapCouldNotPress) {
    // It ends at y 250, over Play (100 to 220) but clear of Locked (from 300), so Locked is
    // refused for its own state and not for being covered.
    Panel("Curtain", 0, 0, 1080, 250);  // covers the play button
    struct Case {
        const char* path;
        const char* errorPart;
    };
    // A trailing, doubled or leading slash is not tidied up: such a path names no object, just
    // like the empty one.
    for (Case c :
         {Case{"Canvas/Nowhere", "no object"}, Case{"Canvas/Play/", "no object"}, Case{"Canvas//Play", "no object"},
          Case{"/Canvas/Play", "no object"}, Case{"", "no object"}, Case{"Canvas", "not a button"},
          Case{"Canvas/Locked", "not interactable"}, Case{"Canvas/Play", "covered by S_Base/Canvas/Curtain"}}) {
        Json a = Run({{"cmd", "press"}, {"path", c.path}});
        EXPECT_FALSE(a["ok"]) << c.path;
        // A reply without an error text yields an empty string here, which contains none of the
        // parts and so fails the check.
        EXPECT_NE(a.value("error", "").find(c.errorPart), std::string::npos) << a;
    }
    EXPECT_EQ(playClicks + lockedClicks, 0);
}

}  // namespace
