#pragma once
// A scratch folder that is the game's data folder while it lives: saves, preferences and logs of
// a test go there, never into the player's folder, and the folder is gone afterwards. The log
// stays off the console (tests read it with Logger::TakeRecent).

#include <string>

#include "platform/core/DataFolder.h"
#include "platform/log/Log.h"
#include "support/TestFolder.h"

class ScratchDataFolder : public TestFolder {
public:
    explicit ScratchDataFolder(const std::string& prefix) : TestFolder(prefix) {
        Logger::SetConsole(false);
        DataFolder::Open(path());
    }
    ~ScratchDataFolder() { DataFolder::Reset(); }
};
