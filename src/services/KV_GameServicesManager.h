#pragma once
// The game's side of the game services: sign-in (whose answer, success or failure, starts loading
// the save), the signed-in test, the "Highscore" leaderboard and the achievements. While the player
// is not signed in every report does nothing and nothing is kept for later.

#include <cstdint>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Singleton.h"

class GameServices;

class KV_GameServicesManager : public Singleton<KV_GameServicesManager> {
public:
    void Awake() override;
    /// Subscribes to the provider's sign-in answers; OnDisable removes them.
    void OnEnable() override;
    void OnDisable() override;

    /// Starts the provider's initialisation (the sign-in) unless it is already initialised.
    void Initialize();
    void OnUserLoginSucceeded();
    void OnUserLoginFailed();
    /// True when the provider is initialised: the game's only test of being signed in.
    bool isLogged() const;
    void LogIn();
    void LogOut();

    void ShowLeaderboard();
    void ReportHighscore(int64_t highscore);
    void ShowAchievements();
    void UnlockAchievement(const std::string& name);
    /// Progress in percent (100 completes it; more is sent as it is).
    void ReportAchievementProgress(const std::string& name, double percent);

private:
    GameServices& Provider() const;

    GameServices* subscribed_ = nullptr;
    Event<>::Token succeededToken_ = 0;
    Event<>::Token failedToken_ = 0;
};
