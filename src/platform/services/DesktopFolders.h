#pragma once
// Well-known folders of the user's desktop.

#include <filesystem>
#include <optional>

namespace DesktopFolders {
/// The user's pictures folder (XDG_PICTURES_DIR from the user-dirs file, else ~/Pictures), when it
/// exists; nullopt otherwise, and callers fall back to the data folder.
std::optional<std::filesystem::path> Pictures();
}  // namespace DesktopFolders
