/*
 * Loads, saves and sets aside one save file, all on the caller's thread. Loading takes the disk
 * bytes through KV_SaveCodec to text and then through KV_SaveSerializer into a record; saving goes
 * the opposite way. The writer thread may still hold a newer text for the same file, so each
 * operation on the disk first waits for KV_SaveWriter's queue to empty.
 */
#include "persistence/KV_SaveFile.h"

#include "persistence/KV_SaveCodec.h"
#include "persistence/KV_SaveWriter.h"
#include "platform/services/AtomicFile.h"
#include "platform/time/WallClock.h"

namespace fs = std::filesystem;

bool KV_SaveFile::Exists() const {
    KV_SaveWriter::Get().Flush();
    std::error_code ec;
    // With the error_code overload a failed lookup counts as "not there" instead of throwing.
    return fs::exists(Path(), ec);
}

KV_SaveFile::RawRead KV_SaveFile::ReadText() const {
    RawRead r;
    KV_SaveWriter::Get().Flush();
    AtomicFile::ReadResult file = AtomicFile::Read(Path());
    r.exists = file.exists;
    if (!file.exists) return r;
    if (!file.ok()) {
        r.error = file.error;
        return r;
    }
    ResultOf<std::string> decoded = KV_SaveCodec::Decode(file.bytes, settings_.password);
    r.error = std::move(decoded.error);
    r.text = std::move(decoded.value);
    return r;
}

Result KV_SaveFile::WriteText(std::string_view text) const {
    KV_SaveWriter::Get().Flush();  // a queued older text must not land after this one
    ResultOf<std::vector<uint8_t>> encoded = KV_SaveCodec::Encode(text, settings_.password);
    if (!encoded.ok()) return Result::Failure(encoded.error);
    return AtomicFile::Write(Path(), encoded.value);
}

KV_SaveFile::Load KV_SaveFile::LoadRecord(KV_SaveData& into, const KV_SaveSerializer::ResetBase& resetBase) const {
    Load load;
    RawRead raw = ReadText();
    load.exists = raw.exists;
    load.error = raw.error;
    // A missing or broken file stops here, before the serializer gets to see `into`.
    if (!raw.exists || !raw.ok()) return load;
    ResultOf<KV_SaveSerializer::ReadReport> read = KV_SaveSerializer::FromText(raw.text, into, resetBase);
    load.error = std::move(read.error);
    load.report = std::move(read.value);
    return load;
}

Result KV_SaveFile::SaveRecord(const KV_SaveData& record) const { return WriteText(KV_SaveSerializer::ToText(record)); }

namespace {

// "<file>.<tag>-<YYYYmmdd-HHMMSS>", with a number added when that name is taken.
fs::path FreeNameBeside(const fs::path& file, std::string_view tag) {
    fs::path base = file;
    base += "." + std::string(tag) + "-" + WallClock::Format("%Y%m%d-%H%M%S");
    fs::path name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(name, ec); ++n) {
        // Starts again from the base each time, so the third file within one second ends in "-3"
        // and not in "-2-3".
        name = base;
        name += "-" + std::to_string(n);
    }
    return name;
}

}  // namespace

fs::path KV_SaveFile::MoveAside() const {
    KV_SaveWriter::Get().Flush();
    const fs::path aside = FreeNameBeside(Path(), "unreadable");
    std::error_code ec;
    fs::rename(Path(), aside, ec);
    return ec ? fs::path() : aside;
}

ResultOf<fs::path> KV_SaveFile::KeepCopy() const {
    // A save still queued is part of the game being kept.
    KV_SaveWriter::Get().Flush();
    const fs::path copy = FreeNameBeside(Path(), "backup");
    std::error_code ec;
    // With no overwrite option given, copy_file fails if the target has appeared since its name
    // was chosen.
    if (!fs::copy_file(Path(), copy, ec) || ec) return Result::Failure(ec.message());
    return copy;
}
