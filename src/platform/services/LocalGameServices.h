#pragma once
// Game services kept on this computer: a JSON file in the data folder holds the unlocked
// achievements, their progress and the best scores of each leaderboard. Sign-in answers a few
// frames later and succeeds unless signInFails is set (the program's --signed-out).

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/AnswerQueue.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/GameServices.h"

class LocalGameServices : public GameServices {
public:
    static constexpr size_t kEntriesKept = 10;  // per leaderboard

    LocalGameServices(std::filesystem::path storeFile, AnswerQueue& answers, int answerFrames);
    ~LocalGameServices() override;

    bool signInFails = false;

    bool IsInitialized() const override { return initialized_; }
    void Initialize() override;
    void SignOut() override;
    void DefineIds(const std::vector<std::string>& achievementIds,
                   const std::vector<std::string>& leaderboardIds) override;
    void ReportScore(const std::string& leaderboardId, int64_t score) override;
    void UnlockAchievement(const std::string& achievementId) override;
    void ReportAchievementProgress(const std::string& achievementId, double percent) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;
    void ShowAchievements() override;
    std::vector<AchievementState> Achievements() const override;
    LeaderboardState Leaderboard(const std::string& leaderboardId) const override;

    const std::filesystem::path& storeFile() const { return file_; }

private:
    bool Known(const std::vector<std::string>& ids, const std::string& id, const char* kind) const;
    void Load();
    void Store() const;
    /// The entry of `achievementId`, made from a spare one the first time (see DefineIds).
    AchievementState& Entry(const std::string& achievementId);

    std::filesystem::path file_;
    AtomicFile::Target target_;  // file_'s write paths, spelled out once
    AnswerQueue& answers_;
    int answerFrames_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool initialized_ = false;
    bool signingIn_ = false;
    std::vector<std::string> achievementIds_;
    std::vector<std::string> leaderboardIds_;
    std::map<std::string, AchievementState> achievements_;
    std::map<std::string, AchievementState> spare_;  // entries made ready for first reports
    std::map<std::string, std::vector<LeaderboardEntry>> boards_;
    mutable std::string text_;  // the store's text, kept for the next write
};
