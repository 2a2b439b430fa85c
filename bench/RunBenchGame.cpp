/*
 * Readies the process-wide state for benchmarks that play runs: Prepare loads the content if
 * needed, and an object keeps the data folder on a scratch directory for its lifetime.
 */
#include "RunBenchGame.h"

#include <cstdlib>
#include <random>
#include <system_error>

#include "content/KV_Database.h"
#include "platform/core/DataFolder.h"
#include "platform/log/Log.h"

bool RunBenchGame::Prepare(benchmark::State& state) {
    // The 0 leaves a driver already set in the environment alone.
    setenv("ALSOFT_DRIVERS", "null", 0);  // headless: no sound device
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Logger::SetConsole(false);
    if (!KV_Database::IsLoaded() && !KV_Database::Load(KV_Database::DefaultContentDir()).ok()) {
        state.SkipWithError("the content does not load");
        return false;
    }
    return true;
}

RunBenchGame::RunBenchGame(const std::string& name)
    : folder_(std::filesystem::temp_directory_path() /
              ("korvalen-" + name + "-bench-" + std::to_string(std::random_device{}()))) {
    DataFolder::Open(folder_);
}

RunBenchGame::~RunBenchGame() {
    DataFolder::Reset();
    std::error_code ec;
    // With an error code, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(folder_, ec);
}
