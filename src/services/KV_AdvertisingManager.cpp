/*
 * Hands requests for rewarded videos to the platform service and turns its answers into log lines,
 * reward handlers and a save. Both start-up roads, Initialize and the tracking permission one,
 * subscribe to the service first, then start it and choose the placement that the readiness test
 * and Show use. ShowRewardedVideo notes in currentAdType what the video is for, and
 * OnVideoFinished uses that note to find the registered owner, because the service's answer names
 * only a placement and a result.
 */
#include "services/KV_AdvertisingManager.h"

#include "platform/log/Log.h"
#include "presentation/KV_LogTags.h"
#include "platform/services/PlatformServices.h"
#include "persistence/KV_SaveAccess.h"

namespace {

void Say(std::string_view text) { Log(LogTag::Advertising, std::string(text)); }

std::string_view WatchedText(AdRewardType type) {
    switch (type) {
        case AdRewardType::Revive:
            return " Advertisement watched! - REVIVE PLAYER";
        case AdRewardType::DuplicateCrowns:
            return " Advertisement watched! - DUPLICATE CROWNS";
        case AdRewardType::StoreCounter:
            return " Advertisement watched! - STORE COUNTER";
        case AdRewardType::AccelerateEgg:
            return " Advertisement watched! - ACCELERATE EGG";
        case AdRewardType::FreeEgg:
            return " Advertisement watched! - FREE EGG";
    }
    // Reached only by a value outside the five cases above, which gives an empty text.
    return {};
}

}  // namespace

void KV_AdvertisingManager::Awake() { RegisterSingleton(); }

RewardedVideos& KV_AdvertisingManager::Service() const { return PlatformServices::Get().rewardedVideos(); }

void KV_AdvertisingManager::Listen() {
    RewardedVideos& service = Service();
    // A repeated start with the same service stops here; subscribing again would run each handler
    // twice, so one finished video would give its reward twice.
    if (listening_ == &service) return;
    listening_ = &service;
    // The service may outlive this manager: every answer checks that the manager is still there.
    Ref<KV_AdvertisingManager> self(this);
    service.ready.Subscribe([self] {
        if (self) self->OnVideoReady();
    });
    service.error.Subscribe([self](const std::string& message) {
        if (self) self->OnVideoError(message);
    });
    service.started.Subscribe([self](const std::string& placement) {
        if (self) self->OnVideoStarted(placement);
    });
    service.finished.Subscribe([self](const std::string& placement, VideoResult result) {
        if (self) self->OnVideoFinished(placement, result);
    });
}

void KV_AdvertisingManager::Initialize() {
    // Subscribed before the start, so that an answer given while the service initialises is not
    // missed.
    Listen();
    Service().Initialize(gameIdAndroid, testMode);
    rewardedVideo = rewardedVideoIdAndroid;
}

bool KV_AdvertisingManager::IsInitialized() const { return Service().IsInitialized(); }

bool KV_AdvertisingManager::IsRewardedVideoReady() const { return Service().IsReady(rewardedVideo); }

void KV_AdvertisingManager::ShowRewardedVideo(AdRewardType type) {
    lastRequested_ = type;
    if (!IsInitialized()) {
        Say(" Advertisement is not initialized yet!");
        return;
    }
    if (!IsRewardedVideoReady()) {
        Say(" Advertisement not ready yet! Try again later...");
        return;
    }
    // Set only after both checks, so a refused request leaves the reward of an earlier video
    // alone, and before Show, so any answer finds the new type.
    currentAdType = type;
    Service().Show(rewardedVideo);
}

void KV_AdvertisingManager::OnVideoReady() { Say(" Advertisement is ready to play!"); }

void KV_AdvertisingManager::OnVideoError(const std::string& message) { Say(" Advertisement Error: " + message); }

void KV_AdvertisingManager::OnVideoStarted(const std::string&) { Say(" Advertisement started playing!"); }

void KV_AdvertisingManager::OnVideoFinished(const std::string&, VideoResult result) {
    // A copy: the handler may hand the reward back (the screen hides) while it runs.
    const RewardOwner owner = owners_[size_t(currentAdType)];
    if (result == VideoResult::Finished) {
        Say(WatchedText(currentAdType));
        // The reward comes before the save, so the save is made after the handler's changes. With
        // no owner registered the game is still saved.
        if (owner.watched) owner.watched();
        SaveCurrentGame();
        return;
    }
    Say(result == VideoResult::Skipped ? " Advertisement skipped!" : " Advertisement failed!");
    // Only a revive video passes its bad end on; for the other types the result is logged and a
    // `skipped` handler, even if set, is not called.
    if (currentAdType == AdRewardType::Revive && owner.skipped) owner.skipped();
}

void KV_AdvertisingManager::SetRewardOwner(AdRewardType type, RewardOwner handlers) {
    owners_[size_t(type)] = std::move(handlers);
}

void KV_AdvertisingManager::ClearRewardOwner(AdRewardType type, const Component& owner) {
    // Compares addresses: if screen B registers before screen A gives the reward back, A's call
    // finds B here and leaves the entry alone.
    if (owners_[size_t(type)].owner == &owner) owners_[size_t(type)] = {};
}

void KV_AdvertisingManager::IOS14AppTrackingAuthorization() {
    TrackingPermission& tracking = PlatformServices::Get().tracking();
    const TrackingStatus status = tracking.Status();
    if (status != TrackingStatus::NotDetermined) {
        // A status settled earlier is applied at once, without asking the user.
        ApplyTrackingStatus(status, false);
        return;
    }
    Ref<KV_AdvertisingManager> self(this);
    tracking.Request([self](TrackingStatus answer) {
        Log("Tracking authorization request completed with result: " +
            std::string(EnumToString(answer, kTrackingStatusNames)));
        if (self) self->ApplyTrackingStatus(answer, true);
    });
}

void KV_AdvertisingManager::ApplyTrackingStatus(TrackingStatus status, bool asked) {
    switch (status) {
        case TrackingStatus::NotDetermined:
            // Still undecided: the service is not started, not even after a request.
            return;
        case TrackingStatus::Denied:
        case TrackingStatus::Restricted:
            // Consent is set before InitializeIOS, so the service already has it when it starts.
            Service().SetMetaData("gdpr", "consent", "false");
            InitializeIOS();
            PlatformServices::Get().social().SetAdvertiserTrackingEnabled(false);
            return;
        case TrackingStatus::Authorized:
            InitializeIOS();
            // Only a fresh answer sends true. A permission settled earlier just starts the
            // service, while a refusal sends false either way.
            if (asked) PlatformServices::Get().social().SetAdvertiserTrackingEnabled(true);
            return;
    }
}

void KV_AdvertisingManager::InitializeIOS() {
    Listen();
    Service().Initialize(gameIdIOS, testMode);
    rewardedVideo = rewardedVideoIdIOS;
}
