#pragma once
// Writes save files on a thread of its own, so that a save costs the frame only encoding the
// record: the staged write and the sync to the disk, most of a save's time, happen off it. A
// newer text for a file replaces one not yet written (the last always wins, none is half
// written: each write is the atomic one of KV_SaveFile). Readers and synchronous writers of a save
// file wait for the queue first, so they never see or overwrite an older state.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class KV_SaveWriter {
public:
    /// The program's writer (the thread starts with the first text).
    static KV_SaveWriter& Get();

    KV_SaveWriter() = default;
    /// Writes what is still queued, then stops.
    ~KV_SaveWriter();
    KV_SaveWriter(const KV_SaveWriter&) = delete;
    KV_SaveWriter& operator=(const KV_SaveWriter&) = delete;

    /// Queues the encoded `bytes` to be written into `file`.
    void Submit(const std::filesystem::path& file, std::vector<uint8_t> bytes);
    /// Returns once every text queued so far is written (or has failed).
    void Flush();
    /// The writes that failed since the last call, as "file: reason", oldest first.
    std::vector<std::string> TakeFailures();
    /// Files written so far (a replaced text is never written).
    int written() const;
    /// Whether the last write that finished failed (false before the first).
    bool lastWriteFailed() const;

private:
    struct Job {
        std::filesystem::path file;
        std::vector<uint8_t> bytes;
    };
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::vector<Job> pending_;
    bool busy_ = false, stop_ = false, lastFailed_ = false;
    int written_ = 0;
    std::vector<std::string> failures_;
    std::thread thread_;
};
