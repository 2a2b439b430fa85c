#pragma once
// The save file on disk: the record's keyed text, gzip-compressed and encrypted (KV_SaveCodec).
// A file that exists but cannot be read is never written over: the caller moves it aside first.

#include <filesystem>
#include <string>
#include <string_view>

#include "persistence/KV_SaveSerializer.h"
#include "persistence/KV_SaveSettings.h"

class KV_SaveFile {
public:
    enum class Status {
        Missing,  // no file: a first start
        Readable,
        Unreadable,  // the file exists but its bytes, its text or its record are broken
    };
    struct RawRead {
        Status status = Status::Missing;
        std::string text;   // the serialized text when Readable
        std::string error;  // why, when Unreadable
    };
    struct Load {
        Status status = Status::Missing;
        std::string error;
        KV_SaveSerializer::ReadReport report;
    };

    explicit KV_SaveFile(KV_SaveSettings settings) : settings_(std::move(settings)) {}

    std::filesystem::path Path() const { return settings_.FilePath(); }
    bool Exists() const;

    /// The file's content after decryption and decompression (not checked as a record).
    RawRead ReadText() const;
    /// Compresses and encrypts `text` into the file (staged in "<file>.tmp", flushed, renamed).
    /// Returns an empty string, or what went wrong (the old file is then unchanged).
    std::string WriteText(std::string_view text) const;

    /// Reads the record stored under "SaveData" into `into` (unchanged unless Readable).
    Load LoadRecord(KV_SaveData& into, const KV_SaveSerializer::ResetBase& resetBase = {}) const;
    std::string SaveRecord(const KV_SaveData& record) const;

    /// Renames an unreadable file to "<file>.unreadable-<YYYYmmdd-HHMMSS>" (a number is added if
    /// that name is taken). Returns the new path, or an empty path when the rename failed.
    std::filesystem::path MoveAside() const;

private:
    KV_SaveSettings settings_;
};
