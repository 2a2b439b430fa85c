#pragma once
// Cloud saved games: open one by name (conflicts between devices resolved automatically by the
// provider), read its bytes, write new bytes. Every answer arrives later, on the main thread; a
// write's answer once the bytes are stored.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Result.h"

/// The handle of an opened saved game.
struct SavedGame {
    std::string name;
    bool isOpen = false;
};

class SavedGames {
public:
    using OpenAnswer = std::function<void(const SavedGame&, const Result& opened)>;
    using ReadAnswer = std::function<void(const SavedGame&, const ResultOf<std::vector<uint8_t>>& data)>;
    using WriteAnswer = std::function<void(const SavedGame&, const Result& written)>;

    virtual ~SavedGames() = default;
    virtual void Open(const std::string& name, OpenAnswer answer) = 0;
    /// A saved game that was never written reads as 0 bytes.
    virtual void Read(const SavedGame& game, ReadAnswer answer) = 0;
    /// The bytes are copied before this returns: the caller may reuse its buffer at once.
    virtual void Write(const SavedGame& game, std::span<const uint8_t> data, WriteAnswer answer) = 0;
    /// Returns once every write asked for so far is stored (quitting and going to the background
    /// wait for it).
    virtual void Flush() {}
};
