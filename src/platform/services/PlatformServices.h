#pragma once
// The platform's services for this process, an engine module: game services, saved games, local
// notifications, the social SDK, the mobile services kit, rewarded videos and the tracking
// permission and the link opener. The desktop providers are made on
// first use from the options; tests may put their own providers in with Use(). The module also
// pumps the providers' answers once per frame, at the start of the frame.

#include <filesystem>
#include <memory>

#include "platform/core/Runtime.h"
#include "platform/services/AnswerQueue.h"
#include "platform/services/DesktopRewardedVideos.h"
#include "platform/services/GameServices.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/MobileKit.h"
#include "platform/services/SavedGames.h"
#include "platform/services/SocialSdk.h"
#include "platform/services/TrackingPermission.h"

struct ServicesOptions {
    std::filesystem::path dataFolder;         // where the local game services keep their file; empty: the data folder
    std::filesystem::path cloudFolder;        // the saved games' folder; empty: "<dataFolder>/cloud"
    bool signedOut = false;                   // sign-in fails (the program's --signed-out)
    int answerFrames = 3;                     // frames between a request and its answer
    bool desktopNotifications = true;         // libnotify when a session bus exists
    std::filesystem::path notificationIcons;  // folder of the notification icons (optional)
    DesktopVideoMode ads = DesktopVideoMode::Ready;  // how the desktop's videos behave (the program's --ads)
    bool openLinks = false;  // hand links to the desktop (a real window); otherwise they are only recorded
};

class PlatformServices : public RuntimeModule {
public:
    static PlatformServices& Get() { return Runtime::Current().Module<PlatformServices>(); }

    /// Sets the options and drops the providers made so far (the next use makes new ones).
    void Configure(ServicesOptions options);
    const ServicesOptions& options() const { return options_; }

    GameServices& gameServices();
    SavedGames& savedGames();
    LocalNotifications& notifications();
    SocialSdk& social();
    MobileKit& mobileKit();
    RewardedVideos& rewardedVideos();
    TrackingPermission& tracking();
    LinkOpener& links();
    AnswerQueue& answers() { return answers_; }

    void Use(std::unique_ptr<GameServices> provider) { gameServices_ = std::move(provider); }
    void Use(std::unique_ptr<SavedGames> provider) { savedGames_ = std::move(provider); }
    void Use(std::unique_ptr<LocalNotifications> provider) { notifications_ = std::move(provider); }
    void Use(std::unique_ptr<SocialSdk> provider) { social_ = std::move(provider); }
    void Use(std::unique_ptr<MobileKit> provider) { mobileKit_ = std::move(provider); }
    void Use(std::unique_ptr<RewardedVideos> provider) { rewardedVideos_ = std::move(provider); }
    void Use(std::unique_ptr<TrackingPermission> provider) { tracking_ = std::move(provider); }
    void Use(std::unique_ptr<LinkOpener> provider) { links_ = std::move(provider); }

    void RunPhase(FramePhase phase) override;

private:
    std::filesystem::path Folder() const;

    ServicesOptions options_;
    AnswerQueue answers_;
    std::unique_ptr<GameServices> gameServices_;
    std::unique_ptr<SavedGames> savedGames_;
    std::unique_ptr<LocalNotifications> notifications_;
    std::unique_ptr<SocialSdk> social_;
    std::unique_ptr<MobileKit> mobileKit_;
    std::unique_ptr<RewardedVideos> rewardedVideos_;
    std::unique_ptr<TrackingPermission> tracking_;
    std::unique_ptr<LinkOpener> links_;
};
