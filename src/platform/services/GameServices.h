#pragma once
// The platform's game services: sign-in, leaderboards and achievements with percent progress.
// Identifiers are the provider's; the game passes them as text. While the player is not signed
// in, every report does nothing and is not remembered for later.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Event.h"

/// One achievement as the provider's achievements view lists it.
struct AchievementState {
    std::string id;
    bool unlocked = false;
    double percent = 0;      // highest progress reported, as sent (may exceed 100)
    std::string unlockedAt;  // local date and time of the unlock, empty while locked
};

struct LeaderboardEntry {
    int64_t score = 0;
    std::string date;  // local date and time of the report
};

/// A leaderboard as its view lists it: the best scores, best first.
struct LeaderboardState {
    std::string id;
    std::vector<LeaderboardEntry> entries;
    int64_t Best() const { return entries.empty() ? 0 : entries.front().score; }
};

enum class GameServicesView { Leaderboard, Achievements };

class GameServices {
public:
    virtual ~GameServices() = default;

    /// True once sign-in has succeeded (and until SignOut).
    virtual bool IsInitialized() const = 0;
    /// Starts initialisation, which signs the player in; the answer comes later through
    /// signInSucceeded or signInFailed. Does nothing while an attempt is under way.
    virtual void Initialize() = 0;
    virtual void SignOut() = 0;
    /// The achievement and leaderboard ids that exist at the provider. Store providers have them
    /// configured remotely and ignore this; a local provider refuses reports to other ids.
    virtual void DefineIds(const std::vector<std::string>& achievementIds,
                           const std::vector<std::string>& leaderboardIds) = 0;

    virtual void ReportScore(const std::string& leaderboardId, int64_t score) = 0;
    virtual void UnlockAchievement(const std::string& achievementId) = 0;
    /// Progress in percent; 100 or more completes the achievement.
    virtual void ReportAchievementProgress(const std::string& achievementId, double percent) = 0;
    /// Asks for the provider's view (the overlay listens to viewRequested).
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
    virtual void ShowAchievements() = 0;

    /// The views as data the interface can list.
    virtual std::vector<AchievementState> Achievements() const = 0;
    virtual LeaderboardState Leaderboard(const std::string& leaderboardId) const = 0;

    Event<> signInSucceeded;
    Event<> signInFailed;
    /// A view was asked for: which one, and the leaderboard id (empty for achievements).
    Event<GameServicesView, const std::string&> viewRequested;
};
