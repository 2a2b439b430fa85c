#pragma once
// Writes save files on a thread of its own, so that a save costs the frame only the record's text:
// the compression and encryption (KV_SaveEncoder), the staged write and the sync to the disk, most
// of a save's time, happen off it. A newer text for a file replaces one not yet written (the last
// always wins, none is half written: each write is the atomic one of AtomicFile). Readers and
// synchronous writers of a save file wait for the queue first, so they never see or overwrite an
// older state. Once a file has been saved, saving it again allocates nothing.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/KV_SaveEncoder.h"
#include "platform/services/FileWriterThread.h"

class KV_SaveWriter {
public:
    /// The program's writer (the thread starts with the first text).
    static KV_SaveWriter& Get();

    KV_SaveWriter();
    /// Writes what is still queued, then stops.
    ~KV_SaveWriter() = default;
    KV_SaveWriter(const KV_SaveWriter&) = delete;
    KV_SaveWriter& operator=(const KV_SaveWriter&) = delete;

    /// Queues the save `text` to be encoded with `password` and written into `file`; the text is
    /// copied before this returns.
    void Submit(const std::filesystem::path& file, std::string_view text, std::string_view password);
    /// Makes room for saves of `file` of about `textBytes` and starts the thread, so that the
    /// first save allocates nothing either.
    void Prepare(const std::filesystem::path& file, size_t textBytes) { thread_.Prepare(file, textBytes); }
    /// Returns once every text queued so far is written (or has failed).
    void Flush() { thread_.Flush(); }
    /// The writes that failed since the last call, as "file: reason", oldest first.
    std::vector<std::string> TakeFailures() { return thread_.TakeFailures(); }
    /// Files written so far (a replaced text is never written).
    int written() const { return thread_.written(); }
    /// Whether the last write that finished failed (false before the first).
    bool lastWriteFailed() const { return thread_.lastWriteFailed(); }

private:
    // The crypto library is set up before the writer, so that it is torn down after the writer's
    // thread has ended and freed the library's state for that thread.
    bool crypto_ = false;
    KV_SaveEncoder encoder_;   // used on the writer's thread only
    FileWriterThread thread_;  // last: it stops (writing what is queued) before the encoder goes
};
