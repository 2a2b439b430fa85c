#include "platform/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

struct LogState {
    std::ofstream file;
    std::filesystem::path path;
    size_t fileBytes = 0;  // the size of the open file
    size_t maxFileBytes = Logger::kMaxFileBytes;
    bool console = true;
    // The recent lines: a ring whose strings keep their room, so logging a line allocates nothing
    // once the ring is made (lines of up to kLineRoom characters).
    std::vector<std::string> recent;
    size_t recentFirst = 0, recentCount = 0;
    std::vector<std::pair<int, Logger::Listener>> listeners;
    std::vector<std::pair<int, Logger::Listener>> joining;  // added while listeners are told
    int lastListener = 0;
    bool telling = false;
    int depth = 0;  // a listener may log: the scratch text below belongs to the outermost line
    std::string plain, ansi, joined;

    // The scratch text is made roomy at once, so that the first long line (in a run, say) does not
    // have to grow it.
    LogState() {
        for (std::string* text : {&plain, &ansi, &joined}) text->reserve(512);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

// Keeps the driver's buffer bounded when nobody reads it.
constexpr size_t kMaxRecent = 4096;
constexpr size_t kLineRoom = 160;

struct Tag {
    std::string_view name;   // "b", "color", "alpha" or "" for text
    std::string_view value;  // after '='
    bool closing = false;
};

// Splits "<name=value>" at text[pos]; returns the length consumed or 0 when it is not a tag we know.
size_t ParseTag(std::string_view text, size_t pos, Tag& tag) {
    if (text[pos] != '<') return 0;
    size_t end = text.find('>', pos);
    if (end == std::string_view::npos) return 0;
    std::string_view body = text.substr(pos + 1, end - pos - 1);
    tag.closing = !body.empty() && body[0] == '/';
    if (tag.closing) body.remove_prefix(1);
    size_t eq = body.find('=');
    tag.name = body.substr(0, eq);
    tag.value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    static const std::string_view known[] = {"b", "i", "color", "alpha", "size", "u"};
    for (auto k : known)
        if (tag.name == k) return end - pos + 1;
    return 0;
}

std::string AnsiForColor(std::string_view value) {
    static const std::unordered_map<std::string_view, int> named = {
        {"black", 30},   {"red", 31},    {"green", 32}, {"lime", 92}, {"yellow", 33}, {"orange", 33}, {"blue", 34},
        {"magenta", 35}, {"purple", 35}, {"cyan", 36},  {"teal", 36}, {"aqua", 96},   {"white", 37},  {"grey", 90},
        {"gray", 90},    {"silver", 37}, {"brown", 33}, {"navy", 34}, {"olive", 33},  {"maroon", 31}, {"fuchsia", 95}};
    if (auto it = named.find(value); it != named.end()) return "\x1b[" + std::to_string(it->second) + "m";
    if (value.size() >= 7 && value[0] == '#') {
        unsigned r = 0, g = 0, b = 0;
        if (std::sscanf(std::string(value.substr(1, 6)).c_str(), "%2x%2x%2x", &r, &g, &b) == 3)
            return "\x1b[38;2;" + std::to_string(r) + ";" + std::to_string(g) + ";" + std::to_string(b) + "m";
    }
    return {};
}

template <typename OnTag>
void RewriteInto(std::string& out, std::string_view text, OnTag onTag) {
    out.clear();
    for (size_t i = 0; i < text.size();) {
        Tag tag;
        if (size_t n = ParseTag(text, i, tag)) {
            onTag(tag, out);
            i += n;
        } else {
            out += text[i++];
        }
    }
}

void StripTagsInto(std::string& out, std::string_view richText) {
    RewriteInto(out, richText, [](const Tag&, std::string&) {});
}

void ToAnsiInto(std::string& out, std::string_view richText) {
    RewriteInto(out, richText, [](const Tag& tag, std::string& to) {
        if (tag.name == "b") to += tag.closing ? "\x1b[22m" : "\x1b[1m";
        if (tag.name == "color") to += tag.closing ? std::string_view("\x1b[39m") : AnsiForColor(tag.value);
    });
    out += "\x1b[0m";
}

void Remember(LogState& s, std::string_view prefix, std::string_view plain) {
    if (s.recent.empty()) {
        s.recent.resize(kMaxRecent);
        for (std::string& line : s.recent) line.reserve(kLineRoom);
    }
    std::string& slot = s.recent[(s.recentFirst + s.recentCount) % kMaxRecent];
    if (s.recentCount == kMaxRecent)
        s.recentFirst = (s.recentFirst + 1) % kMaxRecent;
    else
        ++s.recentCount;
    slot.assign(prefix).append(plain);
}

/// (Re)opens the state's file for appending; with `rotate` (or when it is already full) the file
/// first becomes "<file>.1".
void OpenLogFile(LogState& s, bool rotate) {
    s.file.close();
    std::error_code ec;
    const auto size = std::filesystem::file_size(s.path, ec);
    s.fileBytes = ec ? 0 : size_t(size);
    if (rotate || s.fileBytes >= s.maxFileBytes) {
        std::filesystem::path previous = s.path;
        previous += ".1";
        std::filesystem::rename(s.path, previous, ec);
        s.fileBytes = 0;
    }
    s.file.open(s.path, std::ios::app);
}

}  // namespace

std::string Logger::StripTags(std::string_view richText) {
    std::string out;
    StripTagsInto(out, richText);
    return out;
}

std::string Logger::ToAnsi(std::string_view richText) {
    std::string out;
    ToAnsiInto(out, richText);
    return out;
}

void Log(std::string_view richText, LogLevel level) {
    LogState& s = State();
    // Lines logged from inside a line (by a listener) use text of their own.
    std::string nestedPlain, nestedAnsi;
    const bool outermost = s.depth++ == 0;
    std::string& plain = outermost ? s.plain : nestedPlain;
    StripTagsInto(plain, richText);
    const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warning] " : "";
    if (s.console) {
        std::string& ansi = outermost ? s.ansi : nestedAnsi;
        ToAnsiInto(ansi, richText);
        std::ostream& os = level == LogLevel::Info ? std::clog : std::cerr;
        os << prefix << ansi << '\n';
    }
    if (s.file.is_open()) {
        s.file << prefix << plain << '\n';
        s.file.flush();
        s.fileBytes += std::char_traits<char>::length(prefix) + plain.size() + 1;
        if (s.fileBytes >= s.maxFileBytes) OpenLogFile(s, true);
    }
    Remember(s, prefix, plain);
    if (!s.telling && !s.listeners.empty()) {
        // Listeners removed while they are told are only marked (id 0), and listeners added then
        // wait in `joining`: the list is walked in place, without a copy.
        s.telling = true;
        for (size_t i = 0; i < s.listeners.size(); ++i)
            if (s.listeners[i].first != 0) s.listeners[i].second(richText, level);
        s.telling = false;
        std::erase_if(s.listeners, [](const auto& entry) { return entry.first == 0; });
        for (auto& entry : s.joining) s.listeners.push_back(std::move(entry));
        s.joining.clear();
    }
    --s.depth;
}

int Logger::AddListener(Listener listener) {
    LogState& s = State();
    (s.telling ? s.joining : s.listeners).emplace_back(++s.lastListener, std::move(listener));
    return s.lastListener;
}

void Logger::RemoveListener(int id) {
    LogState& s = State();
    std::erase_if(s.joining, [id](const auto& entry) { return entry.first == id; });
    if (s.telling) {
        for (auto& entry : s.listeners)
            if (entry.first == id) entry.first = 0;
        return;
    }
    std::erase_if(s.listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log(std::string_view tag, std::string_view text, LogLevel level) {
    LogState& s = State();
    std::string nested;
    std::string& line = s.depth == 0 ? s.joined : nested;
    line.assign(tag).append(text);
    Log(line, level);
}

void Logger::OpenFile(const std::filesystem::path& file, size_t maxBytes) {
    LogState& s = State();
    s.path = file;
    s.maxFileBytes = std::max<size_t>(maxBytes, 1);
    OpenLogFile(s, false);
    if (!s.file) Log("Cannot open the log file " + file.string(), LogLevel::Warning);
}

void Logger::CloseFile() { State().file.close(); }

void Logger::SetConsole(bool enabled) { State().console = enabled; }

std::vector<std::string> Logger::TakeRecent() {
    LogState& s = State();
    std::vector<std::string> out;
    out.reserve(s.recentCount);
    for (size_t i = 0; i < s.recentCount; ++i) out.push_back(s.recent[(s.recentFirst + i) % kMaxRecent]);
    s.recentFirst = s.recentCount = 0;  // the ring keeps its strings' room
    return out;
}
