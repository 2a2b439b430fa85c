/*
 * Passes the game's sign-in, leaderboard and achievement calls to the platform's provider, which
 * is looked up afresh on each call. Awake tells the provider which ids exist, and OnEnable
 * subscribes to its two sign-in answers, both of which load the save. Reports and views go through
 * isLogged first, so a call made before sign-in is dropped.
 */
#include "services/KV_GameServicesManager.h"

#include <vector>

#include "persistence/KV_PersistenceManager.h"
#include "platform/log/Log.h"
#include "presentation/KV_LogTags.h"
#include "platform/services/PlatformServices.h"
#include "services/KV_Achievements.h"

namespace {}

GameServices& KV_GameServicesManager::Provider() const { return PlatformServices::Get().gameServices(); }

void KV_GameServicesManager::Awake() {
    if (!RegisterSingleton()) return;
    std::vector<std::string> ids(KV_Achievements::kIds.begin(), KV_Achievements::kIds.end());
    Provider().DefineIds(ids, {std::string(KV_Achievements::kHighscoreLeaderboard)});
}

void KV_GameServicesManager::OnEnable() {
    // An instance that is not the registered one must not subscribe, or one sign-in answer would
    // load the save twice.
    if (instance != this) return;
    GameServices& provider = Provider();
    subscribed_ = &provider;
    // The handlers hold a bare `this`, so OnDisable has to remove them with these tokens before
    // the manager goes away.
    succeededToken_ = provider.signInSucceeded.Subscribe([this] { OnUserLoginSucceeded(); });
    failedToken_ = provider.signInFailed.Subscribe([this] { OnUserLoginFailed(); });
}

void KV_GameServicesManager::OnDisable() {
    if (!subscribed_) return;
    // Only the provider subscribed to, if it is still the one in use.
    if (subscribed_ == &Provider()) {
        subscribed_->signInSucceeded.Unsubscribe(succeededToken_);
        subscribed_->signInFailed.Unsubscribe(failedToken_);
    }
    subscribed_ = nullptr;
}

void KV_GameServicesManager::Initialize() {
    if (!Provider().IsInitialized()) Provider().Initialize();
}

void KV_GameServicesManager::OnUserLoginSucceeded() {
    Log(LogTag::GameServices, "User logged in succesfully!");
    if (KV_PersistenceManager::instance) KV_PersistenceManager::instance->LoadSave();
    UnlockAchievement("Draconian Arrival");
}

void KV_GameServicesManager::OnUserLoginFailed() {
    Log(LogTag::GameServices, "User login failed...");
    // A failed sign-in loads the save as well, so play does not depend on being signed in.
    if (KV_PersistenceManager::instance) KV_PersistenceManager::instance->LoadSave();
}

bool KV_GameServicesManager::isLogged() const { return Provider().IsInitialized(); }

// Unlike Initialize, this asks the provider even when it is already initialised.
void KV_GameServicesManager::LogIn() { Provider().Initialize(); }

void KV_GameServicesManager::LogOut() { Provider().SignOut(); }

void KV_GameServicesManager::ShowLeaderboard() {
    if (isLogged()) Provider().ShowLeaderboard(std::string(KV_Achievements::kHighscoreLeaderboard));
}

void KV_GameServicesManager::ReportHighscore(int64_t highscore) {
    if (isLogged()) Provider().ReportScore(std::string(KV_Achievements::kHighscoreLeaderboard), highscore);
}

void KV_GameServicesManager::ShowAchievements() {
    if (isLogged()) Provider().ShowAchievements();
}

void KV_GameServicesManager::UnlockAchievement(const std::string& name) {
    if (isLogged()) Provider().UnlockAchievement(name);
}

void KV_GameServicesManager::ReportAchievementProgress(const std::string& name, double percent) {
    if (isLogged()) Provider().ReportAchievementProgress(name, percent);
}
