// Cost of the audio: synthesising the authored sound sets at start-up, and the per-frame work of
// the channels and the mixer while sounds play.
#include <benchmark/benchmark.h>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SynthParser.h"
#include "platform/audio/Synthesizer.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"

namespace {

const SynthParser::Parsed& Authored() {
    static SynthParser::Parsed parsed = SynthParser::ParseFolder(AudioSystem::DefaultClipFolder());
    return parsed;
}

// Everything in assets/audio, rendered from scratch (what start-up pays once).
void BM_SynthesiseAllAuthoredClips(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) {
        seconds = 0;
        for (const auto& clip : Authored().clips) {
            auto pcm = Synthesizer::Render(clip);
            seconds += double(pcm.size()) / Synthesizer::kSampleRate;
            benchmark::DoNotOptimize(pcm.data());
        }
    }
    state.counters["audio_s"] = seconds;
}
BENCHMARK(BM_SynthesiseAllAuthoredClips)->Unit(benchmark::kMillisecond)->Iterations(3);

// The sound effects alone (no music loops).
void BM_SynthesiseSoundEffects(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& clip : Authored().clips)
            if (clip.kind == ClipDefinition::Kind::Sound) benchmark::DoNotOptimize(Synthesizer::Render(clip).data());
}
BENCHMARK(BM_SynthesiseSoundEffects)->Unit(benchmark::kMillisecond);

// One frame of the audio system with music looping and every one-shot voice busy.
void BM_AudioFrameWithBusyChannels(benchmark::State& state) {
    Logger::SetConsole(false);
    AudioSystem::SetDeviceAllowed(false);
    Runtime rt;
    AudioSystem& audio = rt.Module<AudioSystem>();
    const AudioClip* music = audio.AddClip("music", std::vector<int16_t>(22050 * 30, 100), 22050, true);
    const AudioClip* shot = audio.AddClip("shot", std::vector<int16_t>(22050 * 20, 100), 22050);
    audio.Source(AudioChannel::Music).SetClip(music);
    audio.Source(AudioChannel::Music).SetLoop(true);
    audio.Source(AudioChannel::Music).Play();
    for (int c = 0; c < kAudioChannelCount; ++c)
        for (int i = 0; i < AudioSource::kOneShotVoices; ++i) audio.Source(AudioChannel(c)).PlayOneShot(shot);
    audio.TransitionTo("muffled", 1000);
    for (auto _ : state) audio.RunPhase(FramePhase::Tweens);
    AudioSystem::SetDeviceAllowed(true);
}
BENCHMARK(BM_AudioFrameWithBusyChannels)->Unit(benchmark::kMicrosecond);

// A one-shot request on a channel whose voices are all busy (the oldest gives way).
void BM_PlayOneShotOnAFullChannel(benchmark::State& state) {
    Logger::SetConsole(false);
    AudioSystem::SetDeviceAllowed(false);
    Runtime rt;
    AudioSystem& audio = rt.Module<AudioSystem>();
    const AudioClip* shot = audio.AddClip("shot", std::vector<int16_t>(22050 * 20, 100), 22050);
    AudioSource& sound = audio.Source(AudioChannel::Sound);
    for (auto _ : state) sound.PlayOneShot(shot);
    AudioSystem::SetDeviceAllowed(true);
}
BENCHMARK(BM_PlayOneShotOnAFullChannel)->Unit(benchmark::kNanosecond);

}  // namespace
