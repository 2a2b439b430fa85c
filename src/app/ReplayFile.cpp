/*
 * Converts recordings between JSON lines and a Replay. Parse walks the lines through three stages,
 * header, numbered actions and frames, then the end line, and hands each to a small reader that
 * throws BadLine when something is off. Parse catches that and returns a failure naming the line.
 * The Line functions write the shapes those readers expect, so a key changed on one side has to
 * change on the other.
 */
#include "app/ReplayFile.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/Base64.h"
#include "platform/core/JsonText.h"

using Json = nlohmann::json;

namespace {

// Carries only the reason; Parse adds the line number and Read the file name.
struct BadLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Used in both directions, by NameOf for writing and EventOf for reading. A kind left out here
// would be written as "?", which EventOf refuses.
constexpr std::pair<Input::EventKind, const char*> kEventNames[] = {
    {Input::EventKind::Down, "down"},       {Input::EventKind::Move, "move"},   {Input::EventKind::Up, "up"},
    {Input::EventKind::KeyDown, "keydown"}, {Input::EventKind::KeyUp, "keyup"}, {Input::EventKind::Wheel, "wheel"},
    {Input::EventKind::PadDown, "pad"},
};

const char* NameOf(Input::EventKind kind) {
    for (auto& [k, name] : kEventNames)
        if (k == kind) return name;
    return "?";
}

bool IsPointer(Input::EventKind kind) {
    return kind == Input::EventKind::Down || kind == Input::EventKind::Move || kind == Input::EventKind::Up;
}

Json EventJson(const Input::Event& e) {
    Json a = Json::array({NameOf(e.kind)});
    if (IsPointer(e.kind)) {
        a.push_back(e.position.x);
        a.push_back(e.position.y);
    } else if (e.kind == Input::EventKind::Wheel) {
        a.push_back(e.position.x);
    } else {
        // Keys and pad buttons share this field; the kind's name alone tells them apart when read
        // back.
        a.push_back(int64_t(e.key));
    }
    return a;
}

// The lookup is tested first because operator[] on a const JSON object requires the key to exist.
// The result refers into `j`, which must outlive it.
const Json& Field(const Json& j, const char* name) {
    if (!j.contains(name)) throw BadLine(std::string("\"") + name + "\" is missing");
    return j[name];
}

bool Bool(const Json& j, const char* name) {
    const Json& v = Field(j, name);
    if (!v.is_boolean()) throw BadLine(std::string("\"") + name + "\" is not true or false");
    return v.get<bool>();
}

std::string String(const Json& j, const char* name) {
    const Json& v = Field(j, name);
    if (!v.is_string()) throw BadLine(std::string("\"") + name + "\" is not a text");
    return v.get<std::string>();
}

int64_t Whole(const Json& j, const char* name) {
    const Json& v = Field(j, name);
    // Accepts negative numbers too, but not 5.0, which the parser stores as floating point.
    if (!v.is_number_integer()) throw BadLine(std::string("\"") + name + "\" is not a whole number");
    return v.get<int64_t>();
}

float Coordinate(const Json& v) {
    if (!v.is_number() || !std::isfinite(v.get<double>())) throw BadLine("an input event's number is not a number");
    return float(v.get<double>());
}

Input::Event EventOf(const Json& a) {
    if (!a.is_array() || a.empty() || !a[0].is_string()) throw BadLine("an input event is not [kind, ...]");
    const std::string name = a[0].get<std::string>();
    Input::Event e{Input::EventKind::Down, {0.0f, 0.0f}, 0};
    bool known = false;
    for (auto& [k, n] : kEventNames)
        if (name == n) e.kind = k, known = true;
    if (!known) throw BadLine("unknown input event \"" + name + "\"");
    // The count includes the name: ["down",540,960] has 3 elements, ["wheel",1] has 2. The message
    // subtracts one to speak of the numbers alone.
    const size_t size = IsPointer(e.kind) ? 3 : 2;
    if (a.size() != size) throw BadLine("input event \"" + name + "\" takes " + std::to_string(size - 1) + " numbers");
    if (IsPointer(e.kind)) {
        e.position = {Coordinate(a[1]), Coordinate(a[2])};
    } else if (e.kind == Input::EventKind::Wheel) {
        e.position.x = Coordinate(a[1]);
    } else {
        // The range is checked on the 64-bit value, since after narrowing a too large number could
        // pass for some other key.
        if (!a[1].is_number_integer() || a[1].get<int64_t>() < std::numeric_limits<SDL_Keycode>::min() ||
            a[1].get<int64_t>() > std::numeric_limits<SDL_Keycode>::max())
            throw BadLine("input event \"" + name + "\" takes a key or button number");
        e.key = SDL_Keycode(a[1].get<int64_t>());
    }
    return e;
}

/// A data folder file's name as stored: relative, '/'-separated, never climbing out of the folder.
bool SafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::stringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');)
        if (part.empty() || part == "." || part == "..") return false;
    // getline yields no empty last part for a trailing '/', so "a/" passes the loop and has to be
    // caught here, while "a//b" and "../a" already fail inside it.
    return path.back() != '/';
}

ReplayHeader HeaderOf(const Json& j) {
    if (!j.is_object() || !j.contains("replay")) throw BadLine("this is not a recording (its first line is no header)");
    const Json& format = j["replay"];
    if (!format.is_number_integer()) throw BadLine("\"replay\" is not a format number");
    // Compared before the other fields are read, so a recording of another format is reported as
    // such and not as one with a missing field.
    if (format.get<int64_t>() != ReplayHeader::kFormat)
        throw BadLine("a recording of format " + format.dump() + "; this build plays format " +
                      std::to_string(ReplayHeader::kFormat));
    ReplayHeader h;
    h.gameVersion = String(j, "game");
    const Json& seed = Field(j, "seed");
    // The parser stores whole numbers from 0 as unsigned, so this refuses -1 and 1.5 yet keeps the
    // full 64-bit range.
    if (!seed.is_number_unsigned()) throw BadLine("\"seed\" is not a whole number from 0");
    h.seed = seed.get<uint64_t>();
    h.fixedStep = Bool(j, "fixedStep");
    h.autoplay = Bool(j, "autoplay");
    h.ads = String(j, "ads");
    h.signedOut = Bool(j, "signedOut");
    h.window = Bool(j, "window");
    h.clockMs = Whole(j, "clock");
    const Json& files = Field(j, "files");
    if (!files.is_object()) throw BadLine("\"files\" is not an object");
    for (auto& [path, bytes] : files.items()) {
        if (!SafeRelativePath(path)) throw BadLine("the file name \"" + path + "\" is not inside the data folder");
        // A value that is not a string ends up as nullopt, sharing the error for text that does
        // not decode.
        std::optional<std::string> decoded =
            bytes.is_string() ? Base64::Decode(bytes.get<std::string>()) : std::nullopt;
        if (!decoded) throw BadLine("the file \"" + path + "\" is not base64 text");
        h.files[path] = std::move(*decoded);
    }
    return h;
}

ReplayAction ActionOf(const Json& j) {
    ReplayAction a;
    if (j.contains("drive")) {
        a.driveLine = String(j, "drive");
        // An empty driveLine is what marks a focus change, so an empty driver line would be played
        // as one.
        if (a.driveLine.empty()) throw BadLine("\"drive\" is empty");
    } else {
        a.background = Bool(j, "background");
    }
    return a;
}

// Absent keys keep the defaults, mirroring what FrameLine leaves out: {"f":5} is a frame with no
// clock step, no dt and no input.
ReplayFrame FrameOf(const Json& j) {
    ReplayFrame f;
    if (j.contains("clock")) f.clockStepMs = Whole(j, "clock");
    if (j.contains("dt")) {
        const Json& dt = j["dt"];
        if (!dt.is_number() || !std::isfinite(dt.get<double>()) || dt.get<double>() < 0)
            throw BadLine("\"dt\" is not a number of seconds");
        f.dt = dt.get<double>();
    }
    if (j.contains("input")) {
        const Json& input = j["input"];
        if (!input.is_array()) throw BadLine("\"input\" is not a list");
        for (const Json& e : input) f.input.push_back(EventOf(e));
    }
    return f;
}

}  // namespace

ResultOf<Replay> ReplayFile::Read(const std::filesystem::path& file, bool partial) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Result::Failure(file.string() + ": cannot be opened");
    ResultOf<Replay> read = Parse(in, partial);
    if (!read.ok()) read.error = file.string() + ": " + read.error;
    return read;
}

// `partial` forgives just two things, a broken last line and a missing end line. Numbering, field
// types and the header are checked as strictly as ever.
ResultOf<Replay> ReplayFile::Parse(std::istream& in, bool partial) {
    Replay replay;
    std::vector<ReplayAction> pending;
    bool headerRead = false, ended = false;
    int lineNumber = 0;
    std::string line;
    try {
        while (std::getline(in, line)) {
            ++lineNumber;
            // Blank lines are skipped but already counted, so reported line numbers match the
            // file.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            if (ended) throw BadLine("a line after the recording's end");
            Json j;
            try {
                j = JsonText::Parse(line);
            } catch (const Json::exception&) {
                // A game stopped mid-write leaves half a line, and only as the very last one.
                if (partial && headerRead && in.peek() == std::char_traits<char>::eof()) break;
                throw BadLine(headerRead ? "malformed JSON (cut short?)"
                                         : "this is not a recording (its first line is no header)");
            }
            if (!headerRead) {
                replay.header = HeaderOf(j);
                headerRead = true;
                continue;
            }
            if (!j.is_object()) throw BadLine("a line of a recording is a JSON object");
            // The number the coming frame must carry. With two frames read it is 3: actions and
            // the frame line must say 3, and an end line must say 2.
            const int64_t next = int64_t(replay.frames.size()) + 1;
            if (j.contains("end")) {
                if (Whole(j, "end") != next - 1)
                    throw BadLine("the end names frame " + j["end"].dump() + " but the last frame is " +
                                  std::to_string(next - 1));
                replay.hash = String(j, "hash");
                replay.after = std::move(pending);
                ended = true;
                continue;
            }
            const int64_t f = Whole(j, "f");
            if (f != next)
                throw BadLine("frame " + std::to_string(f) + " where frame " + std::to_string(next) + " comes next");
            // Actions carry the number of the frame they precede, so several may share it, and
            // `next` does not move until the frame line itself arrives.
            if (j.contains("drive") || j.contains("background")) {
                pending.push_back(ActionOf(j));
                continue;
            }
            replay.frames.push_back(FrameOf(j));
            replay.frames.back().before = std::move(pending);
            // A moved-from vector has no guaranteed contents, so it is emptied before it collects
            // the next frame's actions.
            pending.clear();
        }
    } catch (const std::exception& e) {
        return Result::Failure("line " + std::to_string(lineNumber) + ": " + e.what());
    }
    if (!headerRead) return Result::Failure("empty: this is not a recording");
    if (!ended && !partial)
        return Result::Failure("the recording stops after frame " + std::to_string(replay.frames.size()) +
                               " without its end line (cut short? --partial plays it as far as it goes)");
    // Actions read after the last whole frame have no frame to belong to, so they are kept as
    // trailing ones.
    if (!ended) replay.after = std::move(pending);
    replay.ended = ended;
    return replay;
}

std::string ReplayFile::HeaderLine(const ReplayHeader& h) {
    Json files = Json::object();
    // JSON strings must be UTF-8, which raw file bytes need not be, hence the base64.
    for (auto& [path, bytes] : h.files) files[path] = Base64::Encode(bytes);
    // The ordered type keeps keys as listed, so "replay" opens the line; a plain Json would sort
    // them by name.
    nlohmann::ordered_json j{{"replay", ReplayHeader::kFormat},
                             {"game", h.gameVersion},
                             {"seed", h.seed},
                             {"fixedStep", h.fixedStep},
                             {"autoplay", h.autoplay},
                             {"ads", h.ads},
                             {"signedOut", h.signedOut},
                             {"window", h.window},
                             {"clock", h.clockMs},
                             {"files", files}};
    // Invalid UTF-8 in a text becomes a replacement character; by default dump would throw.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ReplayFile::ActionLine(int frame, const ReplayAction& a) {
    nlohmann::ordered_json j{{"f", frame}};
    if (!a.driveLine.empty())
        j["drive"] = a.driveLine;
    else
        j["background"] = a.background;
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ReplayFile::FrameLine(int frame, const ReplayFrame& f) {
    nlohmann::ordered_json j{{"f", frame}};
    // A zero step is omitted because FrameOf reads a missing "clock" as zero.
    if (f.clockStepMs != 0) j["clock"] = f.clockStepMs;
    if (f.dt) j["dt"] = *f.dt;
    if (!f.input.empty()) {
        Json input = Json::array();
        for (const Input::Event& e : f.input) input.push_back(EventJson(e));
        j["input"] = std::move(input);
    }
    return j.dump();
}

// `lastFrame` must equal the number of frame lines written, 0 if there were none, or Parse refuses
// the recording.
std::string ReplayFile::EndLine(int lastFrame, const std::string& hash) {
    return nlohmann::ordered_json{{"end", lastFrame}, {"hash", hash}}.dump();
}
