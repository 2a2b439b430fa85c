/*
 * Renders small clips to 16-bit samples and measures the result instead of comparing it with
 * stored audio. Clips are built by hand or parsed from JSON, passed to Synthesizer::Render, and
 * judged by length, peak level and counted zero crossings over chosen stretches of time. Times are
 * in seconds and become sample positions by multiplying with the sample rate. Since rendering
 * scales a clip to its peak, levels are mostly compared within one clip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/SynthParser.h"
#include "platform/audio/Synthesizer.h"

namespace {

constexpr double kRate = Synthesizer::kSampleRate;

// Builds a voice whose envelope is flat but for a millisecond at each end. Decay 0 with sustain 1
// keeps the level full, so pitch and peak can be measured almost anywhere. The release comes after
// the duration: 1.0 s gives 1.001 s of samples.
ClipDefinition OneVoice(Waveform wave, double freq, double duration) {
    ClipDefinition clip;
    clip.name = "probe";
    SoundLayer layer;
    layer.voice.wave = wave;
    layer.voice.freq = freq;
    layer.voice.duration = duration;
    layer.voice.attack = 0.001;
    layer.voice.decay = 0;
    layer.voice.sustain = 1;
    layer.voice.release = 0.001;
    clip.layers.push_back(layer);
    return clip;
}

ClipDefinition Parse(const char* json) {
    ResultOf<ClipDefinition> clip = SynthParser::ParseClip(nlohmann::json::parse(json), "parsed");
    // EXPECT records a failure but does not leave the function, so a refused clip still hands its
    // value back and the test runs on with it.
    EXPECT_TRUE(clip.ok()) << clip.error;
    return clip.value;
}

// Largest distance from zero in [from, to). The end is cut to the size of the data, and an empty
// stretch gives 0. Samples widen to int first because -32768 has no positive counterpart in 16
// bits.
int Peak(const std::vector<int16_t>& pcm, size_t from = 0, size_t to = SIZE_MAX) {
    int peak = 0;
    for (size_t i = from; i < std::min(to, pcm.size()); ++i) peak = std::max(peak, std::abs(int(pcm[i])));
    return peak;
}

// Upward zero crossings per second over a stretch: the pitch of a plain periodic wave.
double MeasuredPitch(const std::vector<int16_t>& pcm, size_t from, size_t to) {
    int crossings = 0;
    // Reads the sample before i, hence the start at from + 1; to must not exceed the size. A
    // sample of exactly 0 after a negative one counts once, as the step from 0 upward no longer
    // starts below zero.
    for (size_t i = from + 1; i < to; ++i) crossings += (pcm[i - 1] < 0 && pcm[i] >= 0) ? 1 : 0;
    // A stretch that holds no whole number of periods can miscount by one crossing, an error of
    // kRate / (to - from) Hz. Short stretches therefore need a wider tolerance.
    return crossings * kRate / double(to - from);
}

TEST(SynthesizerTest, EveryWaveformSoundsAtItsPitchAndReachesThePeak) {
    struct Case {
        Waveform wave;
        double freq;
    };
    const Case cases[] = {
        {Waveform::Sine, 441}, {Waveform::Square, 220.5}, {Waveform::Saw, 882}, {Waveform::Triangle, 110.25}};
    for (const auto& c : cases) {
        auto pcm = Synthesizer::Render(OneVoice(c.wave, c.freq, 1.0));
        EXPECT_NEAR(double(pcm.size()), 1.001 * kRate, 2) << int(c.wave);
        EXPECT_NEAR(MeasuredPitch(pcm, 2000, 20000), c.freq, c.freq * 0.02) << int(c.wave);
        // 0.8 * 32767 is about 26214, whatever the waveform.
        EXPECT_NEAR(Peak(pcm), 0.8 * 32767, 2) << "scaled to the default peak";
    }
}

TEST(SynthesizerTest, RenderingIsDeterministicAndNoiseIsNotSilent) {
    ClipDefinition noise = OneVoice(Waveform::Noise, 22050, 0.3);
    // Two renders in one process must match sample for sample, so no random state may carry over
    // from one call to the next.
    auto a = Synthesizer::Render(noise);
    auto b = Synthesizer::Render(noise);
    EXPECT_EQ(a, b);
    EXPECT_GT(Peak(a), 20000);
    noise.name = "other";
    EXPECT_NE(Synthesizer::Render(noise), a) << "the noise is seeded from the clip's name";
}

TEST(SynthesizerTest, ASlideEndsAtItsTargetPitch) {
    ClipDefinition clip = OneVoice(Waveform::Sine, 880, 1.0);
    clip.layers[0].voice.slide = -12;  // one octave down over the held part
    clip.layers[0].voice.slideTime = 0.5;
    auto pcm = Synthesizer::Render(clip);
    // Twelve semitones down halve 880 Hz to 440. The slide is over at 0.5 s, so measuring from 0.6
    // s hears the settled pitch, and stopping at 0.95 s keeps clear of the release.
    EXPECT_NEAR(MeasuredPitch(pcm, size_t(0.6 * kRate), size_t(0.95 * kRate)), 440, 10);
}

TEST(SynthesizerTest, ALowPassTakesTheEdgeOffNoise) {
    // The mean step between neighbouring samples measures how bright a sound is.
    auto brightness = [](const std::vector<int16_t>& pcm) {
        double sum = 0;
        for (size_t i = 1; i < pcm.size(); ++i) sum += std::abs(double(pcm[i]) - pcm[i - 1]);
        return sum / double(pcm.size());
    };
    ClipDefinition open = OneVoice(Waveform::Noise, 22050, 0.5);
    // The copy keeps the name and with it the noise seed, so the two clips differ in the filter
    // alone.
    ClipDefinition dull = open;
    dull.layers[0].voice.filter = FilterType::LowPass;
    dull.layers[0].voice.cutoff = 400;
    EXPECT_LT(brightness(Synthesizer::Render(dull)), brightness(Synthesizer::Render(open)) / 4);
}

TEST(SynthesizerTest, EnvelopeShapesTheLevelOverTime) {
    ClipDefinition clip = OneVoice(Waveform::Sine, 441, 0.5);
    // The attack ends at 0.1 s, the decay at 0.2 s, the held part at 0.5 s and the release at 0.7
    // s. The windows below are placed by these times.
    VoiceParams& v = clip.layers[0].voice;
    v.attack = 0.1;
    v.decay = 0.1;
    v.sustain = 0.25;
    v.release = 0.2;
    auto pcm = Synthesizer::Render(clip);
    EXPECT_NEAR(double(pcm.size()), 0.7 * kRate, 2);
    auto level = [&](double from, double to) { return Peak(pcm, size_t(from * kRate), size_t(to * kRate)); };
    const int full = level(0.09, 0.11);
    EXPECT_LT(level(0.0, 0.02), full / 4) << "rising during the attack";
    EXPECT_NEAR(level(0.3, 0.45), full * 0.25, full * 0.03) << "held at the sustain level";
    // A straight fall from 0.25 would still stand at 0.0625 of full level at 0.65 s, above the
    // 0.05 allowed here. The release has to drop faster than a line.
    EXPECT_LT(level(0.65, 0.7), full / 20) << "gone by the end of the release";
}

TEST(SynthesizerTest, SoundLengthCoversLayersRepeatsNotesAndEcho) {
    struct Case {
        const char* json;
        double seconds;
    };
    // repeat counts the plays after the first: 3 * 0.2 + 0.1 = 0.7. Three notes have two steps
    // between them: 2 * 0.15 + 0.1 = 0.4. The echo with feedback 0.3 adds four delays: 0.1 + 4 *
    // 0.1 = 0.5.
    const Case cases[] = {
        {R"({"layers": [{"duration": 0.2, "release": 0.1}]})", 0.3},
        {R"({"layers": [{"duration": 0.1, "release": 0, "start": 0.5}]})", 0.6},
        {R"({"layers": [{"duration": 0.1, "release": 0, "repeat": 3, "every": 0.2}]})", 0.7},
        {R"({"layers": [{"duration": 0.1, "release": 0, "notes": ["C4", "D4", "E4"], "step": 0.15}]})", 0.4},
        {R"({"layers": [{"duration": 0.1, "release": 0}], "echo": {"delay": 0.1, "feedback": 0.3}})", 0.5},
    };
    for (const auto& c : cases) {
        ClipDefinition clip = Parse(c.json);
        EXPECT_NEAR(Synthesizer::Length(clip), c.seconds, 1e-9) << c.json;
        EXPECT_NEAR(double(Synthesizer::Render(clip).size()), c.seconds * kRate, 1) << c.json;
    }
}

TEST(SynthesizerTest, AnEchoRepeatsTheSoundAfterItsDelay) {
    ClipDefinition clip = Parse(R"({"layers": [{"freq": 441, "duration": 0.05, "release": 0.01}],
                                    "echo": {"delay": 0.2, "feedback": 0.3, "mix": 0.5}})");
    auto pcm = Synthesizer::Render(clip);
    // The dry sound lasts 0.05 + 0.01 = 0.06 s, so its echo fills 0.2 to 0.26 s. That first echo
    // is scaled by mix alone; feedback acts on the ones after it.
    const int dry = Peak(pcm, 0, size_t(0.06 * kRate));
    EXPECT_LT(Peak(pcm, size_t(0.08 * kRate), size_t(0.19 * kRate)), dry / 100) << "quiet between";
    EXPECT_NEAR(Peak(pcm, size_t(0.2 * kRate), size_t(0.26 * kRate)), dry * 0.5, dry * 0.05) << "first echo";
}

TEST(SynthesizerTest, AMusicLoopLastsItsStepsAndWrapsRingingNotes) {
    // 120 bpm, 4 steps a beat: 0.125 s a step; 8 steps = 1 s. The last note rings past the end.
    ClipDefinition clip = Parse(R"({"tempo": 120, "tracks": [
        {"wave": "sine", "attack": 0.001, "decay": 0, "sustain": 1, "release": 0.3, "gate": 1,
         "patterns": {"a": ". . . . . . . A4"}, "order": "a"},
        {"wave": "triangle", "patterns": {"b": "C3 . . ."}, "order": "b"}]})");
    EXPECT_DOUBLE_EQ(Synthesizer::Length(clip), 1.0);
    auto pcm = Synthesizer::Render(clip);
    // The size is exact: the release of the last note is folded back to the start, not appended,
    // or the loop would gain a gap.
    ASSERT_EQ(pcm.size(), size_t(kRate));
    // The bass has 4 steps and comes round again at 0.5 s. A4 does not begin until 0.875 s, so
    // sound in this window can come from the bass alone.
    EXPECT_GT(Peak(pcm, size_t(0.52 * kRate), size_t(0.6 * kRate)), 1000) << "the shorter track repeats";
    // At the very start both the wrapped tail of A4 and the bass sound: removing the bass track
    // leaves the tail alone, which must still be there.
    clip.tracks.pop_back();
    // A4 starts at step 7, is held until 1.0 s and releases for 0.3 s more, which wraps onto the
    // first 0.3 s. The remaining track has 8 steps, so the loop keeps its length.
    auto tailOnly = Synthesizer::Render(clip);
    EXPECT_GT(Peak(tailOnly, 0, size_t(0.05 * kRate)), 3000);
}

TEST(SynthesizerTest, AllSilenceStaysSilentInsteadOfBeingBlownUp) {
    ClipDefinition clip = OneVoice(Waveform::Sine, 441, 0.1);
    // Every sample is 0, so there is no peak to scale from. The clip must keep its length and stay
    // at zero.
    clip.layers[0].voice.volume = 0;
    auto pcm = Synthesizer::Render(clip);
    EXPECT_FALSE(pcm.empty());
    EXPECT_EQ(Peak(pcm), 0);
}

}  // namespace
