/*
 * Chooses the folder for the game's writable data and remembers it in the static root_. Open sets
 * it explicitly, while Root opens the default on first use. Failures are logged, and Root then
 * falls back to the working directory.
 */
#include "platform/core/DataFolder.h"

#include <memory>
#include <string>

#include <SDL.h>

#include "platform/log/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTag = "<b><color=cyan>DATA FOLDER ► </color></b>";

}  // namespace

fs::path DataFolder::DefaultDir() {
    std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("Korvalen", "Korvalen"), &SDL_free);
    if (!path) {
        Log(std::string(kTag) + "No per-user data folder: " + SDL_GetError(), LogLevel::Error);
        return {};
    }
    fs::path dir(path.get());
    // A trailing separator leaves the path without a filename, and parent_path then strips just
    // that separator: "/a/b/" becomes "/a/b".
    return dir.has_filename() ? dir : dir.parent_path();  // SDL ends it with a separator
}

Result DataFolder::Open(const fs::path& dir) {
    fs::path target = dir.empty() ? DefaultDir() : dir;
    if (target.empty()) return Result::Failure("the system names no per-user folder");
    std::error_code ec;
    fs::create_directories(target, ec);
    // This check decides, not the result of create_directories: an existing folder passes, a plain
    // file of that name does not. It also overwrites ec, so the message gives the reason of the
    // check.
    if (!fs::is_directory(target, ec)) {
        const std::string why =
            "Cannot use " + target.string() + " as the data folder" + (ec ? ": " + ec.message() : ": not a folder");
        Log(kTag, why, LogLevel::Error);
        return Result::Failure(why);
    }
    root_ = target;
    return Result::Success();
}

const fs::path& DataFolder::Root() {
    if (root_.empty() && !Open().ok()) {
        // Still somewhere to write, and the log says where.
        std::error_code ec;
        // Storing the fallback in root_ keeps later calls from trying, and logging, the failed
        // open again.
        root_ = fs::current_path(ec);
        Log(std::string(kTag) + "Using the current folder " + root_.string() + " instead", LogLevel::Warning);
    }
    return root_;
}
