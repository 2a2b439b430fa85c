#pragma once
// Cloud saved games: open one by name (conflicts between devices resolved automatically by the
// provider), read its bytes, write new bytes. Every answer arrives later, on the main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// The handle of an opened saved game.
struct SavedGame {
    std::string name;
    bool isOpen = false;
};

class SavedGames {
public:
    /// Answers carry an empty error text on success.
    using OpenAnswer = std::function<void(const SavedGame&, const std::string& error)>;
    using ReadAnswer =
        std::function<void(const SavedGame&, const std::vector<uint8_t>& data, const std::string& error)>;
    using WriteAnswer = std::function<void(const SavedGame&, const std::string& error)>;

    virtual ~SavedGames() = default;
    virtual void Open(const std::string& name, OpenAnswer answer) = 0;
    /// A saved game that was never written reads as 0 bytes.
    virtual void Read(const SavedGame& game, ReadAnswer answer) = 0;
    virtual void Write(const SavedGame& game, std::vector<uint8_t> data, WriteAnswer answer) = 0;
};
