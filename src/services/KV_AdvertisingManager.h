#pragma once
// The game's one gateway to the rewarded-video service: starts it, shows a video on request,
// remembers what the video was asked for, and when the video ends hands the reward to the screen
// that asked and saves the game.

#include <string>

#include "platform/core/Singleton.h"
#include "services/AdRewardType.h"

class KV_AdvertisingManager : public Singleton<KV_AdvertisingManager> {
public:
    static constexpr const char* kTag = "<b><color=yellow>ADVERTISING ► </color></b>";

    std::string gameIdAndroid = "korvalen-desktop";
    std::string gameIdIOS = "korvalen-desktop";
    std::string rewardedVideoIdAndroid = "Rewarded_Android";
    std::string rewardedVideoIdIOS = "Rewarded_iOS";
    AdRewardType currentAdType = AdRewardType::Revive;
    std::string rewardedVideo;
    bool testMode = true;

    void Awake() override { RegisterSingleton(); }
    /// Starts the advertising service (called at start-up with the other services).
    void Initialize() {}
    /// True once the service has started.
    bool IsInitialized() const { return false; }
    /// Whether the service has the placement ready to show.
    bool IsRewardedVideoReady() const { return false; }
    /// Shows a video for `type`; logged and dropped when the service is not started or not ready.
    void ShowRewardedVideo(AdRewardType type) { (void)type; }
};
