// Cost of keeping the save: a full record (67 dragons, 60 eggs, 3 quests) written to disk and
// synced, read back, and the encode and decode work alone (no disk).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "BuildSettings.h"
#include "content/KV_Database.h"
#include "persistence/KV_PersistenceManager.h"
#include "persistence/KV_SaveCodec.h"
#include "persistence/KV_SaveSerializer.h"
#include "persistence/KV_SaveWriter.h"
#include "platform/core/DataFolder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"

namespace fs = std::filesystem;

namespace {

void FillFullRecord(KV_SaveData& r) {
    std::mt19937 rng(7);
    for (auto& d : r.dragonPersistence) {
        d.dragonShards = int32_t(rng() % 10 + 1);
        d.highscore = int32_t(rng() % 5000);
        d.score = int32_t(rng() % 900000);
        for (size_t i = 0; i < d.collectedRewards.size(); ++i) d.collectedRewards[i] = rng() % 2 == 0;
    }
    r.eggItems.clear();
    for (int i = 0; i < 60; ++i)
        r.eggItems.push_back(
            {int32_t(i % 13 + 1), int32_t(rng() % 86400), i < 10 ? i : -1, int32_t(rng() % 67 + 1), false});
    r.activeQuests.clear();
    for (int i = 0; i < 3; ++i) r.AddTestActiveQuest(i + 1, QuestDifficulty(i), i * 3, false, -1);
    r.crowns = 123456;
}

// A runtime with a persistence manager on a scratch data folder, signed out, holding a full record.
struct SaveWorld {
    SaveWorld() : folder(fs::temp_directory_path() / ("korvalen-bench-" + std::to_string(std::random_device{}()))) {
        Logger::SetConsole(false);
        if (!KV_Database::IsLoaded()) KV_Database::Load(KV_Database::DefaultContentDir());
        DataFolder::Open(folder);
        manager = &GameObject::Create("Persistence").AddComponent<KV_PersistenceManager>();
        manager->LoadLocalSaveData();  // no file yet: a first start
        FillFullRecord(manager->saveData);
        manager->SaveGame();
        Logger::TakeRecent();
    }
    ~SaveWorld() {
        std::error_code ec;
        fs::remove_all(folder, ec);
        DataFolder::Reset();
    }
    Runtime rt;
    fs::path folder;
    KV_PersistenceManager* manager = nullptr;
};

// A save until it is on the disk: encoded on the frame, written and synced by the save writer.
void BM_SaveGameLocalSynced(benchmark::State& state) {
    SaveWorld world;
    for (auto _ : state) {
        world.manager->SaveGame();
        KV_SaveWriter::Get().Flush();
        Logger::TakeRecent();
    }
}
BENCHMARK(BM_SaveGameLocalSynced)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What a save costs the frame: the encoding, the write and the sync happen on the writer's thread.
// A fixed count of saves: each waits, untimed, for the disk, and the benchmark would otherwise run
// as many of them as fit its timed share into its time.
void BM_SaveGameOnTheFrame(benchmark::State& state) {
    SaveWorld world;
    for (auto _ : state) {
        world.manager->SaveGame();
        state.PauseTiming();
        KV_SaveWriter::Get().Flush();
        Logger::TakeRecent();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveGameOnTheFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LoadLocalSaveData(benchmark::State& state) {
    SaveWorld world;
    for (auto _ : state) {
        world.manager->LoadLocalSaveData();
        Logger::TakeRecent();
    }
}
BENCHMARK(BM_LoadLocalSaveData)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Record to file bytes: serialize, gzip, encrypt.
void BM_EncodeFullRecord(benchmark::State& state) {
    KV_SaveData record;
    FillFullRecord(record);
    size_t bytes = 0;
    for (auto _ : state) {
        auto out = KV_SaveCodec::Encode(KV_SaveSerializer::ToText(record), BuildSettings::savePassword);
        bytes = out.value.size();
        benchmark::DoNotOptimize(out.value.data());
    }
    state.counters["fileBytes"] = double(bytes);
}
BENCHMARK(BM_EncodeFullRecord)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// File bytes to record: decrypt, gunzip, parse into a record.
void BM_DecodeFullRecord(benchmark::State& state) {
    KV_SaveData record;
    FillFullRecord(record);
    const std::string text = KV_SaveSerializer::ToText(record);
    const auto bytes = KV_SaveCodec::Encode(text, BuildSettings::savePassword).value;
    for (auto _ : state) {
        KV_SaveData loaded;
        (void)KV_SaveSerializer::FromText(KV_SaveCodec::Decode(bytes, BuildSettings::savePassword).value, loaded);
        benchmark::DoNotOptimize(loaded.crowns);
    }
    state.counters["textBytes"] = double(text.size());
}
BENCHMARK(BM_DecodeFullRecord)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
