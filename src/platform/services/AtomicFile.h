#pragma once
// Whole-file reads and crash-safe whole-file writes. A write goes to "<file>.tmp", is flushed to
// the disk, then renamed over the file, and the folder is synced, so after a crash or power loss
// the file holds either the old bytes or the new ones, never a mix.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class AtomicFile {
public:
    struct ReadResult {
        bool exists = false;  // false: there is no such file (not an error)
        std::vector<uint8_t> bytes;
        std::string error;  // set when the file exists but could not be read
        bool ok() const { return exists && error.empty(); }
    };

    static ReadResult Read(const std::filesystem::path& file);
    /// Returns an empty string on success, else what went wrong (the old file is then untouched).
    static std::string Write(const std::filesystem::path& file, std::span<const uint8_t> bytes);
    static std::string Write(const std::filesystem::path& file, std::string_view text);
    /// "<file>.tmp", where a write is staged.
    static std::filesystem::path TempPath(const std::filesystem::path& file);
};
