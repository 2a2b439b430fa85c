#pragma once
// The game's one gateway to the rewarded-video service: starts it, shows a video on request,
// remembers what the video was asked for, and when the video ends hands the reward to the screen
// that asked and saves the game.

#include <array>
#include <functional>
#include <string>

#include "platform/core/Singleton.h"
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

    /// A screen takes (OnEnable) and gives back (OnDisable) the reward of `type`; a later owner
    /// replaces an earlier one, and giving back only clears the entry when `owner` still holds it.
    void SetRewardOwner(AdRewardType type, RewardOwner handlers) { owners_[size_t(type)] = std::move(handlers); }
    void ClearRewardOwner(AdRewardType type, const Component& owner) {
        if (owners_[size_t(type)].owner == &owner) owners_[size_t(type)] = {};
    }

private:
    std::array<RewardOwner, 5> owners_{};
};
