#pragma once
// The files of a data folder as a map, taken when a recording starts and laid into a fresh folder
// when it is played again, so the replay starts from the very same save and preferences.

#include <filesystem>
#include <map>
#include <string>

#include "platform/core/Result.h"

class DataFolderSnapshot {
public:
    /// Path inside the folder ('/'-separated) to the file's bytes.
    using Files = std::map<std::string, std::string>;

    /// Every file under `folder` except the logs and `leaveOut` (the recording being written).
    static ResultOf<Files> Take(const std::filesystem::path& folder, const std::filesystem::path& leaveOut);
    /// Writes `files` into `folder` (made when missing), each in its own subfolder.
    static Result Lay(const std::filesystem::path& folder, const Files& files);
};
