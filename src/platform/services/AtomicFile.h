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

#include "platform/core/Result.h"

class AtomicFile {
public:
    /// A missing file is not a failure: it reads as ok, with `exists` false and no bytes.
    struct ReadResult : Result {
        bool exists = false;
        std::vector<uint8_t> bytes;
    };

    /// The paths a write of one file goes through, spelled out once, so that writing the same file
    /// again and again allocates nothing.
    struct Target {
        explicit Target(const std::filesystem::path& file);
        std::filesystem::path file, temp, folder;
    };

    static ReadResult Read(const std::filesystem::path& file);
    /// On failure the old file is untouched.
    static Result Write(const std::filesystem::path& file, std::span<const uint8_t> bytes);
    static Result Write(const Target& target, std::span<const uint8_t> bytes);
    static Result Write(const std::filesystem::path& file, std::string_view text);
    static Result Write(const Target& target, std::string_view text);
    /// "<file>.tmp", where a write is staged.
    static std::filesystem::path TempPath(const std::filesystem::path& file);
};
