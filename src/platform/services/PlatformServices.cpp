/*
 * Creates each platform service the first time it is asked for and returns the same one until
 * Configure drops them all. The services that answer later share one answer queue, which RunPhase
 * pumps once per input phase. Options are read when a service is made, so Configure has to come
 * before the first use for them to count.
 */
#include "platform/services/PlatformServices.h"

#include "platform/core/DataFolder.h"

#include "platform/services/DesktopLinkOpener.h"
#include "platform/services/DesktopMobileKit.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/DesktopSocialSdk.h"
#include "platform/services/DesktopTrackingPermission.h"
#include "platform/services/FolderSavedGames.h"
#include "platform/services/LocalGameServices.h"

void PlatformServices::Configure(ServicesOptions options) {
    options_ = std::move(options);
    // Waiting answers belong to the services dropped below, so they go first. References handed
    // out before this call must be fetched again afterwards.
    answers_.Clear();
    gameServices_.reset();
    savedGames_.reset();
    notifications_.reset();
    social_.reset();
    mobileKit_.reset();
    rewardedVideos_.reset();
    tracking_.reset();
    links_.reset();
}

std::filesystem::path PlatformServices::Folder() const {
    return options_.dataFolder.empty() ? DataFolder::Root() : options_.dataFolder;
}

GameServices& PlatformServices::gameServices() {
    if (!gameServices_) {
        // Held by its concrete type at first, because signInFails is not part of the GameServices
        // interface. Making it also reads the store file.
        auto local =
            std::make_unique<LocalGameServices>(Folder() / "game-services.json", answers_, options_.answerFrames);
        local->signInFails = options_.signedOut;
        gameServices_ = std::move(local);
    }
    return *gameServices_;
}

SavedGames& PlatformServices::savedGames() {
    if (!savedGames_) {
        // A cloud folder from the options is used as given, not placed under the data folder. It
        // is created on disk only when a saved game is opened.
        auto folder = options_.cloudFolder.empty() ? Folder() / "cloud" : options_.cloudFolder;
        savedGames_ = std::make_unique<FolderSavedGames>(folder, answers_, options_.answerFrames);
    }
    return *savedGames_;
}

LocalNotifications& PlatformServices::notifications() {
    if (!notifications_)
        notifications_ =
            std::make_unique<DesktopNotifications>(options_.desktopNotifications, options_.notificationIcons);
    return *notifications_;
}

SocialSdk& PlatformServices::social() {
    if (!social_) social_ = std::make_unique<DesktopSocialSdk>(answers_, options_.answerFrames);
    return *social_;
}

MobileKit& PlatformServices::mobileKit() {
    if (!mobileKit_) mobileKit_ = std::make_unique<DesktopMobileKit>();
    return *mobileKit_;
}

RewardedVideos& PlatformServices::rewardedVideos() {
    if (!rewardedVideos_)
        rewardedVideos_ = std::make_unique<DesktopRewardedVideos>(answers_, options_.answerFrames, options_.ads);
    return *rewardedVideos_;
}

TrackingPermission& PlatformServices::tracking() {
    if (!tracking_) tracking_ = std::make_unique<DesktopTrackingPermission>(answers_, options_.answerFrames);
    return *tracking_;
}

LinkOpener& PlatformServices::links() {
    if (!links_) links_ = std::make_unique<DesktopLinkOpener>(options_.openLinks);
    return *links_;
}

void PlatformServices::RunPhase(FramePhase phase) {
    // Answers arrive only in this phase, so their handlers run at one fixed point of the frame.
    // answerFrames counts these pumps: if the phase is not run, saved game requests stay
    // unanswered.
    if (phase == FramePhase::Input) answers_.Pump();
}
