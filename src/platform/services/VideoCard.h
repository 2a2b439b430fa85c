#pragma once
// The desktop's rewarded video: a full-screen animated card drawn over everything (a dragon
// flying over a sunset, a countdown, a close button top-right). It runs on real time, so a paused
// game does not hold it. While it shows, its full-screen picture takes every touch (nothing
// beneath, interface or world, is reached) and the game's sound is muted; both come back when it
// closes. Closing it early is a skip.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/services/RewardedVideos.h"

class Button;
class Image;
class RectTransform;
class Text;

class VideoCard : public Component {
public:
    static constexpr int kSortOrder = 32000;  ///< above every screen, popup and transition
    static constexpr const char* kObjectName = "RewardedVideo";
    static constexpr const char* kTitleKey = "S_REWARDED_VIDEO.TITLE";
    static constexpr const char* kRewardInKey = "S_REWARDED_VIDEO.REWARD_IN";
    static constexpr const char* kCaptionKey = "S_REWARDED_VIDEO.CAPTION";
    static constexpr const char* kSloganKey = "S_REWARDED_VIDEO.SLOGAN";

    /// Opens a card in the base scene that plays for `seconds` of real time and then ends
    /// Finished; with `closesAt` below `seconds` it closes itself at that moment instead (Skipped).
    /// `onEnd` runs once, after the card has left the screen.
    static VideoCard& Open(float seconds, float closesAt, std::function<void(VideoResult)> onEnd);

    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    /// Whole seconds the countdown shows.
    int SecondsLeft() const;
    /// The close button (top-right): a press ends the video Skipped.
    Button& closeButton() const;
    /// Ends the video now as Skipped; nothing once it has ended.
    void Close() { End(VideoResult::Skipped); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Drift {
        Ref<RectTransform> rect;
        float x0, y, speed;
    };

    void Build();
    void Animate(float t);
    void End(VideoResult result);

    float duration_ = 5.0f;
    float closesAt_ = 5.0f;
    float elapsed_ = 0.0f;
    bool ended_ = false;
    int shownSeconds_ = -1;
    std::function<void(VideoResult)> onEnd_;

    Ref<Button> close_;
    Ref<Image> ring_, progress_;
    Ref<Text> countdown_;
    Ref<RectTransform> flyer_, nearWing_, farWing_, sun_, slogan_, hillsFar_, hillsNear_, foreground_;
    std::vector<Drift> clouds_;
    std::vector<Ref<RectTransform>> embers_;
    std::vector<Ref<Image>> emberImages_, twinkles_;
};
