#pragma once
// Rewarded videos on a desktop: the "video" is the game's own full-screen card (VideoCard).
// Videos become ready about a second of real time after initialisation and again shortly after
// each video; every placement shares them. What a video does is the mode (the program's --ads):
//   Ready       plays to its end: Finished
//   NeverReady  nothing ever becomes ready
//   Fail        showing answers an error and Failed, with no card
//   Skip        the card closes itself early: Skipped
// A test or the driver can decide the next video's end alone (SetNextOutcome). Answers come
// through the answer queue a few frames later, like a phone service's callbacks.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EnumNames.h"
#include "platform/core/Object.h"
#include "platform/services/AnswerQueue.h"
#include "platform/services/RewardedVideos.h"

class VideoCard;

enum class DesktopVideoMode { Ready, NeverReady, Fail, Skip };

inline constexpr std::array<EnumName<DesktopVideoMode>, 4> kDesktopVideoModeNames{{
    {DesktopVideoMode::Ready, "ready"},
    {DesktopVideoMode::NeverReady, "never-ready"},
    {DesktopVideoMode::Fail, "fail"},
    {DesktopVideoMode::Skip, "skip"},
}};

class DesktopRewardedVideos : public RewardedVideos {
public:
    static constexpr double kFirstReadySeconds = 1.0;  ///< from initialisation to the first video
    static constexpr double kNextReadySeconds = 0.75;  ///< from a video's end to the next one
    static constexpr float kVideoSeconds = 5.0f;       ///< a video watched to its end
    static constexpr float kSkipAfterSeconds = 2.0f;   ///< when the Skip mode's card closes itself

    DesktopRewardedVideos(AnswerQueue& answers, int answerFrames, DesktopVideoMode mode = DesktopVideoMode::Ready);
    ~DesktopRewardedVideos() override;

    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement) override;
    void SetMetaData(const std::string& category, const std::string& key, const std::string& value) override;

    DesktopVideoMode mode() const { return mode_; }
    /// NeverReady takes the ready video away; leaving it makes one ready shortly.
    void SetMode(DesktopVideoMode mode);
    /// How the next shown video ends, whatever the mode (once); nullopt goes back to the mode.
    void SetNextOutcome(std::optional<VideoResult> outcome) { next_ = outcome; }
    std::optional<VideoResult> nextOutcome() const { return next_; }

    /// The card on screen, or null.
    VideoCard* card() const;
    bool IsShowing() const { return card() != nullptr; }
    /// Closes the card on screen early (a skip); false when none shows.
    bool CloseVideo();

    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }
    /// Metadata as set, keyed "category.key".
    const std::map<std::string, std::string>& metaData() const { return metaData_; }

private:
    /// After `seconds` of real time a video is ready, unless the mode or a newer load says otherwise.
    void LoadVideo(double seconds);
    void Later(std::function<void()> answer);
    void CardEnded(const std::string& placement, VideoResult result);

    AnswerQueue& answers_;
    int answerFrames_;
    DesktopVideoMode mode_;
    std::optional<VideoResult> next_;
    bool initialized_ = false;
    bool initializing_ = false;
    bool ready_ = false;
    int load_ = 0;  // the newest load; older ones arriving late are ignored
    std::string gameId_;
    bool testMode_ = false;
    std::map<std::string, std::string> metaData_;
    Ref<VideoCard> card_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
