#include "persistence/KV_SaveWriter.h"

#include <algorithm>
#include <utility>

#include "platform/services/AtomicFile.h"

KV_SaveWriter& KV_SaveWriter::Get() {
    static KV_SaveWriter writer;
    return writer;
}

KV_SaveWriter::~KV_SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void KV_SaveWriter::Submit(const std::filesystem::path& file, std::vector<uint8_t> bytes) {
    {
        std::lock_guard lock(mutex_);
        auto same = std::find_if(pending_.begin(), pending_.end(), [&](const Job& j) { return j.file == file; });
        if (same != pending_.end())
            same->bytes = std::move(bytes);
        else
            pending_.push_back({file, std::move(bytes)});
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void KV_SaveWriter::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return pending_.empty() && !busy_; });
}

std::vector<std::string> KV_SaveWriter::TakeFailures() {
    std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

int KV_SaveWriter::written() const {
    std::lock_guard lock(mutex_);
    return written_;
}

bool KV_SaveWriter::lastWriteFailed() const {
    std::lock_guard lock(mutex_);
    return lastFailed_;
}

void KV_SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !pending_.empty(); });
        if (pending_.empty()) return;  // stopping with nothing left to write
        Job job = std::move(pending_.front());
        pending_.erase(pending_.begin());
        busy_ = true;
        lock.unlock();
        Result result = AtomicFile::Write(job.file, job.bytes);
        lock.lock();
        busy_ = false;
        lastFailed_ = !result.ok();
        if (result.ok())
            ++written_;
        else
            failures_.push_back(job.file.string() + ": " + result.error);
        if (pending_.empty()) idle_.notify_all();
    }
}
