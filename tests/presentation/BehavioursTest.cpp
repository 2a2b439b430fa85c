/*
 * Exercises small presentation components one at a time, without the game's scenes. A typical test
 * builds bare GameObjects in a fresh Runtime, sets the component's public fields by hand, advances
 * time with Frames and then reads back transforms, texts or active flags. The console tests steer
 * their components through Preferences instead of direct calls. Where a check follows a change
 * with no frame between them, the component is expected to react at once.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/FPSDisplay.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_AutoMoveX.h"
#include "presentation/KV_AutoRotateZ.h"
#include "presentation/KV_ButtonClickAnimation.h"
#include "presentation/KV_UICanvas_SafeArea.h"
#include "presentation/KV_UIHeartParallax.h"
#include "presentation/KV_Wobble.h"
#include "presentation/ZT_DebugConsole.h"
#include "presentation/ZT_DragThresholdFix.h"
#include "platform/audio/AudioSystem.h"

namespace {

// Preferences are static and outlive a test, so they are cleared at both ends; a
// DebugConsoleEnabled left at 1 would otherwise reach the next test.
class BehavioursTest : public ::testing::Test {
protected:
    BehavioursTest() {
        Logger::SetConsole(false);
        Preferences::Reset();
    }
    ~BehavioursTest() override { Preferences::Reset(); }
    // The default step of 0.1 s makes ten frames one simulated second, so a speed per second moves
    // a tenth of itself each frame.
    void Frames(int n, double step = 0.1) {
        for (int i = 0; i < n; ++i) rt.Frame(step);
    }
    Runtime rt;
};

TEST_F(BehavioursTest, TurningStopsWithinTenDegreesOfTheLimit) {
    struct Case {
        float start, speed, limit, end;
    } cases[] = {
        {0, 30, 90, 81},     // 3 degrees a frame: 78 is outside the band, 81 inside
        {200, -70, 90, 95},  // coming down from above: 102 outside, 95 inside
        {85, 100, 90, 85},   // already inside: never moves
    };
    // The first case needs 27 frames (81 / 3) and the second 15 (105 / 7), so the rest of the 40
    // frames show that a stopped turner stays put.
    for (const Case& c : cases) {
        GameObject& go = GameObject::Create("Turner");
        go.transform.localRotation = Math::Euler(0, 0, c.start);
        auto& turner = go.AddComponent<KV_AutoRotateZ>();
        turner.speed = c.speed;
        turner.limit = c.limit;
        Frames(40);
        // remainder folds the difference into -180 to 180, so a reading a full turn away from the
        // expected angle still counts as equal.
        EXPECT_NEAR(std::remainder(go.transform.localEulerAngles().z - c.end, 360.0f), 0.0f, 0.01f) << c.start;
        Object::Destroy(&go);
    }
}

TEST_F(BehavioursTest, AMarqueeWrapsFromItsLimitToTheOtherSide) {
    RectTransform& rt2 = RectTransform::Create("Marquee", nullptr);
    rt2.SetAnchoredPosition({-500, 0});
    auto& marquee = rt2.gameObject().AddComponent<KV_AutoMoveX>();
    marquee.speed = -100;
    marquee.resetLimit = -500;
    // The marquee starts on its limit and moves 100 * 0.1 = 10 units left in this frame, so 490
    // means it crossed to +500 and kept the frame's step.
    Frames(1);
    EXPECT_NEAR(rt2.anchoredPosition().x, 500 - 10, 1e-3);
}

TEST_F(BehavioursTest, AButtonsOwnPressPlaysClickUnlessItNamesAnotherSound) {
    // The switch is static and is turned back on in the last line. The checks here are EXPECTs,
    // which let the test reach that line; a failing ASSERT would return before it.
    AudioSystem::SetDeviceAllowed(false);
    auto& audio = GameObject::Create("Audio").AddComponent<KV_AudioManager>();
    rt.Module<AudioSystem>().AddClip("click", std::vector<int16_t>(10, 1), 100);
    rt.Module<AudioSystem>().AddClip("pop", std::vector<int16_t>(10, 1), 100);
    audio.audioClips = {{"Click", {"click"}, AudioClipType::UI}, {"Pop", {"pop"}, AudioClipType::UI}};
    for (const char* key : {"", "Pop"}) {
        GameObject& go = GameObject::Create("Button");
        auto& button = go.AddComponent<Button>();
        auto& press = go.AddComponent<KV_ButtonClickAnimation>();
        // An empty key leaves the component's own default in place, and that default must play
        // Click.
        if (*key) press.audioClipKey = key;
        // No frame has run since the component was added, so its hook on the click has to be in
        // place already.
        button.onClick.Invoke();
        EXPECT_EQ(audio.RecentlyPlayed().back(), *key ? key : "Click");
    }
    AudioSystem::SetDeviceAllowed(true);
}

TEST_F(BehavioursTest, TheConsoleShowsTheLatestLinesOnlyWhileSwitchedOn) {
    GameObject& go = GameObject::Create("Console");
    Text& text = GameObject::Create("Lines", &go.transform).AddComponent<Text>();
    auto& console = go.AddComponent<ZT_DebugConsole>();
    console.logTMP = &text;
    // Logged while the console is off, yet expected in the text later: lines are kept whether or
    // not they are shown, and the bold tags are stripped.
    Log("<b>first</b>");
    EXPECT_FALSE(text.gameObject().activeSelf()) << "off by default";
    Preferences::Get().SetInt("DebugConsoleEnabled", 1);
    // No frame follows, so logging itself must refresh the label. The label has one colour for all
    // its lines, and this error sets it.
    Log("second", LogLevel::Error);
    EXPECT_TRUE(text.gameObject().activeSelf());
    EXPECT_EQ(text.text, "first\nsecond\n");
    EXPECT_EQ(text.color, console.errorColor);
    Preferences::Get().SetInt("DebugConsoleEnabled", 0);
    Frames(1);
    EXPECT_FALSE(text.gameObject().activeSelf()) << "a switch-off is seen without a new line";
}

// The frame-time readout and its pale backing come and go together with the console switch.
TEST_F(BehavioursTest, TheFrameTimeReadoutShowsOnItsBackingOnlyWhileTheConsoleIsOn) {
    GameObject& backing = GameObject::Create("Backing");
    Text& text = GameObject::Create("Readout", &backing.transform).AddComponent<Text>();
    // The readout sits on an object outside the backing, so hiding the backing does not deactivate
    // the component that has to show it again.
    auto& readout = GameObject::Create("FPS").AddComponent<FPSDisplay>();
    readout.label = &text;
    readout.panel = &backing;
    Frames(1);
    EXPECT_FALSE(backing.activeSelf());
    Preferences::Get().SetInt("DebugConsoleEnabled", 1);
    Frames(2);
    EXPECT_TRUE(backing.activeSelf());
    EXPECT_TRUE(text.gameObject().activeInHierarchy());
    EXPECT_NE(text.text.find(" ms ("), std::string::npos) << text.text;
}

TEST_F(BehavioursTest, SmallRules) {
    char text[48];
    // 1/60 s is 16.67 ms, shown with one decimal as 16.7.
    FPSDisplay::Format(1.0f / 60.0f, text, sizeof text);
    EXPECT_STREQ(text, "16.7 ms (60 fps)");
    EXPECT_EQ(ZT_DragThresholdFix::Scaled(16, 320), 32);
    EXPECT_EQ(ZT_DragThresholdFix::Scaled(16, 96), 16) << "never below the current threshold";
    // The first component matches 10.0 * 0.25 = 2.5.
    EXPECT_EQ(KV_UIHeartParallax::Window(10.0, 0.25f), Vector4(2.5f, 0.0f, 1.0f, 0.9f));

    // On the desktop the safe area is the whole letterboxed canvas.
    RectTransform& panel = RectTransform::Create("Safe", nullptr);
    // Moved off zero first, so the check below passes only if the fitter writes the anchor.
    panel.anchorMin = {0.2f, 0.2f};
    auto& fitter = panel.gameObject().AddComponent<KV_UICanvas_SafeArea>();
    fitter.SafePanelRect = &panel;
    fitter.ApplySafeArea();
    EXPECT_EQ(panel.anchorMin, Vector2(0, 0));
    EXPECT_EQ(panel.anchorMax, Vector2(1, 1));
}

// A badge keeps rocking when its screen stops the badge's own animations (its pop), and rocks
// again when its screen is shown again.
TEST_F(BehavioursTest, AWobbleOutlivesItsElementsOwnAnimationsAndResumesWhenShown) {
    GameObject& badge = GameObject::Create("Badge");
    auto& wobble = badge.AddComponent<KV_Wobble>();
    wobble.intensity = 10;
    wobble.duration = 1;
    // Reads the tilt as a signed angle: 350 degrees becomes -10, which the check on the absolute
    // value needs.
    auto angle = [&] { return std::remainder(badge.transform.localEulerAngles().z, 360.0f); };
    Frames(3);
    // Kills the tweens registered on the badge's transform. The wobble must go on after this, so
    // it cannot depend on a tween with that target.
    TweenManager::Get().Kill(badge.transform);
    const float before = angle();
    Frames(2);
    EXPECT_NE(angle(), before) << "still rocking";
    EXPECT_LE(std::fabs(angle()), 10.01f);
    badge.SetActive(false);
    badge.SetActive(true);
    const float shown = angle();
    Frames(2);
    EXPECT_NE(angle(), shown) << "rocking again";
}

// A canvas with its own rect lays its screen out in the share of the display that rect's anchors
// take: the safe area's fit moves every element, and so what a touch finds.
TEST_F(BehavioursTest, ACanvasFittedToASafeAreaLaysItsScreenOutInsideIt) {
    GameObject& canvas = GameObject::Create("Screen");
    RectTransform& safe = canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    RectTransform& fill = RectTransform::Create("Fill", &canvas.transform);
    fill.Stretch();
    fill.gameObject().AddComponent<Image>();
    RectTransform& corner = RectTransform::Create("Corner", &canvas.transform);
    corner.SetAnchor({1, 1});
    corner.sizeDelta = {100, 100};
    corner.pivot = {1, 1};
    // Anchors count upwards from the bottom, while a CanvasRect's y counts down from the top. In
    // the second case the top is at 1920 - 1800 = 120 and the height is 1800 - 40 = 1760. The
    // corner, pinned to the top right by anchor and pivot, keeps x = 1080 - 100 = 980 and moves
    // down to 120.
    struct Case {
        Vector2 anchorMin, anchorMax;
        CanvasRect fill, corner;
    } cases[] = {
        {{0, 0}, {1, 1}, {0, 0, 1080, 1920}, {980, 0, 100, 100}},
        // a notch takes the top 120 pixels, rounded corners 40 of the bottom
        {{0, 40.0f / 1920}, {1, 1800.0f / 1920}, {0, 120, 1080, 1760}, {980, 120, 100, 100}},
    };
    for (const Case& c : cases) {
        safe.anchorMin = c.anchorMin;
        safe.anchorMax = c.anchorMax;
        // Read straight after the anchors change, with no frame between, so the rects must follow
        // the anchors at once.
        const CanvasRect f = fill.canvasRect(), k = corner.canvasRect();
        EXPECT_NEAR(f.y, c.fill.y, 0.01f);
        EXPECT_NEAR(f.height, c.fill.height, 0.01f);
        EXPECT_NEAR(f.width, c.fill.width, 0.01f);
        EXPECT_NEAR(k.x, c.corner.x, 0.01f);
        EXPECT_NEAR(k.y, c.corner.y, 0.01f);
    }
}

}  // namespace
