#pragma once
// Reads clip definitions from JSON. A file is one object of clip name -> definition:
//
//   "click": { "about": "what it is", "peak": 0.6, "echo": { "delay": 0.1, "feedback": 0.3 },
//              "layers": [ { "wave": "square", "freq": 1800, "duration": 0.02, ... } ] }
//   "music_home": { "tempo": 90, "stepsPerBeat": 4,
//                   "tracks": [ { "wave": "triangle", "release": 0.1, "gate": 0.9,
//                                 "patterns": { "a": "C3 - - - G2 . . . | ..." },
//                                 "order": "a a b a" } ] }
//
// A layer or track object carries the voice fields of VoiceParams (pitches may be written as note
// names, "A4" = 440 Hz) plus its own layer or track fields. Pattern tokens: a note ("C4", "F#3",
// "Bb2"), a chord ("C4+E4+G4"), "-" to hold the previous note one more step, "." for a rest, "x" /
// "X" for a soft / full hit at the track's own freq (drums); "|" is ignored and marks bars.
// Unknown fields and out-of-range values are errors, so a typo never goes silent.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/SynthParams.h"
#include "platform/core/Result.h"

class SynthParser {
public:
    /// The clips of a file or folder and the problems of the clips left out.
    struct Parsed {
        std::vector<ClipDefinition> clips;
        std::vector<std::string> errors;  ///< "file: clip: problem"; a broken clip is left out
        bool ok() const { return errors.empty(); }
    };

    /// Parses one file's text; `source` names the file in the errors.
    static Parsed ParseText(std::string_view text, std::string_view source);
    static Parsed ParseFile(const std::filesystem::path& file);
    /// Every *.json of `folder`, in name order. A name defined twice keeps its first definition.
    static Parsed ParseFolder(const std::filesystem::path& folder);

    /// One definition; a failure says what is wrong with it (no file or clip prefix).
    static ResultOf<ClipDefinition> ParseClip(const nlohmann::json& definition, const std::string& name);

    /// Frequency of a note name ("A4" = 440 Hz, "C4" = 261.63 Hz, "F#3", "Bb2"), or 0 when the
    /// text is not a note name.
    static double NoteFrequency(std::string_view note);
};
