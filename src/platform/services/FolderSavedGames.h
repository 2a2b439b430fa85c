#pragma once
// Saved games kept as files in a folder (the desktop stand-in for a cloud): one file per saved
// game, answers a few frames after each request. Writes go to a thread of their own (the last
// bytes given for a saved game win), and a write is answered once it is on the disk, so the game
// never waits for the disk. Requests are kept here and answered from the answer queue's pump, so
// asking allocates nothing once the first have been answered. For tests every step can be made
// to fail.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/AnswerQueue.h"
#include "platform/services/FileWriterThread.h"
#include "platform/services/SavedGames.h"

class FolderSavedGames : public SavedGames {
public:
    FolderSavedGames(std::filesystem::path folder, AnswerQueue& answers, int answerFrames);
    /// Writes what is still queued, then stops.
    ~FolderSavedGames() override;

    /// When not empty, that step answers with this error text instead of doing its work.
    std::string failOpen;
    std::string failRead;
    std::string failWrite;

    void Open(const std::string& name, OpenAnswer answer) override;
    void Read(const SavedGame& game, ReadAnswer answer) override;
    void Write(const SavedGame& game, std::span<const uint8_t> data, WriteAnswer answer) override;
    void Flush() override;

    const std::filesystem::path& folder() const { return folder_; }
    /// The file that holds a saved game.
    std::filesystem::path FileOf(const std::string& name) const { return folder_ / (name + ".savedgame"); }

private:
    static constexpr size_t kRequestRoom = 8;            // more than ever wait at once: asking never grows the list
    static constexpr size_t kExpectedBytes = 64u << 10;  // room made for a saved game's bytes

    struct Request {
        enum class Kind { Open, Read, Write } kind = Kind::Open;
        uint64_t due = 0;  // the pump it is answered at, at the earliest
        SavedGame game;
        OpenAnswer open;
        ReadAnswer read;
        WriteAnswer write;
        FileWriterThread::Receipt receipt;
        Result refused;  // a write that was never handed to the writer, and why
        bool queued = false;
    };
    Request& Ask(Request::Kind kind, const SavedGame& game);
    void Poll();
    /// Answers `request` if its time has come; false when it waits for a later pump.
    bool TryAnswer(Request& request);
    void AnswerOpen(Request& request);
    void AnswerRead(Request& request);
    static bool ValidName(const std::string& name);
    /// The file of a saved game, built once for the name written last.
    const std::filesystem::path& CachedFileOf(const std::string& name);

    std::filesystem::path folder_;
    AnswerQueue& answers_;
    int answerFrames_;
    int poll_ = 0;
    std::vector<Request> requests_;
    std::string cachedName_;
    std::filesystem::path cachedFile_;
    FileWriterThread writer_;
};
