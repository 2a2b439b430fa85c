#pragma once
// The player's device preferences: integers under string keys, kept as one JSON object in the data
// folder ("preferences.json"), apart from the save record.
//
// Every change is written at once (they only happen on a click, and a crash then loses nothing);
// Save() writes again on demand. A write goes to "<file>.tmp", is flushed to the disk and renamed
// over the file, so a crash mid-write leaves the old file whole. A file that is not a JSON object
// of integers is moved aside to "<file>.corrupt-<YYYYmmdd-HHMMSS>" and replaced by an empty store.
// Disk failures are logged and never thrown; the values stay in memory.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";

    /// The process-wide store.
    static Preferences& Get();
    /// The old name of Get(), kept until its last callers have moved to Get().
    /// Replaces the process-wide store by a fresh one with no file and no values (tests).
    static void Reset();

    /// Reads `file` (a missing file is an empty store) and writes every later change to it.
    /// Fails (logged) when the file was corrupt or could not be read; the store is then empty.
    Result Open(const std::filesystem::path& file);
    /// The file changes are written to; empty while the store lives in memory only.
    const std::filesystem::path& file() const { return file_; }

    /// The value under `key`, or `defaultValue` when there is none.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Writes the store to its file. Fails (logged) when the disk refused; memory keeps the values.
    Result Save();

private:
    Result Load();
    /// Moves a corrupt file aside; the failure says what became of it.
    Result MoveAside(std::string_view reason);
    void SaveChange();

    std::filesystem::path file_;
    std::map<std::string, int, std::less<>> values_;
    // Off after a read failure, so a file we could not read is never written over.
    bool writable_ = true;
};
