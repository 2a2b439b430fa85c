#pragma once
// The game's data folder: saves, preferences and the log live here. By default it is the per-user
// folder SDL gives ("~/.local/share/Korvalen/Korvalen/" on Linux); --data-dir DIR (parsed by the
// program) is passed to Open instead.
// Needs no window: SDL_GetPrefPath works before SDL_Init.

#include <filesystem>
#include <string_view>

#include "platform/core/Result.h"

class DataFolder {
public:
    /// Uses `dir` (created with its parents when missing), or the per-user folder when `dir` is
    /// empty. Fails (logged) when the folder cannot be made; the previous folder then stays.
    static Result Open(const std::filesystem::path& dir = {});
    /// The folder in use; the per-user folder is opened on first use when Open was not called.
    static const std::filesystem::path& Root();
    /// `relative` inside the folder: Path("preferences.json").
    static std::filesystem::path Path(std::string_view relative) { return Root() / relative; }
    /// The per-user folder SDL gives for the game (created by SDL); empty when SDL cannot tell.
    static std::filesystem::path DefaultDir();
    /// Forgets the folder (tests).
    static void Reset() { root_.clear(); }

private:
    static inline std::filesystem::path root_;
};
