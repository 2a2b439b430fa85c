#pragma once
// The game's one gateway to the rewarded-video service: starts it, shows a video on request,
// remembers what the video was asked for, and when the video ends hands the reward to the screen
// that asked and saves the game.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Singleton.h"
#include "platform/services/RewardedVideos.h"
#include "platform/services/TrackingPermission.h"
#include "services/AdRewardType.h"

class KV_AdvertisingManager : public Singleton<KV_AdvertisingManager> {
public:
    /// What the screen that owns a reward does with a video's end. The screens (revive,
    /// post-game, store, nest) register themselves while they are enabled; that is how the
    /// manager finds the owner of a reward when the video ends.
    struct RewardOwner {
        const Component* owner = nullptr;
        std::function<void()> watched;  // the video was watched to its end
        std::function<void()> skipped;  // skipped or failed (only the revive screen acts on it)
    };

    std::string gameIdAndroid = "korvalen-desktop";
    std::string gameIdIOS = "korvalen-desktop";
    std::string rewardedVideoIdAndroid = "Rewarded_Android";
    std::string rewardedVideoIdIOS = "Rewarded_iOS";
    AdRewardType currentAdType = AdRewardType::Revive;
    std::string rewardedVideo;
    bool testMode = true;

    void Awake() override;
    /// Listens to the advertising service, starts it with the Android game id and test mode and
    /// uses the Android placement (called at start-up with the other services).
    void Initialize();
    /// True once the service has started.
    bool IsInitialized() const;
    /// Whether the service has the placement `rewardedVideo` ready to show.
    bool IsRewardedVideoReady() const;
    /// Shows a video for `type`; logged and dropped when the service is not started or not ready.
    void ShowRewardedVideo(AdRewardType type);
    /// The start-up road where the user is asked for tracking permission first: the service then
    /// starts with the iOS game id and placement, with consent withheld when tracking is refused.
    void IOS14AppTrackingAuthorization();

    // The service's answers.
    void OnVideoReady();
    void OnVideoError(const std::string& message);
    void OnVideoStarted(const std::string& placement);
    void OnVideoFinished(const std::string& placement, VideoResult result);

    /// The purpose of the last request, refused ones included (none before the first).
    std::optional<AdRewardType> lastRequestedType() const { return lastRequested_; }

    /// A screen takes (OnEnable) and gives back (OnDisable) the reward of `type`; a later owner
    /// replaces an earlier one, and giving back only clears the entry when `owner` still holds it.
    void SetRewardOwner(AdRewardType type, RewardOwner handlers);
    void ClearRewardOwner(AdRewardType type, const Component& owner);

private:
    RewardedVideos& Service() const;
    /// Becomes the listener of the service in use (once per service).
    void Listen();
    /// Starts the service as the tracking status allows; `asked`: the user has just answered.
    void ApplyTrackingStatus(TrackingStatus status, bool asked);
    void InitializeIOS();

    std::array<RewardOwner, 5> owners_{};
    std::optional<AdRewardType> lastRequested_;
    const RewardedVideos* listening_ = nullptr;
};
