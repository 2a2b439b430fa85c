/*
 * Turns open, read and write requests into entries of one list, which a poll run by the answer
 * queue walks to answer those that are due. Opens and reads do their disk work inside that poll,
 * while a write goes to the writer thread at once and the poll only asks whether it has finished.
 * Read and Write accept only a game whose isOpen is set, as a successful open hands it out.
 */
#include "platform/services/FolderSavedGames.h"

#include "platform/services/AtomicFile.h"

namespace fs = std::filesystem;

FolderSavedGames::FolderSavedGames(fs::path folder, AnswerQueue& answers, int answerFrames)
    : folder_(std::move(folder)), answers_(answers), answerFrames_(answerFrames) {
    requests_.reserve(kRequestRoom);
    poll_ = answers_.AddPoll([this] { Poll(); });
}

// The poll holds a pointer to this object, so it must leave the queue before the members it uses
// are destroyed.
FolderSavedGames::~FolderSavedGames() { answers_.RemovePoll(poll_); }

bool FolderSavedGames::ValidName(const std::string& name) {
    // The name becomes one file directly in the folder, and a separator in it would lead to
    // another folder.
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

const fs::path& FolderSavedGames::CachedFileOf(const std::string& name) {
    // Before the first build cachedName_ is empty as well, so the test on cachedFile_ is what
    // forces that build.
    if (cachedFile_.empty() || name != cachedName_) {
        cachedName_ = name;
        cachedFile_ = FileOf(name);
    }
    return cachedFile_;
}

FolderSavedGames::Request& FolderSavedGames::Ask(Request::Kind kind, const SavedGame& game) {
    // The reference points into the list, so callers fill it in before anything else is asked or
    // answered.
    Request& r = requests_.emplace_back();
    r.kind = kind;
    // At least one pump passes even when answerFrames_ is 0. With 3 frames and a request made at
    // pump 10, due is 13.
    r.due = answers_.pumps() + uint64_t(answerFrames_ < 1 ? 1 : answerFrames_);
    r.game = game;
    return r;
}

void FolderSavedGames::Open(const std::string& name, OpenAnswer answer) {
    Ask(Request::Kind::Open, SavedGame{name, false}).open = std::move(answer);
}

void FolderSavedGames::Read(const SavedGame& game, ReadAnswer answer) {
    Ask(Request::Kind::Read, game).read = std::move(answer);
}

void FolderSavedGames::Write(const SavedGame& game, std::span<const uint8_t> data, WriteAnswer answer) {
    Request& r = Ask(Request::Kind::Write, game);
    r.write = std::move(answer);
    if (!failWrite.empty())
        r.refused = Result::Failure(failWrite);
    else if (!game.isOpen || !ValidName(game.name))
        r.refused = Result::Failure("the saved game is not open");
    else {
        r.receipt = writer_.Submit(CachedFileOf(game.name), data);
        r.queued = true;
    }
}

void FolderSavedGames::Flush() { writer_.Flush(); }

void FolderSavedGames::Poll() {
    // Requests made by the answers given here wait for a later pump, as they would in a provider.
    size_t count = requests_.size();
    for (size_t i = 0; i < count;) {
        Request& waiting = requests_[i];
        // A write is answered once it is on the disk (or failed), and not before its frames passed.
        if (answers_.pumps() < waiting.due || (waiting.queued && !writer_.Finished(waiting.receipt, waiting.refused))) {
            ++i;
            continue;
        }
        // Taken out of the list before its answer runs: the answer may call Ask, which can move
        // the list's storage and leave a reference into it dangling. After the erase the next
        // request sits at i, so i does not advance.
        Request request = std::move(waiting);
        requests_.erase(requests_.begin() + std::ptrdiff_t(i));
        --count;
        switch (request.kind) {
            case Request::Kind::Open:
                AnswerOpen(request);
                break;
            case Request::Kind::Read:
                AnswerRead(request);
                break;
            case Request::Kind::Write:
                if (request.write) request.write(request.game, request.refused);
                break;
        }
    }
}

void FolderSavedGames::AnswerOpen(Request& r) {
    if (!r.open) return;
    const SavedGame closed{r.game.name, false};
    if (!failOpen.empty()) return r.open(closed, Result::Failure(failOpen));
    if (!ValidName(r.game.name))
        return r.open(closed, Result::Failure("invalid saved game name \"" + r.game.name + "\""));
    std::error_code ec;
    // create_directories sets ec afresh, so an error from looking for a missing folder does not
    // fail the open.
    if (!fs::is_directory(folder_, ec)) fs::create_directories(folder_, ec);
    if (ec) return r.open(closed, Result::Failure("cannot create " + folder_.string() + ": " + ec.message()));
    // The writes to come find their file and their buffers made.
    writer_.Prepare(CachedFileOf(r.game.name), kExpectedBytes);
    r.open(SavedGame{r.game.name, true}, Result::Success());
}

void FolderSavedGames::AnswerRead(Request& r) {
    if (!r.read) return;
    if (!failRead.empty()) return r.read(r.game, Result::Failure(failRead));
    if (!r.game.isOpen || !ValidName(r.game.name)) return r.read(r.game, Result::Failure("the saved game is not open"));
    writer_.Flush();  // a write asked for before this read is part of what it reads
    AtomicFile::ReadResult file = AtomicFile::Read(FileOf(r.game.name));
    if (!file.ok()) return r.read(r.game, Result::Failure(file.error));
    r.read(r.game, std::move(file.bytes));
}
