#pragma once
// Writes whole files on a thread of its own, each write the crash-safe one of AtomicFile, so that
// handing a file over costs the caller one copy of its bytes: the staged write and the sync to the
// disk happen off the caller's thread. Newer bytes for a file replace bytes not yet written (the
// last always wins, none is half written). Every file keeps its paths and its buffers, so once a
// file has been written, handing it over again and writing it allocate nothing.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/core/Result.h"
#include "platform/services/AtomicFile.h"

class FileWriterThread {
public:
    /// Turns the bytes handed over into the bytes stored (compressed, encrypted...) with the `key`
    /// they were handed over with; runs on the writer's thread. `out` keeps its room between calls.
    using Transform =
        std::function<Result(std::span<const uint8_t> in, std::string_view key, std::vector<uint8_t>& out)>;

    /// Which write of which file a Submit queued.
    struct Receipt {
        size_t file = 0;
        uint64_t number = 0;
    };

    /// Files are stored as handed over, or as `transform` makes them. The thread starts with the
    /// first file; `threadEnd` runs on it as it ends (to free what a library keeps per thread).
    explicit FileWriterThread(Transform transform = {}, std::function<void()> threadEnd = {});
    /// Writes what is still queued, then stops.
    ~FileWriterThread();
    FileWriterThread(const FileWriterThread&) = delete;
    FileWriterThread& operator=(const FileWriterThread&) = delete;

    /// Makes room for writes of `file` of about `bytes` bytes and starts the thread, so that the
    /// first write allocates nothing either (done while nothing is timed, such as at a load).
    void Prepare(const std::filesystem::path& file, size_t bytes);
    /// Queues `bytes` (and the transform's `key`) to be written into `file`.
    Receipt Submit(const std::filesystem::path& file, std::span<const uint8_t> bytes, std::string_view key = {});
    /// Returns once every file queued so far is written (or has failed).
    void Flush();
    /// Whether the write is over: written, failed, or replaced by a later one that is over. Then
    /// `result` tells how the last write of that file went.
    bool Finished(const Receipt& receipt, Result& result) const;

    /// The writes that failed since the last call, as "file: reason", oldest first.
    std::vector<std::string> TakeFailures();
    /// Files written so far (a replaced text is never written).
    int written() const;
    /// Whether the last write that finished failed (false before the first).
    bool lastWriteFailed() const;

private:
    struct Slot {
        explicit Slot(const std::filesystem::path& file) : target(file) {}
        AtomicFile::Target target;
        std::vector<uint8_t> queued, working, stored;  // each keeps its room
        std::string queuedKey, workingKey;
        bool hasQueued = false;
        uint64_t submitted = 0, queuedNumber = 0, finished = 0;
        Result lastResult;
    };
    Slot& SlotFor(const std::filesystem::path& file, size_t& index);
    void StartThread();
    void Run();
    Result WriteOne(Slot& slot);

    Transform transform_;
    std::function<void()> threadEnd_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::vector<std::unique_ptr<Slot>> slots_;
    size_t queued_ = 0;  // slots with bytes waiting
    bool busy_ = false, stop_ = false, lastFailed_ = false;
    int written_ = 0;
    std::vector<std::string> failures_;
    std::thread thread_;
};
