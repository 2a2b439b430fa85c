#pragma once
// Where and how the save file is kept: built once by the persistence manager and used for every
// file operation.

#include <filesystem>
#include <string>

struct KV_SaveSettings {
    static constexpr const char* kDefaultFileName = "SaveData.kvsave";

    std::filesystem::path folder;  // the game's data folder
    std::string fileName = kDefaultFileName;
    std::string password;  // 16 characters; never logged

    std::filesystem::path FilePath() const { return folder / fileName; }
};
