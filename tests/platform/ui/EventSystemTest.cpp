/*
 * Follows pointer input from the queue to either a button's click or a tap in the world. Each test
 * lays out elements on a 1080 by 1920 canvas with y pointing down, sends presses through the
 * fixture, and then compares click counters with what WorldTaps counted. A press should end up in
 * one place: the topmost element that blocks it, or the world if none does. Draw order, sort
 * order, groups, masks and drags are varied to see who receives it.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {

// Gameplay's view of the finger: a press that is not on the interface is a tap in the world.
class WorldTaps : public Component {
public:
    int taps = 0;
    int overUi = 0;
    // Counts on the press, not the release, so a tap is judged by where the finger went down.
    void Update() override {
        if (!Input::GetPointerDown()) return;
        if (Input::IsPointerOverUI())
            ++overUi;
        else
            ++taps;
    }
};

class EventSystemTest : public UiFixture {
protected:
    WorldTaps& world = GameObject::Create("World").AddComponent<WorldTaps>();
    // Declared before button, because MakeButton is handed this counter; in the other order it
    // would be used before its initialisation.
    int clicks = 0;
    Button& button = MakeButton("Play", 100, 100, 300, 120, clicks);
    // The middle of the button, which spans 100..400 by 100..220. The other point has nothing
    // under it unless a test puts something there.
    const Vector2 onButton{250, 160};
    const Vector2 offButton{800, 1500};
};

TEST_F(EventSystemTest, TapOnAButtonClicksItAndIsNotATapInTheWorld) {
    Tap(onButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(world.taps, 0);
    EXPECT_EQ(world.overUi, 1);
    Tap(offButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(world.taps, 1);
}

// Both events are queued before a single frame runs, so the press must not be lost when the
// release arrives in the same frame.
TEST_F(EventSystemTest, DownAndUpInOneFrameIsATap) {
    Input::QueuePointerDown(onButton);
    Input::QueuePointerUp(onButton);
    Frame();
    EXPECT_EQ(clicks, 1);
}

// Slides from Play to Other and then the other way round. Neither button may click, since the
// press and the release hit different ones.
TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameButton) {
    int otherClicks = 0;
    MakeButton("Other", 100, 400, 300, 120, otherClicks);
    Down(onButton);
    EXPECT_TRUE(button.isPressed());
    MoveTo({250, 460});
    EXPECT_FALSE(button.isPressed()) << "the pressed look follows the finger";
    Up({250, 460});
    Down({250, 460});
    Up(onButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(otherClicks, 0);
}

TEST_F(EventSystemTest, RemovedListenerIsNotCalled) {
    int second = 0;
    auto token = button.AddListener([&second] { ++second; });
    Tap(onButton);
    button.RemoveListener(token);
    Tap(onButton);
    // The button's first listener hears both taps; removing one token leaves the others in place.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(second, 1);
}

struct GroupCase {
    const char* name;
    bool buttonInteractable, groupInteractable, expectClick;
};
// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class EventSystemInteractable : public EventSystemTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(EventSystemInteractable, OnlyAnInteractableButtonClicks) {
    const GroupCase& c = GetParam();
    int belowClicks = 0;
    // A button underneath must not get a tap the top button swallows.
    MakeButton("Below", 100, 100, 300, 120, belowClicks).transform().SetAsFirstSibling();
    CanvasGroup& group = canvasObject.AddComponent<CanvasGroup>();
    // The group sits on the canvas and covers both buttons. ButtonOff is thus the telling case for
    // swallowing: there the lower button could click and still must not.
    group.interactable = c.groupInteractable;
    button.interactable = c.buttonInteractable;
    Tap(onButton);
    EXPECT_EQ(clicks, c.expectClick ? 1 : 0);
    EXPECT_EQ(belowClicks, 0);
    EXPECT_EQ(world.taps, 0) << "a disabled button is still interface";
}

INSTANTIATE_TEST_SUITE_P(Cases, EventSystemInteractable,
                         ::testing::Values(GroupCase{"Both", true, true, true},
                                           GroupCase{"ButtonOff", false, true, false},
                                           GroupCase{"GroupOff", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// With blocksRaycasts off, a full-screen overlay is passed over both for the button beneath and
// for the world; switched on, it takes both kinds of tap.
TEST_F(EventSystemTest, ANonBlockingGroupLetsTapsThroughToWhatIsBelow) {
    Image& overlay = Panel("Overlay", 0, 0, 1080, 1920);  // drawn after the button: on top
    CanvasGroup& group = overlay.gameObject().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    Tap(onButton);
    EXPECT_EQ(clicks, 1);
    Tap(offButton);
    EXPECT_EQ(world.taps, 1) << "nothing that blocks is under this point";

    group.blocksRaycasts = true;
    Tap(onButton);
    EXPECT_EQ(clicks, 1) << "the blocking overlay takes the tap";
    EXPECT_EQ(world.taps, 1);
}

// Two ways of being invisible to taps: an image with raycastTarget turned off, and a text, which
// is no target by default.
TEST_F(EventSystemTest, ImagesThatAreNotRaycastTargetsAndLabelsLetTapsThrough) {
    Image& decoration = Panel("Decoration", 0, 0, 1080, 1920);
    decoration.raycastTarget = false;
    Element("Label", 100, 100, 300, 120).gameObject().AddComponent<Text>("PLAY");
    Tap(onButton);
    EXPECT_EQ(clicks, 1);
    Tap(offButton);
    EXPECT_EQ(world.taps, 1);
}

TEST_F(EventSystemTest, ATapOnAButtonsChildGoesToTheButton) {
    Text& label = Element("Label", 0, 0, 300, 120, &button.transform()).gameObject().AddComponent<Text>("PLAY");
    // Makes the label itself the topmost hit, so the click has to be passed up to its parent
    // button.
    label.raycastTarget = true;
    Tap(onButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TheCanvasWithTheHigherSortOrderIsOnTop) {
    GameObject& upper = GameObject::Create("Upper");
    upper.AddComponent<Canvas>().SetSortOrder(5);
    int upperClicks = 0;
    MakeButton("UpperButton", 100, 100, 300, 120, upperClicks, &upper.transform);
    Tap(onButton);
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(clicks, 0);
    // Changing the order of a live canvas must take effect on the next tap, now placing it below
    // the fixture's canvas.
    upper.GetComponent<Canvas>()->SetSortOrder(-5);
    Tap(onButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, InactiveCanvasIsNotInterface) {
    canvasObject.SetActive(false);
    Tap(onButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(world.taps, 1);
}

// Once the finger has moved far enough, the scroll view takes over the press and the row's click
// is dropped.
TEST_F(EventSystemTest, DraggingAScrollViewCancelsThePressOnItsButton) {
    Image& view = Panel("View", 0, 0, 1080, 600);
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = Element("Content", 0, 0, 1080, 2000, &view.transform());
    scroll.content = &content;
    int rowClicks = 0;
    MakeButton("Row", 0, 100, 1080, 150, rowClicks, &content.transform());
    Down({540, 170});
    MoveTo({540, 120});  // past the drag threshold: the drag starts here
    EXPECT_TRUE(scroll.isDragging());
    EXPECT_FALSE(button.isPressed());
    MoveTo({540, 20});
    // The row spans 100..250 and has moved up with the finger, so the release is still over it.
    // Only the drag can be what prevents the click.
    Up({540, 20});
    EXPECT_EQ(rowClicks, 0);
    EXPECT_FALSE(scroll.isDragging());
    // From the start of the drag at 120 the finger moved up to 20, so about 100 pixels of
    // scrolling are expected.
    EXPECT_LT(content.canvasRect().y, -90.0f) << "the content followed the finger up";
}

// The mask shows canvas y 300..600. A tap at 700 is inside the button but outside the mask and
// falls through to the world; one at 500 is inside both.
TEST_F(EventSystemTest, MaskedContentOutsideTheViewportTakesNoTaps) {
    Image& view = Panel("View", 0, 300, 1080, 300);
    view.gameObject().AddComponent<RectMask>();
    int hiddenClicks = 0;
    MakeButton("Half", 0, 100, 1080, 400, hiddenClicks, &view.transform());  // canvas 400..800, half masked
    Tap({540, 700});
    EXPECT_EQ(hiddenClicks, 0);
    EXPECT_EQ(world.taps, 1);
    Tap({540, 500});
    EXPECT_EQ(hiddenClicks, 1);
}

// Tap called directly returns the button it clicked, or null when that button is not interactable,
// without any frame being run.
TEST_F(EventSystemTest, DirectTapUsesTheSameRouting) {
    EventSystem& events = rt.Module<EventSystem>();
    EXPECT_EQ(events.Tap(onButton), &button);
    button.interactable = false;
    EXPECT_EQ(events.Tap(onButton), nullptr);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
