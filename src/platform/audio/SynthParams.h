#pragma once
// What the synthesiser renders a clip from. A clip is either a sound (a few layers, each one voice
// triggered once or as a short run of notes) or a music loop (voices playing note patterns at a
// tempo, rendered so that the end joins the start without a click). The JSON form of these types
// is read by SynthParser; the field names below are the JSON keys.

#include <map>
#include <string>
#include <vector>

enum class Waveform { Sine, Square, Saw, Triangle, Noise };
enum class FilterType { None, LowPass, HighPass, BandPass };

/// One oscillator with its envelope, pitch movement and tone.
struct VoiceParams {
    Waveform wave = Waveform::Sine;
    double freq = 440;        ///< Hz at the start of the note (noise: rate of new random values)
    double slide = 0;         ///< semitones travelled from the start, over slideTime
    double slideTime = 0;     ///< seconds; 0 = the whole held part of the note
    double duration = 0.2;    ///< seconds the note is held before its release
    double attack = 0.005;    ///< seconds from silence to full level
    double decay = 0.05;      ///< seconds from full level down to the sustain level
    double sustain = 0.7;     ///< level held until the release (0..1)
    double release = 0.05;    ///< seconds from the level at release to silence
    double volume = 1;        ///< level of this voice in the mix
    double duty = 0.5;        ///< square only: part of the period spent high (0.05..0.95)
    double detune = 0;        ///< cents; non-zero adds a second oscillator that far above
    double vibratoRate = 0;   ///< Hz
    double vibratoDepth = 0;  ///< semitones either side
    double vibratoDelay = 0;  ///< seconds before the vibrato sets in
    double tremoloRate = 0;   ///< Hz
    double tremoloDepth = 0;  ///< 0..1 of the level
    FilterType filter = FilterType::None;
    double cutoff = 2000;      ///< filter frequency at the start, Hz
    double cutoffEnd = 0;      ///< filter frequency at the release, Hz; 0 = no sweep
    double resonance = 0.707;  ///< filter Q

    /// Seconds of sound one trigger makes (held part plus release).
    double Length() const { return duration + release; }
};

/// A sound layer: its voice triggered at `start`, again `repeat` times every `every` seconds,
/// or, when `notes` is given, once per note (Hz) every `step` seconds.
struct SoundLayer {
    VoiceParams voice;
    double start = 0;
    int repeat = 0;
    double every = 0;
    std::vector<double> notes;
    double step = 0.1;
};

/// One note of a pattern: which pitches sound, and for how many steps.
struct PatternNote {
    int step = 0;               ///< index of the step the note starts on
    int length = 1;             ///< steps held (the start step plus following "-")
    std::vector<double> freqs;  ///< Hz; several for a chord
    double velocity = 1;        ///< level of this note (drum hits "x" are softer than "X")
};

/// One voice of a music loop: an instrument and the patterns it plays in order.
struct MusicTrack {
    VoiceParams instrument;                          ///< freq is the pitch of drum hits ("x", "X")
    double gate = 0.85;                              ///< part of the written length a note is held
    std::vector<std::vector<PatternNote>> sequence;  ///< the patterns of `order`, resolved
    std::vector<int> sequenceSteps;                  ///< steps of each entry of `sequence`
    int TotalSteps() const {
        int n = 0;
        for (int s : sequenceSteps) n += s;
        return n;
    }
};

struct EchoParams {
    double delay = 0;     ///< seconds; 0 = no echo
    double feedback = 0;  ///< 0..0.9 of each repeat fed back
    double mix = 0.35;    ///< level of the echoes against the dry sound
};

/// A whole clip definition as authored.
struct ClipDefinition {
    enum class Kind { Sound, Music };
    std::string name;
    std::string fingerprint;  ///< the definition's canonical text (set by the parser; "" = not cached)
    Kind kind = Kind::Sound;
    double peak = 0.8;               ///< the rendered clip is scaled so its loudest sample has this level
    bool loop = false;               ///< a hint for the channel that plays it (music loops are true)
    EchoParams echo;                 ///< sounds only
    std::vector<SoundLayer> layers;  ///< sounds
    double tempo = 120;              ///< music: beats per minute
    int stepsPerBeat = 4;            ///< music: pattern steps per beat
    std::vector<MusicTrack> tracks;  ///< music

    double StepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
};
