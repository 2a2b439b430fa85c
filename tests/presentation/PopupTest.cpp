/*
 * Exercises the popup dialog on a small test screen: the egg counter with its price, the width of
 * the price row, and the rule that one press answers. Each test presses buttons by their path,
 * lets simulated time pass for the show, count or hide, and then reads the popup's fields and the
 * answer the screen recorded. The waits matter, since the values read are still changing until the
 * animations end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/KV_Popup.h"
#include "scenes/PopupTestScene.h"
#include "support/FingerPress.h"
#include "support/FlowWorld.h"

namespace {

const std::string kScreen = "Canvas/";
const std::string kCounter = "Canvas/CounterPopup/Panel/";
const std::string kPrice = "Canvas/PricePopup/Panel/";

// The popup test screen alone.
class PopupTest : public ::testing::Test {
protected:
    // An ASSERT cannot be used in a constructor, so a failed lookup leaves screen null, and each
    // test checks it before Counter or Price dereferences it.
    PopupTest() {
        w.rt.LoadSceneAdditive("S_PopupTest");
        w.Frames(2);
        screen = FindObjectOfType<PopupTestScreen>();
    }
    void Press(const std::string& path) { FingerPress(w.rt, path); }
    KV_Popup& Counter() { return *screen->counterPopup; }
    KV_Popup& Price() { return *screen->pricePopup; }

    FlowWorld w;
    PopupTestScreen* screen = nullptr;
};

TEST_F(PopupTest, CounterStaysBetweenOneAndTenEggs) {
    ASSERT_NE(screen, nullptr);
    // An egg costs 100. Minus at 1 stays at 1, three presses of plus give 1 + 3 = 4 for 400, and
    // twelve would give 13 but stop at 10 for 1000.
    struct Case {
        const char* button;
        int presses;
        int count;
        const char* price;
        const char* caption;
    };
    // The counter starts at 1 on every show.
    const Case cases[] = {{"MinusButton", 1, 1, "100", "BUY 1"},
                          {"PlusButton", 3, 4, "400", "BUY 4"},
                          {"PlusButton", 12, 10, "1000", "BUY 10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " x" + std::to_string(c.presses));
        Press(kScreen + "CounterButton");
        w.Seconds(1.6);
        for (int i = 0; i < c.presses; ++i) Press(kCounter + "Counter/" + c.button);
        w.Seconds(0.6);  // the price counts to its new value
        EXPECT_EQ(Counter().eggCounterValue, c.count);
        EXPECT_EQ(Counter().price, c.price);
        EXPECT_EQ(Counter().priceTMP->text, c.price);
        EXPECT_EQ(Counter().shinyCounter->text, std::to_string(c.count));
        EXPECT_EQ(Counter().rightOptionTMP->text, c.caption);
        // Answering also closes the popup, which lets the next case open it again.
        Press(kCounter + "RightButton");
        w.Seconds(0.6);
        EXPECT_EQ(screen->lastAnswer, std::to_string(c.count) + " mystery eggs for " + c.price + " crowns");
    }
}

TEST_F(PopupTest, PriceRowWidthFollowsTheNumberUpToSixCharacters) {
    ASSERT_NE(screen, nullptr);
    // Each character takes 60 units, so "225" gives 180 and "12345" gives 300; from six characters
    // on the width stays at 360. The panel is the text's width plus 128.
    struct Case {
        const char* price;
        float text, panel;
    };
    const Case cases[] = {{"225", 180, 308}, {"12345", 300, 428}, {"123456", 360, 488}, {"1234567", 360, 488}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // Set before Show, because the label counts up to this value as the popup opens.
        Price().price = c.price;
        Price().Show();
        w.Seconds(1.1);
        EXPECT_EQ(Price().priceTMP->text, c.price) << "counted up to the price";
        EXPECT_EQ(RectTransform::Of(Price().priceTMP->gameObject())->sizeDelta, Vector2(c.text, 128));
        EXPECT_EQ(Price().priceCounterPanel->sizeDelta, Vector2(c.panel, 128));
        Press(kPrice + "LeftButton");
        w.Seconds(0.6);
    }
}

TEST_F(PopupTest, FirstPressWinsAndTheHideClearsTheGuards) {
    ASSERT_NE(screen, nullptr);
    std::vector<bool> ringCanDrag;
    Price().isNest = true;
    // Showing a nest popup passes false and hiding it passes true. Each call is recorded, so a
    // second hide would appear as an extra entry.
    Price().nestCanDrag = [&](bool canDrag) { ringCanDrag.push_back(canDrag); };

    Press(kScreen + "PriceButton");
    w.Seconds(1.6);
    EXPECT_TRUE(Price().isShown());
    EXPECT_EQ(ringCanDrag, std::vector<bool>{false});
    Press(kPrice + "RightButton");
    Press(kPrice + "RightButton");
    Press(kPrice + "LeftButton");
    EXPECT_EQ(screen->confirmations, 1);
    EXPECT_EQ(screen->cancellations, 0) << "the buttons are held once one is pressed";
    EXPECT_TRUE(Price().rightButtonPressed);

    // A second answer while it hides (the owner calling it) starts no second hide.
    Price().LeftButtonPressed();
    w.Seconds(0.6);
    EXPECT_FALSE(Price().isShown());
    EXPECT_FALSE(Price().rightButtonPressed);
    EXPECT_FALSE(Price().leftButtonPressed);
    EXPECT_EQ(ringCanDrag, (std::vector<bool>{false, true}));

    // Hidden, it lets touches through to the screen behind.
    Press(kScreen + "PriceButton");
    w.Seconds(1.6);
    Press(kPrice + "LeftButton");
    // Only this press is counted: the direct LeftButtonPressed call above, made during the hide,
    // was not taken as a cancellation.
    EXPECT_EQ(screen->cancellations, 1);
    EXPECT_EQ(screen->lastAnswer, "Kept the crowns");
}

}  // namespace
