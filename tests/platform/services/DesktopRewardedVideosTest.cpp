#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "platform/render/Sprites.h"
#include "platform/services/DesktopRewardedVideos.h"
#include "platform/services/VideoCard.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"

namespace {

// What the provider said, in order.
struct Heard {
    int ready = 0;
    std::vector<std::string> errors;
    std::vector<std::string> started;
    std::vector<VideoResult> finished;
};

class DesktopRewardedVideosTest : public UiFixture {
protected:
    // The audio device is refused before the audio module is fetched, so no real sound is opened,
    // and the fixed step makes the waiting times the same on every machine.
    DesktopRewardedVideosTest() {
        Logger::SetConsole(false);
        AudioSystem::SetDeviceAllowed(false);
        Time::SetFixedStep(true);
        audio = &rt.Module<AudioSystem>();
    }
    ~DesktopRewardedVideosTest() override { AudioSystem::SetDeviceAllowed(true); }

    // May be called again within a test: the new provider replaces the old one, but what was heard
    // so far stays until the test resets it.
    DesktopRewardedVideos& Make(DesktopVideoMode mode) {
        videos = std::make_unique<DesktopRewardedVideos>(answers, 2, mode);
        videos->ready.Subscribe([this] { ++heard.ready; });
        videos->error.Subscribe([this](const std::string& m) { heard.errors.push_back(m); });
        videos->started.Subscribe([this](const std::string& p) { heard.started.push_back(p); });
        videos->finished.Subscribe([this](const std::string&, VideoResult r) { heard.finished.push_back(r); });
        return *videos;
    }
    // Frames of 1/60 s; the queue is pumped at the start of each, as the platform module does.
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame, so 0.3 s gives 18 frames even if the product
        // falls just below that.
        for (int i = 0; i < int(s * 60 + 0.5); ++i) {
            rt.Frame(0);
            answers.Pump();
        }
    }
    void StartReady(DesktopRewardedVideos& v) {
        v.Initialize("game", true);
        Seconds(1.2);
        ASSERT_TRUE(v.IsReady("Rewarded")) << "ready about a second after initialisation";
    }

    AudioSystem* audio = nullptr;
    AnswerQueue answers;
    std::unique_ptr<DesktopRewardedVideos> videos;
    Heard heard;
};

// The mode sets the usual ending and a next outcome overrides it once. Failing shows no card at
// all, a skip closes it after 2 s, and a full video takes 5 s.
TEST_F(DesktopRewardedVideosTest, EachModeEndsTheVideoItsOwnWay) {
    struct Case {
        DesktopVideoMode mode;
        std::optional<VideoResult> next;
        VideoResult expected;
        bool card;
        double endsAfter;  // seconds of real time the card shows
    };
    const Case cases[] = {
        {DesktopVideoMode::Ready, std::nullopt, VideoResult::Finished, true, 5.0},
        {DesktopVideoMode::Skip, std::nullopt, VideoResult::Skipped, true, 2.0},
        {DesktopVideoMode::Fail, std::nullopt, VideoResult::Failed, false, 0.0},
        {DesktopVideoMode::Ready, VideoResult::Skipped, VideoResult::Skipped, true, 2.0},
        {DesktopVideoMode::Skip, VideoResult::Finished, VideoResult::Finished, true, 5.0},
        {DesktopVideoMode::Ready, VideoResult::Failed, VideoResult::Failed, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumToString(c.mode, kDesktopVideoModeNames)));
        heard = {};
        DesktopRewardedVideos& v = Make(c.mode);
        StartReady(v);
        EXPECT_EQ(heard.ready, 1);
        v.SetNextOutcome(c.next);
        v.Show("Rewarded");
        EXPECT_FALSE(v.IsReady("Rewarded")) << "a shown video uses the placement up";
        EXPECT_EQ(v.IsShowing(), c.card);
        if (c.card) {
            // Stops 0.2 s short of the end and later runs 0.3 s, so the end must fall within that
            // window: for 5 s, between frame 288 and frame 306.
            Seconds(c.endsAfter - 0.2);
            EXPECT_TRUE(v.IsShowing()) << "still on screen shortly before its end";
            EXPECT_EQ(heard.started, std::vector<std::string>{"Rewarded"});
            EXPECT_TRUE(heard.finished.empty());
            Seconds(0.3);
        }
        EXPECT_FALSE(v.IsShowing());
        // The card is already gone, but the result may still be waiting in the queue; a few frames
        // let it arrive.
        Seconds(0.1);
        ASSERT_EQ(heard.finished.size(), 1u);
        EXPECT_EQ(heard.finished[0], c.expected);
        // A failure is reported twice over, as an error message and as a finished result; the
        // other endings raise no error.
        EXPECT_EQ(heard.errors.size(), c.expected == VideoResult::Failed ? 1u : 0u);
        EXPECT_FALSE(v.nextOutcome()) << "the next outcome is for one video only";
        Seconds(1.0);
        EXPECT_TRUE(v.IsReady("Rewarded")) << "another video is ready shortly after";
        EXPECT_EQ(heard.ready, 2);
    }
}

// Being initialised and having a video are separate: here the first becomes true and the second
// never does, and showing anyway still gets an answer, so a waiting caller is not left hanging.
TEST_F(DesktopRewardedVideosTest, NeverReadyNeverOffersAVideoAndShowingThenFails) {
    DesktopRewardedVideos& v = Make(DesktopVideoMode::NeverReady);
    v.Initialize("game", true);
    Seconds(3.0);
    EXPECT_TRUE(v.IsInitialized());
    EXPECT_FALSE(v.IsReady("Rewarded"));
    EXPECT_EQ(heard.ready, 0);
    v.Show("Rewarded");
    EXPECT_FALSE(v.IsShowing());
    Seconds(0.1);
    EXPECT_EQ(heard.finished, std::vector<VideoResult>{VideoResult::Failed});
    EXPECT_EQ(heard.errors.size(), 1u);

    v.SetMode(DesktopVideoMode::Ready);
    Seconds(1.0);
    EXPECT_TRUE(v.IsReady("Rewarded")) << "leaving never-ready brings a video";
}

TEST_F(DesktopRewardedVideosTest, TheCardTakesEveryTouchAndMutesTheGameUntilItCloses) {
    int clicks = 0;
    MakeButton("Beneath", 0, 0, 1080, 1000, clicks);
    AudioSource& music = audio->Source(AudioChannel::Music);
    EventSystem& events = rt.Module<EventSystem>();
    DesktopRewardedVideos& v = Make(DesktopVideoMode::Ready);
    StartReady(v);
    Tap({540, 500});
    ASSERT_EQ(clicks, 1);
    // Below the button, which ends at 1000, the pointer is over the world. That makes the same
    // check under the card mean something.
    MoveTo({540, 1500});
    ASSERT_FALSE(Input::IsPointerOverUI());
    const float heardGain = music.outputGain();
    ASSERT_GT(heardGain, 0.0f);

    v.Show("Rewarded");
    Seconds(0.5);
    Tap({540, 500});
    // Goes to the event system directly as well, so the card has to block both ways in.
    events.Tap({300, 300});
    EXPECT_EQ(clicks, 1) << "nothing beneath the card is reached";
    MoveTo({540, 1500});
    EXPECT_TRUE(Input::IsPointerOverUI()) << "the world beneath sees the finger on the interface";
    Input::QueueKeyDown(SDLK_SPACE);
    // One frame is needed for the queued key to be taken in.
    Seconds(1.0 / 60);
    EXPECT_FALSE(Input::GetKeyDown(SDLK_SPACE)) << "nor any key";
    Input::QueueKeyUp(SDLK_SPACE);
    EXPECT_EQ(music.outputGain(), 0.0f);

    // Its close button is a real button, top-right, reachable by a tap: a skip.
    Button* closeButton = &v.card()->closeButton();
    const CanvasRect close = RectTransform::Of(closeButton->gameObject())->canvasRect();
    EXPECT_GT(close.x, 800.0f);
    EXPECT_LT(close.y, 200.0f);
    // Tap returns the button it reached, which proves the close button lies on top of the card's
    // own cover.
    EXPECT_EQ(events.Tap(close.center()), closeButton);
    EXPECT_FALSE(v.IsShowing());
    Seconds(0.1);
    EXPECT_EQ(heard.finished, std::vector<VideoResult>{VideoResult::Skipped});
    EXPECT_EQ(music.outputGain(), heardGain) << "the sound comes back";
    Tap({540, 500});
    EXPECT_EQ(clicks, 2) << "and so do the touches";
    EXPECT_FALSE(Input::keyboardBlocked()) << "and the keys";
}

TEST_F(DesktopRewardedVideosTest, TheCardCountsDownAndItsArtExists) {
    DesktopRewardedVideos& v = Make(DesktopVideoMode::Ready);
    StartReady(v);
    v.Show("Rewarded");
    VideoCard& card = *v.card();
    EXPECT_EQ(card.SecondsLeft(), 5);
    Seconds(2.5);
    // Half seconds are rounded up: after 2.5 of 5 seconds, 2.5 are left and 3 is shown.
    EXPECT_EQ(card.SecondsLeft(), 3);
    Logger::TakeRecent();
    for (Image* image : card.gameObject().GetComponentsInChildren<Image>()) {
        // An image without a sprite name has no art to look for.
        if (!image->sprite.empty()) {
            EXPECT_TRUE(Sprites::Exists(image->sprite)) << image->sprite;
        }
    }
    // True only when there was a card to close, so a second call does no harm and says so.
    EXPECT_TRUE(v.CloseVideo());
    EXPECT_FALSE(v.CloseVideo()) << "nothing left to close";
}

}  // namespace
