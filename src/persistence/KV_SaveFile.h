#pragma once
// The save file on disk: the record's keyed text, gzip-compressed and encrypted (KV_SaveCodec).
// A file that exists but cannot be read is never written over: the caller moves it aside first.

#include <filesystem>
#include <string>
#include <string_view>

#include "persistence/KV_SaveSerializer.h"
#include "persistence/KV_SaveSettings.h"
#include "platform/core/Result.h"

class KV_SaveFile {
public:
    /// A read of the file. A missing file is no failure (a first start): ok() with `exists` false.
    /// A file that exists but whose bytes, text or record are broken fails, saying why.
    struct RawRead : Result {
        bool exists = false;
        std::string text;  ///< the serialized text, when read
    };
    struct Load : Result {
        bool exists = false;
        KV_SaveSerializer::ReadReport report;
    };

    explicit KV_SaveFile(KV_SaveSettings settings) : settings_(std::move(settings)) {}

    std::filesystem::path Path() const { return settings_.FilePath(); }
    bool Exists() const;

    /// The file's content after decryption and decompression (not checked as a record).
    RawRead ReadText() const;
    /// Compresses and encrypts `text` into the file (staged in "<file>.tmp", flushed, renamed).
    /// On failure the old file is unchanged.
    Result WriteText(std::string_view text) const;

    /// Reads the record stored under "SaveData" into `into` (unchanged unless the file exists and
    /// the read succeeds).
    Load LoadRecord(KV_SaveData& into, const KV_SaveSerializer::ResetBase& resetBase = {}) const;
    Result SaveRecord(const KV_SaveData& record) const;

    /// Renames an unreadable file to "<file>.unreadable-<YYYYmmdd-HHMMSS>" (a number is added if
    /// that name is taken). Returns the new path, or an empty path when the rename failed.
    std::filesystem::path MoveAside() const;

    /// Copies the file, as last saved, to "<file>.backup-<YYYYmmdd-HHMMSS>" beside it.
    ResultOf<std::filesystem::path> KeepCopy() const;

private:
    KV_SaveSettings settings_;
};
