/*
 * Keeps achievements and leaderboards in memory, loads them from the JSON store on construction
 * and writes the whole store again after a report that changes it. Each report passes the same
 * gate: signed in, then an id that DefineIds listed. DefineIds also prepares spare map entries and
 * text room, which Entry and Store use up later so that reports during a run allocate little.
 * Sign-in is answered through the queue, guarded by a flag that outlives this object.
 */
#include "platform/services/LocalGameServices.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "platform/log/Log.h"
#include "platform/services/AtomicFile.h"
#include "platform/time/WallClock.h"

using Json = nlohmann::json;
namespace fs = std::filesystem;

namespace {
const char* kServicesTag = "<b><color=lime>LOCAL GAME SERVICES ► </color></b>";

constexpr const char* kDateFormat = "%Y-%m-%d %H:%M:%S";
std::string Now() { return WallClock::Format(kDateFormat); }

// Appends the text as a quoted JSON string. Quotes, backslashes and control characters are
// escaped, and other bytes, UTF-8 sequences included, pass through as they are.
void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0xf];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void AppendJsonInteger(std::string& out, int64_t value) {
    // The longest 64-bit value, the lowest negative one, takes 20 characters, so the conversion
    // cannot run out of room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// The shortest text that reads back as the same double, with ".0" on whole numbers so that it
// stays a floating-point number; JSON has no infinities, so those are written as null.
void AppendJsonNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const std::string_view written(digits, size_t(end - digits));
    out += written;
    // 100 is written as "100" and becomes "100.0", while 12.5 and 1e+30 already read as
    // floating-point and stay unchanged.
    if (written.find_first_of(".e") == std::string_view::npos) out += ".0";
}
}  // namespace

// target_ is built from file_, not from the parameter, which has been moved from by then. This
// relies on file_ being declared before target_.
LocalGameServices::LocalGameServices(fs::path storeFile, AnswerQueue& answers, int answerFrames)
    : file_(std::move(storeFile)), target_(file_), answers_(answers), answerFrames_(answerFrames) {
    Load();
}

// A sign-in answer may still wait in the queue when this object goes. It holds only a weak pointer
// to the flag, so it finds the flag expired or false and touches nothing here.
LocalGameServices::~LocalGameServices() { *alive_ = false; }

void LocalGameServices::Initialize() {
    // signingIn_ keeps a second call from posting a second answer while the first is still
    // waiting.
    if (initialized_ || signingIn_) return;
    signingIn_ = true;
    std::weak_ptr<bool> alive = alive_;
    answers_.Post(answerFrames_, [this, alive] {
        if (alive.expired() || !*alive.lock()) return;
        // Cleared before the events run, so that a handler of signInFailed can call Initialize
        // again. signInFails is read here too, when the answer is given, not when it was asked
        // for.
        signingIn_ = false;
        if (signInFails) {
            Log(std::string(kServicesTag) + "sign-in refused (signed-out mode)");
            signInFailed.Invoke();
            return;
        }
        // Set before the event, so that handlers can already report scores and achievements.
        initialized_ = true;
        signInSucceeded.Invoke();
    });
}

void LocalGameServices::SignOut() { initialized_ = false; }

void LocalGameServices::DefineIds(const std::vector<std::string>& achievementIds,
                                  const std::vector<std::string>& leaderboardIds) {
    achievementIds_ = achievementIds;
    leaderboardIds_ = leaderboardIds;
    // Room for every achievement's first report, made now rather than during a run: an entry
    // (its key and date with room for them) for each id, and the store's text for all of them.
    size_t longest = 0;
    for (const std::string& id : achievementIds_) longest = std::max(longest, id.size());
    spare_.clear();
    for (size_t i = 0; i < achievementIds_.size(); ++i) {
        // The index serves only as a distinct placeholder key; Entry replaces it with the real id.
        std::string key = std::to_string(i);
        key.reserve(longest);  // the moved key keeps this room
        AchievementState& spare = spare_[std::move(key)];
        spare.id.reserve(longest);
        spare.unlockedAt.reserve(32);
    }
    // A rough size per entry: the longest id plus 96 characters for the field names, date and
    // layout. With 20 achievements, 2 leaderboards and a longest id of 24, that is 1024 + (20 + 2
    // * 10) * (24 + 96) = 5824.
    text_.reserve(1024 + (achievementIds_.size() + leaderboardIds_.size() * kEntriesKept) * (longest + 96));
}

AchievementState& LocalGameServices::Entry(const std::string& achievementId) {
    auto it = achievements_.find(achievementId);
    if (it != achievements_.end()) return it->second;
    // With the spares used up, or DefineIds not called, the entry is simply allocated.
    if (spare_.empty()) return achievements_[achievementId];
    // Extracting the node takes it out of one map and into the other without allocating, and a
    // node's key may be changed only while it is in neither map. The id is left empty here, so
    // callers fill it in.
    auto node = spare_.extract(spare_.begin());
    node.key().assign(achievementId);
    return achievements_.insert(std::move(node)).position->second;
}

bool LocalGameServices::Known(const std::vector<std::string>& ids, const std::string& id, const char* kind) const {
    // An empty list means no ids were defined, and then every id is accepted.
    if (ids.empty() || std::find(ids.begin(), ids.end(), id) != ids.end()) return true;
    Log(std::string(kServicesTag) + "no " + kind + " with the id \"" + id + "\"; the report is dropped",
        LogLevel::Warning);
    return false;
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, int64_t score) {
    if (!initialized_ || !Known(leaderboardIds_, leaderboardId, "leaderboard")) return;
    auto& entries = boards_[leaderboardId];
    // The new score goes last, so the stable sort puts it behind equal ones: a new 30 added to 50,
    // 30 ends up third. On a full board a score equal to the tenth is therefore the one cut off.
    entries.push_back({score, Now()});
    // Best first; among equal scores the earlier report stays ahead.
    std::stable_sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.score > b.score; });
    if (entries.size() > kEntriesKept) entries.resize(kEntriesKept);
    Store();
}

void LocalGameServices::UnlockAchievement(const std::string& achievementId) {
    if (!initialized_ || !Known(achievementIds_, achievementId, "achievement")) return;
    AchievementState& a = Entry(achievementId);
    a.id = achievementId;
    // A repeated unlock keeps the first date and writes nothing.
    if (a.unlocked) return;
    a.unlocked = true;
    // Progress above 100 that was reported earlier is kept; anything lower is raised to 100.
    a.percent = std::max(a.percent, 100.0);
    WallClock::FormatInto(a.unlockedAt, kDateFormat);
    Store();
}

void LocalGameServices::ReportAchievementProgress(const std::string& achievementId, double percent) {
    if (!initialized_ || !Known(achievementIds_, achievementId, "achievement")) return;
    AchievementState& a = Entry(achievementId);
    a.id = achievementId;
    // Progress never goes back; what is sent is kept as it is, also above 100. A report that
    // changes nothing (the same progress again) is not written.
    bool changed = percent > a.percent;
    // After 40, a report of 30 leaves 40 and is not written. A report of 120 then stores 120,
    // unlocks the achievement and sets its date.
    a.percent = std::max(a.percent, percent);
    if (!a.unlocked && percent >= 100) {
        a.unlocked = true;
        WallClock::FormatInto(a.unlockedAt, kDateFormat);
        changed = true;
    }
    if (changed) Store();
}

void LocalGameServices::ShowLeaderboard(const std::string& leaderboardId) {
    if (!initialized_) return;
    viewRequested.Invoke(GameServicesView::Leaderboard, leaderboardId);
}

void LocalGameServices::ShowAchievements() {
    if (!initialized_) return;
    viewRequested.Invoke(GameServicesView::Achievements, std::string());
}

std::vector<AchievementState> LocalGameServices::Achievements() const {
    std::vector<AchievementState> out;
    // With defined ids the list follows their order and shows those without a report as locked at
    // 0 percent; stored entries with other ids are left out. Without them it holds what was
    // reported or loaded, sorted by id.
    if (!achievementIds_.empty()) {
        for (const std::string& id : achievementIds_) {
            auto it = achievements_.find(id);
            out.push_back(it != achievements_.end() ? it->second : AchievementState{id, false, 0, {}});
        }
    } else {
        for (auto& [id, a] : achievements_) out.push_back(a);
    }
    return out;
}

LeaderboardState LocalGameServices::Leaderboard(const std::string& leaderboardId) const {
    LeaderboardState s{leaderboardId, {}};
    // Looked up with find, so that asking about a board without scores does not create an empty
    // one that Store would write.
    if (auto it = boards_.find(leaderboardId); it != boards_.end()) s.entries = it->second;
    return s;
}

void LocalGameServices::Load() {
    AtomicFile::ReadResult r = AtomicFile::Read(file_);
    // No file yet is the normal first start, not an error: the services begin empty.
    if (!r.exists) return;
    Json doc = r.ok()
                   ? JsonText::TryParse(std::string_view(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size()))
                   : Json();
    try {
        // A file that could not be read leaves doc null, so read errors and content that is not an
        // object both end in the handler below.
        if (!doc.is_object()) throw std::runtime_error(r.error.empty() ? "not a JSON object" : r.error);
        // Kept in named variables because items() refers to the object it is called on, which must
        // live as long as the loop.
        const Json achievements = doc.value("achievements", Json::object());
        const Json leaderboards = doc.value("leaderboards", Json::object());
        for (auto& [id, a] : achievements.items())
            achievements_[id] = {id, a.at("unlocked").get<bool>(), a.at("percent").get<double>(),
                                 a.value("unlockedAt", "")};
        for (auto& [id, list] : leaderboards.items())
            for (auto& e : list) boards_[id].push_back({e.at("score").get<int64_t>(), e.value("date", "")});
    } catch (const std::exception& e) {
        // The error may come halfway through, so entries already taken over are dropped: the store
        // is loaded whole or not at all.
        achievements_.clear();
        boards_.clear();
        fs::path aside = file_;
        aside += ".corrupt-" + WallClock::Format("%Y%m%d-%H%M%S");
        std::error_code ec;
        // Renamed because the next Store writes to file_ and would replace the old content. The
        // error code form keeps a failed rename from throwing out of the constructor.
        fs::rename(file_, aside, ec);
        Log(std::string(kServicesTag) + "the store " + file_.string() + " cannot be read (" + e.what() +
                "); it was moved to " + aside.string() + " and the services start empty",
            LogLevel::Error);
    }
}

void LocalGameServices::Store() const {
    // The same text a JSON library would write with an indent of 2, built by hand into a buffer
    // that is kept, so that a report during a run does not allocate a whole document each time.
    std::string& out = text_;
    // Clearing a string keeps its room in practice, so later stores reuse the buffer.
    out.clear();
    out += "{\n  \"achievements\": ";
    if (achievements_.empty()) out += "{}";
    for (auto it = achievements_.begin(); it != achievements_.end(); ++it) {
        const AchievementState& a = it->second;
        // The first entry opens the object and later ones add a comma; the last one closes it
        // below. An empty map skips the loop and is written as {} above.
        out += it == achievements_.begin() ? "{\n    " : ",\n    ";
        AppendJsonString(out, it->first);
        out += ": {\n      \"percent\": ";
        AppendJsonNumber(out, a.percent);
        out += ",\n      \"unlocked\": ";
        out += a.unlocked ? "true" : "false";
        out += ",\n      \"unlockedAt\": ";
        AppendJsonString(out, a.unlockedAt);
        out += "\n    }";
        if (std::next(it) == achievements_.end()) out += "\n  }";
    }
    out += ",\n  \"leaderboards\": ";
    if (boards_.empty()) out += "{}";
    for (auto it = boards_.begin(); it != boards_.end(); ++it) {
        out += it == boards_.begin() ? "{\n    " : ",\n    ";
        AppendJsonString(out, it->first);
        out += ": ";
        const std::vector<LeaderboardEntry>& entries = it->second;
        if (entries.empty()) out += "[]";
        for (size_t i = 0; i < entries.size(); ++i) {
            // Keys are written in alphabetical order, date before score, as the JSON library
            // orders them by default.
            out += i == 0 ? "[\n      {\n        \"date\": " : ",\n      {\n        \"date\": ";
            AppendJsonString(out, entries[i].date);
            out += ",\n        \"score\": ";
            AppendJsonInteger(out, entries[i].score);
            out += "\n      }";
            if (i + 1 == entries.size()) out += "\n    ]";
        }
        if (std::next(it) == boards_.end()) out += "\n  }";
    }
    out += "\n}";
    // A failed write is only logged. The data stays in memory, and the next store writes all of it
    // again.
    if (Result stored = AtomicFile::Write(target_, std::string_view(out)); !stored.ok())
        Log(std::string(kServicesTag) + "cannot store the game services: " + stored.error, LogLevel::Error);
}
