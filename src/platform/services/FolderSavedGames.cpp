#include "platform/services/FolderSavedGames.h"

#include "platform/services/AtomicFile.h"

namespace fs = std::filesystem;

FolderSavedGames::FolderSavedGames(fs::path folder, AnswerQueue& answers, int answerFrames)
    : folder_(std::move(folder)), answers_(answers), answerFrames_(answerFrames) {}

FolderSavedGames::~FolderSavedGames() { *alive_ = false; }

void FolderSavedGames::Later(std::function<void()> answer) {
    std::weak_ptr<bool> alive = alive_;
    answers_.Post(answerFrames_, [alive, answer = std::move(answer)] {
        if (auto a = alive.lock(); a && *a) answer();
    });
}

bool FolderSavedGames::ValidName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

void FolderSavedGames::Open(const std::string& name, OpenAnswer answer) {
    Later([this, name, answer = std::move(answer)] {
        const SavedGame closed{name, false};
        if (!failOpen.empty()) return answer(closed, Result::Failure(failOpen));
        if (!ValidName(name)) return answer(closed, Result::Failure("invalid saved game name \"" + name + "\""));
        std::error_code ec;
        fs::create_directories(folder_, ec);
        if (ec) return answer(closed, Result::Failure("cannot create " + folder_.string() + ": " + ec.message()));
        answer(SavedGame{name, true}, Result::Success());
    });
}

void FolderSavedGames::Read(const SavedGame& game, ReadAnswer answer) {
    Later([this, game, answer = std::move(answer)] {
        if (!failRead.empty()) return answer(game, Result::Failure(failRead));
        if (!game.isOpen || !ValidName(game.name)) return answer(game, Result::Failure("the saved game is not open"));
        AtomicFile::ReadResult r = AtomicFile::Read(FileOf(game.name));
        if (!r.ok()) return answer(game, Result::Failure(r.error));
        answer(game, std::move(r.bytes));
    });
}

void FolderSavedGames::Write(const SavedGame& game, std::vector<uint8_t> data, WriteAnswer answer) {
    Later([this, game, data = std::move(data), answer = std::move(answer)] {
        if (!failWrite.empty()) return answer(game, Result::Failure(failWrite));
        if (!game.isOpen || !ValidName(game.name)) return answer(game, Result::Failure("the saved game is not open"));
        answer(game, AtomicFile::Write(FileOf(game.name), data));
    });
}
