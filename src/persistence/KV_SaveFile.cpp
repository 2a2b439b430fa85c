#include "persistence/KV_SaveFile.h"

#include "persistence/KV_SaveCodec.h"
#include "platform/services/AtomicFile.h"
#include "platform/time/WallClock.h"

namespace fs = std::filesystem;

bool KV_SaveFile::Exists() const {
    std::error_code ec;
    return fs::exists(Path(), ec);
}

KV_SaveFile::RawRead KV_SaveFile::ReadText() const {
    RawRead r;
    AtomicFile::ReadResult file = AtomicFile::Read(Path());
    if (!file.exists) return r;
    r.status = Status::Unreadable;
    if (!file.error.empty()) {
        r.error = file.error;
        return r;
    }
    try {
        r.text = KV_SaveCodec::Decode(file.bytes, settings_.password);
        r.status = Status::Readable;
    } catch (const KV_SaveCodecError& e) {
        r.error = e.what();
    }
    return r;
}

std::string KV_SaveFile::WriteText(std::string_view text) const {
    try {
        return AtomicFile::Write(Path(), KV_SaveCodec::Encode(text, settings_.password));
    } catch (const KV_SaveCodecError& e) {
        return e.what();
    }
}

KV_SaveFile::Load KV_SaveFile::LoadRecord(KV_SaveData& into, const KV_SaveSerializer::ResetBase& resetBase) const {
    Load load;
    RawRead raw = ReadText();
    load.status = raw.status;
    load.error = raw.error;
    if (raw.status != Status::Readable) return load;
    try {
        load.report = KV_SaveSerializer::FromText(raw.text, into, resetBase);
    } catch (const KV_SaveReadError& e) {
        load.status = Status::Unreadable;
        load.error = e.what();
    }
    return load;
}

std::string KV_SaveFile::SaveRecord(const KV_SaveData& record) const {
    return WriteText(KV_SaveSerializer::ToText(record));
}

fs::path KV_SaveFile::MoveAside() const {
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
