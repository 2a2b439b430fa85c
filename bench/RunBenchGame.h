#pragma once
// What a benchmark that plays runs needs around it: no sound device, the authored content, and a
// scratch data folder for the saves the runs make (never the player's; removed at the end).

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

class RunBenchGame {
public:
    /// Silences the sound device and the console and loads the content; false, with the benchmark
    /// skipped, when the content does not load.
    static bool Prepare(benchmark::State& state);

    /// Opens a scratch data folder named after the benchmark.
    explicit RunBenchGame(const std::string& name);
    ~RunBenchGame();
    RunBenchGame(const RunBenchGame&) = delete;
    RunBenchGame& operator=(const RunBenchGame&) = delete;

private:
    std::filesystem::path folder_;
};
