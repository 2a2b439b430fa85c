#include "platform/services/FileWriterThread.h"

#include <utility>

FileWriterThread::FileWriterThread(Transform transform, std::function<void()> threadEnd)
    : transform_(std::move(transform)), threadEnd_(std::move(threadEnd)) {}

FileWriterThread::~FileWriterThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

namespace {

// Room to spare: a file that grows by a few bytes from one write to the next (a number gaining a
// digit) does not need a larger buffer each time.
size_t WriteRoom(size_t bytes) { return bytes + bytes / 4 + 256; }
// A transform's key (a password) of any sensible length.
constexpr size_t kWriteKeyRoom = 64;

}  // namespace

FileWriterThread::Slot& FileWriterThread::SlotFor(const std::filesystem::path& file, size_t& index) {
    // Compared as text: no path is built for a file already known.
    for (index = 0; index < slots_.size(); ++index)
        if (slots_[index]->target.file.native() == file.native()) return *slots_[index];
    slots_.push_back(std::make_unique<Slot>(file));
    return *slots_.back();
}

FileWriterThread::Receipt FileWriterThread::Submit(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                                                   std::string_view key) {
    Receipt receipt;
    {
        std::lock_guard lock(mutex_);
        Slot& slot = SlotFor(file, receipt.file);
        if (slot.queued.capacity() < bytes.size()) slot.queued.reserve(WriteRoom(bytes.size()));
        slot.queued.assign(bytes.begin(), bytes.end());
        slot.queuedKey.assign(key);
        if (!slot.hasQueued) ++queued_;
        slot.hasQueued = true;
        slot.queuedNumber = receipt.number = ++slot.submitted;
        StartThread();
    }
    wake_.notify_one();
    return receipt;
}

void FileWriterThread::Prepare(const std::filesystem::path& file, size_t bytes) {
    std::lock_guard lock(mutex_);
    size_t index = 0;
    Slot& slot = SlotFor(file, index);
    const size_t room = WriteRoom(bytes);
    slot.queued.reserve(room);
    slot.queuedKey.reserve(kWriteKeyRoom);
    if (!busy_) {  // the others are the thread's while it writes
        slot.working.reserve(room);
        slot.stored.reserve(room);
        slot.workingKey.reserve(kWriteKeyRoom);
    }
    StartThread();
}

void FileWriterThread::StartThread() {
    if (thread_.joinable()) return;
    thread_ = std::thread([this] {
        Run();
        if (threadEnd_) threadEnd_();
    });
}

void FileWriterThread::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queued_ == 0 && !busy_; });
}

bool FileWriterThread::Finished(const Receipt& receipt, Result& result) const {
    std::lock_guard lock(mutex_);
    if (receipt.file >= slots_.size() || slots_[receipt.file]->finished < receipt.number) return false;
    result = slots_[receipt.file]->lastResult;
    return true;
}

std::vector<std::string> FileWriterThread::TakeFailures() {
    std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

int FileWriterThread::written() const {
    std::lock_guard lock(mutex_);
    return written_;
}

bool FileWriterThread::lastWriteFailed() const {
    std::lock_guard lock(mutex_);
    return lastFailed_;
}

Result FileWriterThread::WriteOne(Slot& slot) {
    if (!transform_) return AtomicFile::Write(slot.target, slot.working);
    Result made = transform_(slot.working, slot.workingKey, slot.stored);
    if (!made.ok()) return made;
    return AtomicFile::Write(slot.target, slot.stored);
}

void FileWriterThread::Run() {
    std::unique_lock lock(mutex_);
    size_t next = 0;  // files take turns, so one written again and again never holds up another
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || queued_ > 0; });
        if (queued_ == 0) return;  // stopping with nothing left to write
        while (!slots_[next % slots_.size()]->hasQueued) ++next;
        Slot& slot = *slots_[next++ % slots_.size()];
        // The buffers change hands, keeping their room: the next Submit fills the one written last.
        std::swap(slot.queued, slot.working);
        std::swap(slot.queuedKey, slot.workingKey);
        slot.hasQueued = false;
        --queued_;
        const uint64_t number = slot.queuedNumber;
        busy_ = true;
        lock.unlock();
        Result result = WriteOne(slot);
        lock.lock();
        busy_ = false;
        lastFailed_ = !result.ok();
        if (result.ok())
            ++written_;
        else
            failures_.push_back(slot.target.file.string() + ": " + result.error);
        slot.lastResult = std::move(result);
        slot.finished = number;
        if (queued_ == 0) idle_.notify_all();
    }
}
