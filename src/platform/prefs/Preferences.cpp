/*
 * Keeps named integers in memory and mirrors them to a JSON file. Open sets the path and loads it;
 * after that, a setter that really changes something rewrites the whole file through Save. A
 * missing file gives an empty store, an unreadable one turns writing off, and one with unusable
 * contents is renamed and replaced. Save fills a temporary file and renames it over the target, so
 * a failed write leaves the previous file in place.
 */
#include "platform/prefs/Preferences.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "platform/log/Log.h"
#include "platform/time/WallClock.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTag = "<b><color=orange>PREFERENCES ► </color></b>";

void LogPrefs(const std::string& text, LogLevel level) { Log(kTag, text, level); }

/// Logs a failure and hands it back.
Result Failed(const std::string& text, LogLevel level = LogLevel::Error) {
    LogPrefs(text, level);
    return Result::Failure(text);
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path out = file;
    out += std::string(suffix);
    return out;
}

// Checks the whole object before taking any of it: the store is all or nothing.
bool ParseValues(const std::string& text, std::map<std::string, int, std::less<>>& out, std::string& why) {
    nlohmann::json doc;
    try {
        doc = JsonText::Parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        why = std::string("not JSON (") + e.what() + ")";
        return false;
    }
    if (!doc.is_object()) {
        why = std::string("not a JSON object but ") + doc.type_name();
        return false;
    }
    std::map<std::string, int, std::less<>> values;
    for (const auto& [key, value] : doc.items()) {
        // Integers stored as unsigned are compared as unsigned, since a huge one could turn
        // negative if read as int64_t. So 3000000000 fails the first range, -5 is tested by the
        // second, and 1.0 is refused as a floating-point number.
        bool fits = value.is_number_integer() &&
                    (value.is_number_unsigned() ? value.get<uint64_t>() <= uint64_t(INT_MAX)
                                                : value.get<int64_t>() >= INT_MIN && value.get<int64_t>() <= INT_MAX);
        if (!fits) {
            why = "the value of \"" + key + "\" is not a 32-bit integer: " + value.dump();
            return false;
        }
        values[key] = value.get<int>();
    }
    // Reached only when every value fitted, so a failure leaves out as it was.
    out = std::move(values);
    return true;
}

}  // namespace

Preferences& Preferences::Get() {
    static Preferences instance;
    return instance;
}

// Assigns into the one instance, so references obtained from Get() stay valid.
void Preferences::Reset() { Get() = Preferences(); }

// Clears everything before loading, so neither values nor a write lock from an earlier file carry
// over to this one.
Result Preferences::Open(const fs::path& file) {
    file_ = file;
    values_.clear();
    writable_ = true;
    return Load();
}

Result Preferences::Load() {
    std::error_code ec;
    fs::file_status status = fs::status(file_, ec);
    // Tested before ec, because a missing file may set an error code as well, and here it is a
    // normal first start.
    if (status.type() == fs::file_type::not_found) return Result::Success();
    if (ec || status.type() != fs::file_type::regular) {
        writable_ = false;
        return Failed("Cannot read " + file_.string() + (ec ? ": " + ec.message() : ": not a regular file") +
                      "; using defaults and leaving the file as it is");
    }
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the failure bit on text, not on in, so it passes this test and goes on to
    // parsing.
    if (!in || in.bad()) {
        writable_ = false;
        return Failed("Cannot read " + file_.string() + ": " + std::strerror(errno) +
                      "; using defaults and leaving the file as it is");
    }
    std::string why;
    if (ParseValues(text.str(), values_, why)) return Result::Success();
    return MoveAside(why);
}

// Returns a failure even when the move works, so the caller learns that the saved values were not
// loaded.
Result Preferences::MoveAside(std::string_view reason) {
    fs::path aside = WithSuffix(file_, ".corrupt-" + WallClock::Format("%Y%m%d-%H%M%S"));
    // Two corrupt files within one second keep both copies.
    std::error_code ec;
    // Numbering starts at 2: if the plain timestamped name is taken, the next try ends in "-2",
    // then "-3".
    for (int n = 2; fs::exists(aside, ec); ++n)
        aside = WithSuffix(file_, ".corrupt-" + WallClock::Format("%Y%m%d-%H%M%S") + "-" + std::to_string(n));
    fs::rename(file_, aside, ec);
    if (ec) {
        // With writing off, later changes stay in memory and cannot overwrite the file that is
        // still in place.
        writable_ = false;
        return Failed("Corrupt preferences file " + file_.string() + " (" + std::string(reason) +
                      ") could not be moved aside: " + ec.message() + "; using defaults and leaving it as it is");
    }
    Result moved = Failed("Corrupt preferences file " + file_.string() + " (" + std::string(reason) + "): kept as " +
                          aside.filename().string() + ", starting from defaults");
    (void)Save();  // an empty store in the corrupt file's place; a failure is logged
    return moved;
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    // The map's std::less<> lets find take the string_view directly, without building a string for
    // the lookup.
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::SetInt(std::string_view key, int value) {
    auto it = values_.find(key);
    // Setting the value already held returns here and costs no disk write.
    if (it != values_.end() && it->second == value) return;
    if (it == values_.end())
        values_.emplace(std::string(key), value);
    else
        it->second = value;
    SaveChange();
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    SaveChange();
}

void Preferences::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    SaveChange();
}

void Preferences::SaveChange() {
    if (!file_.empty()) (void)Save();  // a failure is logged; memory keeps the values
}

// Without a file there is nothing to write, and that counts as success. The file is rewritten in
// full each time, so the cost grows with the number of keys, not with the size of the change.
Result Preferences::Save() {
    if (file_.empty()) return Result::Success();
    if (!writable_)
        return Failed("Not writing " + file_.string() + ": it could not be read at start", LogLevel::Warning);
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) doc[key] = value;
    const std::string text = doc.dump(2) + "\n";

    // Sits in the same directory as the target, which keeps the rename below within one file
    // system.
    const fs::path tmp = WithSuffix(file_, ".tmp");
    std::FILE* out = std::fopen(tmp.c_str(), "wb");
    if (!out) return Failed("Cannot write " + tmp.string() + ": " + std::strerror(errno));
    // Keeps the first failure's reason: later calls may overwrite errno.
    int err = 0;
    auto check = [&err](bool ok) {
        // A short write may leave errno at 0; EIO then stands in, so that err still marks the
        // failure.
        if (!ok && err == 0) err = errno ? errno : EIO;
    };
    check(std::fwrite(text.data(), 1, text.size(), out) == text.size());
    check(std::fflush(out) == 0);
    // fflush only hands the data to the system; fsync waits for the disk, so the rename does not
    // put the real name on contents that have yet to arrive.
    check(::fsync(::fileno(out)) == 0);
    // Runs even after an earlier failure, so the handle is released, and its own result counts
    // because closing can fail too.
    check(std::fclose(out) == 0);
    std::error_code ignored;
    if (err != 0) {
        // Uses a separate error code, so a failed cleanup does not hide why the write failed.
        fs::remove(tmp, ignored);
        return Failed("Cannot write " + tmp.string() + ": " + std::strerror(err));
    }
    std::error_code ec;
    // Replaces an existing file in one step on POSIX systems, so a reader sees either the old
    // contents or the new.
    fs::rename(tmp, file_, ec);
    if (ec) {
        fs::remove(tmp, ignored);
        return Failed("Cannot replace " + file_.string() + ": " + ec.message());
    }
    return Result::Success();
}
