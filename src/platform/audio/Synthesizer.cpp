/*
 * Renders a clip definition to 16-bit samples in a single channel. Render sizes a float buffer
 * from Length, lets RenderSound or RenderMusic add every note to it through RenderVoice, and then
 * scales the sum to the clip's peak. RenderVoice runs each sample through oscillator, optional
 * filter and envelope. Noise seeds come from the clip's name and the place of the note, so the
 * same definition gives the same samples each time.
 */
#include "platform/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kRate = Synthesizer::kSampleRate;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kControlEvery = 16;  // samples between updates of pitch and filter

uint32_t HashName(const std::string& s) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// sin(2π x) for x in [0, 1) from a table: the oscillators' hottest call, and exact enough for 16 bits.
struct SineTable {
    static constexpr int kSize = 4096;
    // One entry more than kSize, because the interpolation reads i + 1: for x just below 1, i is
    // 4095 and values[4096] is needed.
    float values[kSize + 1];
    SineTable() {
        for (int i = 0; i <= kSize; ++i) values[i] = float(std::sin(kTwoPi * i / kSize));
    }
    double operator()(double x) const {
        double at = x * kSize;
        int i = int(at);
        double f = at - i;
        return values[i] + (values[i + 1] - values[i]) * f;
    }
};
const SineTable kSine;

// Wraps any phase into [0, 1).
double Wrap(double x) { return x - std::floor(x); }

// xorshift32: small and deterministic; only used for noise.
struct Noise {
    // Must not be 0, since the shifts and xors would then give 0 for ever; RenderVoice replaces a
    // zero seed.
    uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state) / 2147483648.0f - 1.0f;
    }
};

// Smooths the corners of the naive saw and square (polynomial band-limited step) so high notes
// do not alias into whistles.
double Blep(double t, double dt) {
    // t is the phase and dt the phase step per sample, so only the samples within one step of the
    // jump are changed. At t = 0 the result is -1, which brings the saw from -1 to 0, the middle
    // of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// One oscillator's state.
struct Oscillator {
    double phase = 0;
    float held = 0;  // noise: the current random value

    // Returns the value at the current phase and then advances, keeping phase in [0, 1) as the
    // sine table requires.
    double Next(Waveform wave, double dt, double duty, Noise& noise) {
        double out = 0;
        switch (wave) {
            case Waveform::Sine:
                out = kSine(phase);
                break;
            case Waveform::Saw:
                out = 2 * phase - 1 - Blep(phase, dt);
                break;
            case Waveform::Square: {
                out = phase < duty ? 1 : -1;
                out += Blep(phase, dt);
                // Moves the falling edge to phase 0 so that Blep can smooth it too: with duty
                // 0.25, phase 0.25 becomes 1.0 and wraps to 0.
                double shifted = phase + 1 - duty;
                out -= Blep(shifted - std::floor(shifted), dt);
                break;
            }
            case Waveform::Triangle:
                out = 4 * std::abs(phase - 0.5) - 1;
                break;
            case Waveform::Noise:
                out = held;
                break;
        }
        phase += dt;
        if (phase >= 1) {
            phase -= std::floor(phase);
            if (wave == Waveform::Noise) held = noise.Next();
        }
        if (wave == Waveform::Noise && dt >= 1) held = noise.Next();
        return out;
    }
};

// State-variable filter in its trapezoidal form: stable at any cutoff, cheap to retune.
struct Filter {
    // ic1 and ic2 carry the signal from sample to sample, while the others are set by Tune. Tune
    // has to run before the first Next, and it leaves ic1 and ic2 alone, so a sweep can retune in
    // the middle of a note.
    double ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0, k = 1;
    void Tune(double cutoff, double q) {
        // The upper limit stays below half the sample rate, where the tangent would grow without
        // bound.
        double g = std::tan(std::numbers::pi * std::clamp(cutoff, 20.0, kRate * 0.45) / kRate);
        k = 1 / q;
        a1 = 1 / (1 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    double Next(double v0, FilterType type) {
        double v3 = v0 - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        switch (type) {
            case FilterType::LowPass:
                return v2;
            case FilterType::BandPass:
                return v1;
            case FilterType::HighPass:
                return v0 - k * v1 - v2;
            case FilterType::None:
                break;
        }
        return v0;
    }
};

// Level of the envelope `t` seconds into a note held for `hold` seconds. Decay and release fall
// along a curve (fast first, then slower), which sounds like a struck or plucked thing.
double Envelope(const VoiceParams& p, double t, double hold) {
    // Level while the note is held. The strict comparisons skip a stage of length 0, so there is
    // no division by zero. With sustain 0.7, halfway through the decay gives 0.7 + 0.3 * 0.25 =
    // 0.775.
    auto levelAt = [&p](double u) {
        if (u < p.attack) return u / p.attack;
        u -= p.attack;
        if (u < p.decay) {
            double x = 1 - u / p.decay;
            return p.sustain + (1 - p.sustain) * x * x;
        }
        return p.sustain;
    };
    if (t < hold) return levelAt(t);
    if (p.release <= 0) return 0;
    double x = 1 - (t - hold) / p.release;
    // Release starts from the level reached at hold, not from sustain, so a note let go during its
    // attack does not jump.
    return x <= 0 ? 0 : levelAt(hold) * x * x;
}

// Adds one triggered note into `out` from sample `start`; with `wrap` the note continues at the
// beginning of the buffer when it passes the end (music loops), else it is cut there.
void RenderVoice(const VoiceParams& p, double freq, double hold, double velocity, std::vector<float>& out, size_t start,
                 bool wrap, uint32_t seed) {
    const size_t n = size_t((hold + p.release) * kRate) + 1;
    const size_t size = out.size();
    if (size == 0) return;
    Noise noise{seed ? seed : 0x9e3779b9u};
    Oscillator osc, osc2;
    // Without a first value, noise would be silent until its phase wraps for the first time.
    osc.held = noise.Next();
    osc2.held = noise.Next();
    Filter filter;
    const bool useFilter = p.filter != FilterType::None;
    const bool sweep = useFilter && p.cutoffEnd > 0;
    // A slideTime of 0 means the whole held part; the floor of 1 ms keeps the division below away
    // from zero.
    const double slideTime = p.slideTime > 0 ? p.slideTime : std::max(hold, 1e-3);
    const bool bends = p.slide != 0 || p.vibratoDepth > 0;
    const double detuneRatio = std::pow(2.0, p.detune / 1200.0);
    // A detuned voice adds up two oscillators, so each is lowered to 0.6.
    const double gain = p.volume * velocity * (p.detune != 0 ? 0.6 : 1.0);
    // Tones stay just under half the sample rate; noise may go up to one new value per sample.
    double dt = std::min(freq / kRate, p.wave == Waveform::Noise ? 1.0 : 0.49);
    if (useFilter) filter.Tune(p.cutoff, p.resonance);

    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        if (i % kControlEvery == 0) {
            if (bends) {
                // The slide is linear in semitones: with slide 12 the frequency has doubled when
                // slideTime is reached, and it stays there.
                double semis = p.slide * std::min(1.0, t / slideTime);
                if (p.vibratoDepth > 0 && t > p.vibratoDelay) {
                    double ramp = std::min(1.0, (t - p.vibratoDelay) / 0.1);  // eases the vibrato in
                    semis += p.vibratoDepth * ramp * kSine(Wrap(p.vibratoRate * (t - p.vibratoDelay)));
                }
                dt = std::min(freq * std::exp2(semis / 12) / kRate, p.wave == Waveform::Noise ? 1.0 : 0.49);
            }
            if (sweep) {
                double x = std::min(1.0, t / std::max(hold, 1e-3));
                // Moves by equal ratios: from 2000 Hz to 500 Hz the halfway point is 1000 Hz.
                filter.Tune(p.cutoff * std::pow(p.cutoffEnd / p.cutoff, x), p.resonance);
            }
        }
        double s = osc.Next(p.wave, dt, p.duty, noise);
        if (p.detune != 0) s += osc2.Next(p.wave, std::min(dt * detuneRatio, 0.49), p.duty, noise);
        if (useFilter) s = filter.Next(s, p.filter);
        double level = Envelope(p, t, hold);
        // The quarter turn starts the tremolo at full level; from there it dips to 1 -
        // tremoloDepth.
        if (p.tremoloDepth > 0) level *= 1 - p.tremoloDepth * 0.5 * (1 - kSine(Wrap(p.tremoloRate * t + 0.25)));
        size_t at = start + i;
        if (at >= size) {
            if (!wrap) break;
            // A remainder and not one subtraction, because a tail may be longer than the whole
            // loop.
            at %= size;
        }
        out[at] += float(s * level * gain);
    }
}

double SoundLength(const ClipDefinition& clip) {
    double end = 0;
    for (const auto& layer : clip.layers) {
        // Start of the last trigger relative to the layer's start: 4 notes with a step of 0.1 s
        // give 0.3 s.
        double last = layer.notes.empty() ? layer.repeat * layer.every : (layer.notes.size() - 1) * layer.step;
        end = std::max(end, layer.start + last + layer.voice.Length());
    }
    if (clip.echo.delay > 0) {
        // Echoes until they have fallen below 1 % (at most 2 s more).
        int repeats = clip.echo.feedback > 0.01 ? int(std::ceil(std::log(0.01) / std::log(clip.echo.feedback))) : 1;
        // With feedback 0.5 it takes 7 repeats to fall below 1 %, so a delay of 0.1 s adds 0.7 s.
        end += std::min(2.0, clip.echo.delay * std::max(1, repeats));
    }
    return end;
}

int LoopSteps(const ClipDefinition& clip) {
    int steps = 0;
    for (const auto& t : clip.tracks) steps = std::max(steps, t.TotalSteps());
    return steps;
}

void RenderSound(const ClipDefinition& clip, std::vector<float>& out) {
    const uint32_t base = HashName(clip.name);
    for (size_t li = 0; li < clip.layers.size(); ++li) {
        const SoundLayer& layer = clip.layers[li];
        const uint32_t seed = base ^ uint32_t(li * 0x9e3779b1u);
        if (layer.notes.empty()) {
            // repeat counts the extra triggers, so 0 still plays the layer once.
            for (int r = 0; r <= layer.repeat; ++r)
                RenderVoice(layer.voice, layer.voice.freq, layer.voice.duration, 1, out,
                            size_t((layer.start + r * layer.every) * kRate), false, seed + uint32_t(r));
        } else {
            for (size_t ni = 0; ni < layer.notes.size(); ++ni)
                RenderVoice(layer.voice, layer.notes[ni], layer.voice.duration, 1, out,
                            size_t((layer.start + ni * layer.step) * kRate), false, seed + uint32_t(ni));
        }
    }
    const EchoParams& e = clip.echo;
    if (e.delay > 0) {
        // At least one sample, so that an echo never reads its own entry.
        const size_t d = std::max<size_t>(1, size_t(e.delay * kRate));
        std::vector<float> echoes(out.size(), 0.0f);
        // Runs forwards because each echo feeds on an earlier one. The separate buffer keeps the
        // dry sound unchanged until the mix is added.
        for (size_t i = d; i < out.size(); ++i) echoes[i] = out[i - d] + float(e.feedback) * echoes[i - d];
        for (size_t i = 0; i < out.size(); ++i) out[i] += float(e.mix) * echoes[i];
    }
}

void RenderMusic(const ClipDefinition& clip, std::vector<float>& out) {
    const uint32_t base = HashName(clip.name);
    const double stepSeconds = clip.StepSeconds();
    const int loopSteps = LoopSteps(clip);
    for (size_t ti = 0; ti < clip.tracks.size(); ++ti) {
        const MusicTrack& track = clip.tracks[ti];
        const int trackSteps = track.TotalSteps();
        uint32_t seed = base ^ uint32_t((ti + 1) * 0x85ebca6bu);
        // Repeats a shorter track until the loop is full: 16 steps in a loop of 32 start at 0 and
        // 16.
        for (int offset = 0; offset < loopSteps; offset += trackSteps) {
            int stepAt = offset;
            for (size_t pi = 0; pi < track.sequence.size(); ++pi) {
                for (const PatternNote& note : track.sequence[pi]) {
                    double hold = note.length * stepSeconds * track.gate;
                    // Computed from the step number and not by adding up rounded lengths, so
                    // rounding errors do not build up along the loop.
                    size_t start = size_t(std::llround((stepAt + note.step) * stepSeconds * kRate));
                    for (double f : note.freqs)
                        RenderVoice(track.instrument, f, hold, note.velocity, out, start, true, ++seed);
                }
                stepAt += track.sequenceSteps[pi];
            }
        }
    }
}

}  // namespace

double Synthesizer::Length(const ClipDefinition& clip) {
    // Release tails are not counted for music, since RenderVoice wraps them round to the start.
    if (clip.kind == ClipDefinition::Kind::Music) return LoopSteps(clip) * clip.StepSeconds();
    return SoundLength(clip);
}

size_t Synthesizer::SampleCount(const ClipDefinition& clip) { return size_t(std::llround(Length(clip) * kRate)); }

std::vector<int16_t> Synthesizer::Render(const ClipDefinition& clip) {
    std::vector<float> mix(SampleCount(clip), 0.0f);
    if (clip.kind == ClipDefinition::Kind::Music)
        RenderMusic(clip, mix);
    else
        RenderSound(clip, mix);

    float peak = 0;
    for (float s : mix) peak = std::max(peak, std::abs(s));
    std::vector<int16_t> pcm(mix.size(), 0);
    // A silent mix is returned as zeros instead of being divided by a peak near 0.
    if (peak < 1e-6f) return pcm;
    // With clip.peak 0.8 and a loudest mix value of 2, the scale is 13106.8 and that sample
    // becomes 26214.
    const float scale = float(clip.peak) / peak * 32767.0f;
    for (size_t i = 0; i < mix.size(); ++i) pcm[i] = int16_t(std::clamp(std::lround(mix[i] * scale), -32767L, 32767L));
    return pcm;
}
