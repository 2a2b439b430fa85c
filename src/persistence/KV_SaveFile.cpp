#include "persistence/KV_SaveFile.h"

#include "persistence/KV_SaveCodec.h"
#include "persistence/KV_SaveWriter.h"
#include "platform/services/AtomicFile.h"
#include "platform/time/WallClock.h"

namespace fs = std::filesystem;

bool KV_SaveFile::Exists() const {
    KV_SaveWriter::Get().Flush();
    std::error_code ec;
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
    if (!raw.exists || !raw.ok()) return load;
    ResultOf<KV_SaveSerializer::ReadReport> read = KV_SaveSerializer::FromText(raw.text, into, resetBase);
    load.error = std::move(read.error);
    load.report = std::move(read.value);
    return load;
}

Result KV_SaveFile::SaveRecord(const KV_SaveData& record) const { return WriteText(KV_SaveSerializer::ToText(record)); }

Result KV_SaveFile::QueueRecord(const KV_SaveData& record) const {
    ResultOf<std::vector<uint8_t>> encoded =
        KV_SaveCodec::Encode(KV_SaveSerializer::ToText(record), settings_.password);
    if (!encoded.ok()) return Result::Failure(encoded.error);
    KV_SaveWriter::Get().Submit(Path(), std::move(encoded.value));
    return {};
}

fs::path KV_SaveFile::MoveAside() const {
    KV_SaveWriter::Get().Flush();
    fs::path base = Path();
    base += ".unreadable-" + WallClock::Format("%Y%m%d-%H%M%S");
    fs::path aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n) {
        aside = base;
        aside += "-" + std::to_string(n);
    }
    fs::rename(Path(), aside, ec);
    return ec ? fs::path() : aside;
}
