/*
 * Turns JSON text into checked ClipDefinition objects. ParseFolder passes each file to ParseFile,
 * which hands the text to ParseText, and that calls ParseClip for each named definition. The
 * readers signal a bad value by throwing BadField; those for layers, tracks and patterns catch it,
 * put their place in front and throw again, until ParseClip returns the message as a failure. One
 * broken clip therefore costs only itself, and the others in its file are still returned. Checks
 * that compare several fields run after the loop over the keys, when all the values are known.
 */
#include "platform/audio/SynthParser.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"

namespace {

using Json = nlohmann::json;

// Thrown by the readers below and caught in ParseClip, which turns it into a failed result.
struct BadField {
    std::string message;
};

[[noreturn]] void Fail(std::string message) { throw BadField{std::move(message)}; }

constexpr int kMaxTempo = 300;  // beats a minute
constexpr int kMaxStepsPerBeat = 12;
constexpr int kMaxLoopSeconds = 180;
const char* const kLoopTooLong = "a music loop may last at most 180 s";
// Steps of the longest loop possible: the longest time at the fastest tempo and finest steps.
constexpr long long kMaxLoopSteps = (long long)kMaxLoopSeconds * kMaxTempo / 60 * kMaxStepsPerBeat;

// Both bounds are inclusive. The key is used only in the message, so callers may pass a dotted
// path such as "echo.delay".
double Number(const Json& v, const std::string& key, double lo, double hi) {
    if (!v.is_number()) Fail("'" + key + "' must be a number");
    double d = v.get<double>();
    if (!std::isfinite(d) || d < lo || d > hi) {
        std::ostringstream s;
        s << "'" << key << "' is " << d << ", must be within " << lo << " .. " << hi;
        Fail(s.str());
    }
    return d;
}

int Integer(const Json& v, const std::string& key, int lo, int hi) {
    // Tests the JSON type and not the value, so 4.0 is refused where 4 is accepted. Number then
    // checks the range before the cast, which keeps the conversion to int from overflowing.
    if (!v.is_number_integer()) Fail("'" + key + "' must be a whole number");
    return int(Number(v, key, lo, hi));
}

// A pitch written as Hz or as a note name.
double Pitch(const Json& v, const std::string& key) {
    // A string has to be a note name, so "440" in quotes fails while the number 440 passes. The
    // limits in Hz below apply to numbers only.
    if (v.is_string()) {
        double f = SynthParser::NoteFrequency(v.get<std::string>());
        if (f <= 0) Fail("'" + key + "': \"" + v.get<std::string>() + "\" is not a note name");
        return f;
    }
    return Number(v, key, 1, 22050);
}

// N is deduced from the table, so a new entry in kWaves or kFilters is accepted and listed in the
// error text without a change here.
template <typename E, size_t N>
E Choice(const Json& v, const std::string& key, const std::pair<const char*, E> (&options)[N]) {
    std::string list;
    for (auto& [text, value] : options) {
        // The type is tested inside the loop so that a value that is not a string still runs
        // through all options and gets the full list in its error. The comparison is
        // case-sensitive.
        if (v.is_string() && v.get<std::string>() == text) return value;
        list += (list.empty() ? "" : ", ") + std::string(text);
    }
    Fail("'" + key + "' must be one of " + list);
}

constexpr std::pair<const char*, Waveform> kWaves[] = {{"sine", Waveform::Sine},
                                                       {"square", Waveform::Square},
                                                       {"saw", Waveform::Saw},
                                                       {"triangle", Waveform::Triangle},
                                                       {"noise", Waveform::Noise}};
constexpr std::pair<const char*, FilterType> kFilters[] = {{"none", FilterType::None},
                                                           {"lowpass", FilterType::LowPass},
                                                           {"highpass", FilterType::HighPass},
                                                           {"bandpass", FilterType::BandPass}};

// Voice fields shared by layers and tracks; false when `key` is not one of them.
bool ReadVoiceField(const std::string& key, const Json& v, VoiceParams& p) {
    // A known key with a bad value throws, so false means only that the key is not a voice field
    // and the caller may try its own fields.
    if (key == "wave")
        p.wave = Choice(v, key, kWaves);
    else if (key == "freq")
        p.freq = Pitch(v, key);  // noise at the sample rate is white
    else if (key == "slide")
        p.slide = Number(v, key, -48, 48);
    else if (key == "slideTime")
        p.slideTime = Number(v, key, 0, 30);
    else if (key == "duration")
        p.duration = Number(v, key, 0, 30);
    else if (key == "attack")
        p.attack = Number(v, key, 0, 10);
    else if (key == "decay")
        p.decay = Number(v, key, 0, 10);
    else if (key == "sustain")
        p.sustain = Number(v, key, 0, 1);
    else if (key == "release")
        p.release = Number(v, key, 0, 10);
    else if (key == "volume")
        p.volume = Number(v, key, 0, 4);
    else if (key == "duty")
        p.duty = Number(v, key, 0.05, 0.95);
    else if (key == "detune")
        p.detune = Number(v, key, -1200, 1200);
    else if (key == "vibratoRate")
        p.vibratoRate = Number(v, key, 0, 40);
    else if (key == "vibratoDepth")
        p.vibratoDepth = Number(v, key, 0, 12);
    else if (key == "vibratoDelay")
        p.vibratoDelay = Number(v, key, 0, 10);
    else if (key == "tremoloRate")
        p.tremoloRate = Number(v, key, 0, 40);
    else if (key == "tremoloDepth")
        p.tremoloDepth = Number(v, key, 0, 1);
    else if (key == "filter")
        p.filter = Choice(v, key, kFilters);
    else if (key == "cutoff")
        p.cutoff = Number(v, key, 20, 20000);
    else if (key == "cutoffEnd")
        p.cutoffEnd = Number(v, key, 0, 20000);
    else if (key == "resonance")
        p.resonance = Number(v, key, 0.1, 20);
    else
        return false;
    return true;
}

SoundLayer ReadLayer(const Json& j, size_t index) {
    const std::string where = "layer " + std::to_string(index) + ": ";
    if (!j.is_object()) Fail(where + "must be an object");
    SoundLayer layer;
    try {
        for (auto& [key, v] : j.items()) {
            // Voice fields are tried first; a key that neither this call nor the chain below knows
            // is an error.
            if (ReadVoiceField(key, v, layer.voice)) continue;
            if (key == "start")
                layer.start = Number(v, key, 0, 30);
            else if (key == "repeat")
                layer.repeat = Integer(v, key, 0, 64);
            else if (key == "every")
                layer.every = Number(v, key, 0.001, 10);
            else if (key == "step")
                layer.step = Number(v, key, 0.001, 10);
            else if (key == "notes") {
                if (!v.is_array() || v.empty()) Fail("'notes' must be a list of notes");
                for (auto& n : v) layer.notes.push_back(Pitch(n, key));
            } else
                Fail("unknown field '" + key + "'");
        }
        // ReadVoiceField lets a duration of 0 through because tracks share it and take their note
        // length from the pattern and gate. A layer has no other source for its held time, so 0 is
        // refused here.
        if (layer.voice.duration <= 0) Fail("'duration' must be above 0");
        // An omitted 'every' leaves 0, which would put all the repeats on top of each other.
        if (layer.repeat > 0 && layer.every <= 0) Fail("'repeat' needs 'every'");
    } catch (BadField& e) {
        // Adds the place to the inner message, for example "layer 0: 'duration' must be above 0".
        Fail(where + e.message);
    }
    return layer;
}

// Turns one pattern text into notes; `steps` receives its length in steps.
std::vector<PatternNote> ReadPattern(const std::string& text, double drumFreq, double transpose, int& steps) {
    // Each token except "|" takes one step, whether it sounds or not. "C4 - . E4" gives C4 at step
    // 0 with length 2 and E4 at step 3 with length 1, and steps ends at 4.
    std::vector<PatternNote> notes;
    std::istringstream in(text);
    std::string token;
    steps = 0;
    bool holding = false;  // the last step started or held a note
    const double shift = std::pow(2.0, transpose / 12.0);
    while (in >> token) {
        // Skipped before the step count and without touching holding, so a note can be held across
        // a bar line.
        if (token == "|") continue;
        if (token == "-") {
            // After a rest or at the start there is no note to lengthen, so "-" then just counts
            // as a silent step. The holding test also keeps back() from being called on an empty
            // list.
            if (holding) ++notes.back().length;
        } else if (token == ".") {
            holding = false;
        } else if (token == "x" || token == "X") {
            // Drum hits use the track's freq as it is; transpose applies only to named notes.
            notes.push_back({steps, 1, {drumFreq}, token == "X" ? 1.0 : 0.6});
            holding = true;
        } else {
            PatternNote note{steps, 1, {}, 1.0};
            size_t from = 0;
            // The bound includes token.size() so that a trailing plus is caught: for "C4+" from
            // becomes 3, the part is empty, NoteFrequency returns 0 and the token is refused.
            while (from <= token.size()) {
                size_t plus = token.find('+', from);
                std::string part = token.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
                double f = SynthParser::NoteFrequency(part);
                if (f <= 0) Fail("\"" + token + "\" is not a note, a chord, '-', '.', 'x' or 'X'");
                // Transposing multiplies the frequency: 12 semitones give a shift of 2, so A4
                // becomes 880 Hz.
                note.freqs.push_back(f * shift);
                if (plus == std::string::npos) break;
                from = plus + 1;
            }
            notes.push_back(std::move(note));
            holding = true;
        }
        ++steps;
    }
    // Refusing text that is empty or holds only bar lines keeps the step total of a track above 0.
    // ParseClip divides by that total, and RenderMusic advances its loop by it.
    if (steps == 0) Fail("a pattern has no steps");
    return notes;
}

MusicTrack ReadTrack(const Json& j, size_t index) {
    const std::string where = "track " + std::to_string(index) + ": ";
    if (!j.is_object()) Fail(where + "must be an object");
    MusicTrack track;
    try {
        double transpose = 0;
        // Only remembered while the keys are read, because the notes depend on freq and transpose,
        // which may come later: with sorted keys, "transpose" follows "patterns". The pointer
        // refers into j and is used only within this call.
        const Json* patterns = nullptr;
        std::vector<std::string> order;
        for (auto& [key, v] : j.items()) {
            if (ReadVoiceField(key, v, track.instrument)) continue;
            if (key == "gate")
                track.gate = Number(v, key, 0.05, 4);
            else if (key == "transpose")
                transpose = Number(v, key, -48, 48);
            else if (key == "patterns") {
                if (!v.is_object() || v.empty()) Fail("'patterns' must be an object of name -> notes");
                patterns = &v;
            } else if (key == "order") {
                // The order may be one string split at white space or a list of names; "a a b" and
                // ["a", "a", "b"] mean the same.
                if (v.is_string()) {
                    std::istringstream in(v.get<std::string>());
                    for (std::string s; in >> s;) order.push_back(s);
                } else if (v.is_array()) {
                    for (auto& s : v)
                        if (s.is_string())
                            order.push_back(s.get<std::string>());
                        else
                            Fail("'order' must list pattern names");
                } else
                    Fail("'order' must list pattern names");
            } else
                Fail("unknown field '" + key + "'");
        }
        if (!patterns) Fail("'patterns' is missing");
        if (order.empty()) Fail("'order' is missing or empty");
        // Each pattern is read once however often the order names it, and the order stops as soon
        // as it is longer than any loop may be, so a long order of long patterns stays cheap.
        std::map<std::string, std::pair<std::vector<PatternNote>, int>> read;
        long long totalSteps = 0;
        for (const auto& name : order) {
            auto known = read.find(name);
            if (known == read.end()) {
                auto it = patterns->find(name);
                // Only patterns named by the order are looked up and read, so a mistake in an
                // unused pattern is not reported.
                if (it == patterns->end()) Fail("'order' names the pattern \"" + name + "\", which does not exist");
                if (!it->is_string()) Fail("pattern \"" + name + "\" must be a text of notes");
                int steps = 0;
                // Adds the pattern's name here, and the outer catch puts the track in front of it.
                try {
                    auto notes = ReadPattern(it->get<std::string>(), track.instrument.freq, transpose, steps);
                    known = read.emplace(name, std::make_pair(std::move(notes), steps)).first;
                } catch (BadField& e) {
                    Fail("pattern \"" + name + "\": " + e.message);
                }
            }
            totalSteps += known->second.second;
            // The cap is 180 * 300 / 60 * 12 = 10800 steps. It is only a coarse limit, as this
            // function does not know the clip's tempo; ParseClip checks the real duration.
            if (totalSteps > kMaxLoopSteps) Fail(kLoopTooLong);
            // The two lists grow together: entry i of sequenceSteps is the length of entry i of
            // sequence, and RenderMusic relies on that to place the next pattern.
            track.sequence.push_back(known->second.first);
            track.sequenceSteps.push_back(known->second.second);
        }
    } catch (BadField& e) {
        Fail(where + e.message);
    }
    return track;
}

EchoParams ReadEcho(const Json& j) {
    if (!j.is_object()) Fail("'echo' must be an object");
    // An omitted 'delay' stays 0, which means no echo whatever the other two fields say. A written
    // delay has to be at least 0.01 s.
    EchoParams e;
    for (auto& [key, v] : j.items()) {
        if (key == "delay")
            e.delay = Number(v, "echo.delay", 0.01, 2);
        else if (key == "feedback")
            e.feedback = Number(v, "echo.feedback", 0, 0.9);
        else if (key == "mix")
            e.mix = Number(v, "echo.mix", 0, 1);
        else
            Fail("unknown field 'echo." + key + "'");
    }
    return e;
}

}  // namespace

double SynthParser::NoteFrequency(std::string_view note) {
    // Indexed by letter - 'A', so the table starts at A although the octave starts at C.
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    // The shortest name is a letter and one octave digit.
    if (note.size() < 2) return 0;
    char letter = note[0];
    // Only capital letters name notes, which leaves the small "b" free to mean a flat.
    if (letter < 'A' || letter > 'G') return 0;
    int semitone = kSemitone[letter - 'A'];
    // At most a double sharp or flat, and octaves 0 to 9: anything longer names no note (and
    // would run the pitch past any number).
    size_t i = 1;
    while (i < note.size() && (note[i] == '#' || note[i] == 'b')) semitone += note[i++] == '#' ? 1 : -1;
    // Here i is 1 plus the number of accidentals. Reaching the end means that the octave is
    // missing, as in "C#", and i above 3 means more than two accidentals.
    if (i >= note.size() || i > 3) return 0;
    int octave = 0;
    for (; i < note.size(); ++i) {
        if (note[i] < '0' || note[i] > '9') return 0;
        octave = octave * 10 + (note[i] - '0');
        // Tested after each digit, so a long run of digits stops before octave can overflow.
        if (octave > 9) return 0;
    }
    // Counts semitones so that C4 is 60 and A4 is 69. "Bb2" gives 12 * 3 + 10 = 46, which is 23
    // semitones below A4, about 116.5 Hz. An accidental may cross the octave: "Cb4" is 59, the
    // same as B3.
    int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

ResultOf<ClipDefinition> SynthParser::ParseClip(const Json& j, const std::string& name) {
    try {
        if (!j.is_object()) Fail("a clip must be an object");
        ClipDefinition clip;
        clip.name = name;
        // The name is part of the key because the synthesiser seeds its noise from it: two clips
        // with equal definitions but different names can have different samples.
        clip.fingerprint = name + "=" + j.dump();
        // Tells an omitted 'loop' from an explicit false, so music loops by default but can still
        // be told not to.
        bool loopGiven = false;
        const Json* layers = nullptr;
        const Json* tracks = nullptr;
        for (auto& [key, v] : j.items()) {
            if (key == "about") {
                // Checked for its type but not stored as a field of the clip.
                if (!v.is_string()) Fail("'about' must be a text");
            } else if (key == "peak")
                clip.peak = Number(v, key, 0.05, 1);
            else if (key == "loop") {
                if (!v.is_boolean()) Fail("'loop' must be true or false");
                clip.loop = v.get<bool>();
                loopGiven = true;
            } else if (key == "echo")
                clip.echo = ReadEcho(v);
            else if (key == "layers")
                layers = &v;
            else if (key == "tracks")
                tracks = &v;
            else if (key == "tempo")
                clip.tempo = Number(v, key, 30, kMaxTempo);
            else if (key == "stepsPerBeat")
                clip.stepsPerBeat = Integer(v, key, 1, kMaxStepsPerBeat);
            else
                Fail("unknown field '" + key + "'");
        }
        // Equal truth values mean that both lists are present or neither is.
        if (bool(layers) == bool(tracks)) Fail("a clip needs either 'layers' (a sound) or 'tracks' (music)");
        const Json& list = layers ? *layers : *tracks;
        if (!list.is_array() || list.empty())
            Fail(std::string(layers ? "'layers'" : "'tracks'") + " must be a non-empty list");
        if (layers) {
            for (size_t i = 0; i < list.size(); ++i) clip.layers.push_back(ReadLayer(list[i], i));
        } else {
            clip.kind = ClipDefinition::Kind::Music;
            if (!loopGiven) clip.loop = true;
            // Tests the delay and not the presence of the key, so an echo object without a delay
            // passes for music.
            if (clip.echo.delay > 0) Fail("'echo' is for sounds only");
            int longest = 0;
            for (size_t i = 0; i < list.size(); ++i) {
                clip.tracks.push_back(ReadTrack(list[i], i));
                longest = std::max(longest, clip.tracks.back().TotalSteps());
            }
            // Needs the longest track, so it runs once all are read. Shorter tracks are repeated
            // to fill the loop: 16 steps fit a loop of 32, while 24 leave a remainder of 8 and are
            // refused.
            for (size_t i = 0; i < clip.tracks.size(); ++i)
                if (longest % clip.tracks[i].TotalSteps() != 0)
                    Fail("track " + std::to_string(i) + " lasts " + std::to_string(clip.tracks[i].TotalSteps()) +
                         " steps, which does not divide the loop's " + std::to_string(longest));
            // At tempo 120 with 4 steps per beat a step lasts 0.125 s, so the limit is reached at
            // 1440 steps.
            if (longest * clip.StepSeconds() > kMaxLoopSeconds) Fail(kLoopTooLong);
        }
        return clip;
    } catch (BadField& e) {
        return Result::Failure(e.message);
    }
}

SynthParser::Parsed SynthParser::ParseText(std::string_view text, std::string_view source) {
    Parsed result;
    const std::string prefix = std::string(source) + ": ";
    // A clip's fingerprint is its printed definition, and printing recurses: a text nested too
    // deeply is refused here, as malformed, rather than overflowing the stack later.
    Json root;
    try {
        root = JsonText::Parse(text);
    } catch (const Json::parse_error& e) {
        // Without a parsed root there is nothing to go through, so the whole file yields this one
        // error and no clips.
        result.errors.push_back(prefix + "not valid JSON (" + e.what() + ")");
        return result;
    }
    if (!root.is_object()) {
        result.errors.push_back(prefix + "must be an object of clip name -> definition");
        return result;
    }
    for (auto& [name, definition] : root.items()) {
        // A failure is recorded and the loop goes on, so one pass reports a problem for each
        // broken clip.
        ResultOf<ClipDefinition> clip = ParseClip(definition, name);
        if (clip.ok())
            result.clips.push_back(std::move(clip.value));
        else
            result.errors.push_back(prefix + name + ": " + clip.error);
    }
    return result;
}

SynthParser::Parsed SynthParser::ParseFile(const std::filesystem::path& file) {
    // Binary mode hands the bytes to the parser without any newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) return Parsed{{}, {file.filename().string() + ": cannot be read"}};
    std::ostringstream text;
    text << in.rdbuf();
    return ParseText(text.str(), file.filename().string());
}

SynthParser::Parsed SynthParser::ParseFolder(const std::filesystem::path& folder) {
    Parsed result;
    // With an error code the directory calls report a failure through ec instead of throwing; the
    // loop tests it before each entry.
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    // A failure partway through the listing also ends here: the files found so far are dropped and
    // none is parsed, so a partial folder does not pass as a complete one.
    if (ec) {
        result.errors.push_back(folder.string() + ": cannot be listed (" + ec.message() + ")");
        return result;
    }
    // Directory order is unspecified. Sorting makes the choice between duplicates repeatable: if
    // a.json and b.json both define "click", the one in a.json is kept and the error names b.json.
    std::sort(files.begin(), files.end());
    std::set<std::string> seen;
    for (const auto& file : files) {
        Parsed one = ParseFile(file);
        result.errors.insert(result.errors.end(), one.errors.begin(), one.errors.end());
        for (auto& clip : one.clips) {
            // Only clips that parsed reach this set, so a broken definition does not reserve its
            // name and a later valid one is accepted.
            if (!seen.insert(clip.name).second) {
                result.errors.push_back(file.filename().string() + ": " + clip.name +
                                        ": defined again (the first one is kept)");
                continue;
            }
            result.clips.push_back(std::move(clip));
        }
    }
    return result;
}
