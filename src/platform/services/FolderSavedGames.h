#pragma once
// Saved games kept as files in a folder (the desktop stand-in for a cloud): one file per saved
// game, answers a few frames after each request. For tests every step can be made to fail.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/services/AnswerQueue.h"
#include "platform/services/SavedGames.h"

class FolderSavedGames : public SavedGames {
public:
    FolderSavedGames(std::filesystem::path folder, AnswerQueue& answers, int answerFrames);
    ~FolderSavedGames() override;

    /// When not empty, that step answers with this error text instead of doing its work.
    std::string failOpen;
    std::string failRead;
    std::string failWrite;

    void Open(const std::string& name, OpenAnswer answer) override;
    void Read(const SavedGame& game, ReadAnswer answer) override;
    void Write(const SavedGame& game, std::vector<uint8_t> data, WriteAnswer answer) override;

    const std::filesystem::path& folder() const { return folder_; }
    /// The file that holds a saved game.
    std::filesystem::path FileOf(const std::string& name) const { return folder_ / (name + ".savedgame"); }

private:
    void Later(std::function<void()> answer);
    static bool ValidName(const std::string& name);

    std::filesystem::path folder_;
    AnswerQueue& answers_;
    int answerFrames_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
