/*
 * Finds the user's pictures folder by trying two candidates in order: the one configured in
 * user-dirs.dirs, then "Pictures" under the home folder. The first that is an existing directory
 * wins. Both depend on HOME, so with HOME unset or empty the answer is nullopt.
 */
#include "platform/services/DesktopFolders.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace {
std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::path();
}

// Reads XDG_PICTURES_DIR="$HOME/…" from the user-dirs file; only the $HOME form and absolute
// paths are understood, as the file's own format allows.
std::filesystem::path FromUserDirs(const std::filesystem::path& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base = config && *config ? std::filesystem::path(config) : home / ".config";
    std::ifstream in(base / "user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // The 5 characters of "$HOME" are cut off: "$HOME/Images" leaves "/Images", and
        // relative_path() makes that "Images". Appending "/Images" as it stands would replace the
        // home path instead of extending it.
        if (value.rfind("$HOME", 0) == 0) return home / std::filesystem::path(value.substr(5)).relative_path();
        if (!value.empty() && value.front() == '/') return value;
    }
    return {};
}
}  // namespace

std::optional<std::filesystem::path> DesktopFolders::Pictures() {
    std::filesystem::path home = Home();
    if (home.empty()) return std::nullopt;
    std::error_code ec;
    // With the error_code overload, a folder that cannot be examined counts as absent instead of
    // throwing.
    for (const std::filesystem::path& candidate : {FromUserDirs(home), home / "Pictures"})
        if (!candidate.empty() && std::filesystem::is_directory(candidate, ec)) return candidate;
    return std::nullopt;
}
