/*
 * Chooses an output, owns the clips and the channels' sources, and drives them all once a frame.
 * The constructor tries OpenAL and falls back to the silent back end, then builds one source per
 * channel on the result. Clips come in through LoadClips or AddClip, and Insert gives each its
 * back-end buffer and stores it by name. Callers get bare pointers to clips, which stay valid
 * until the system is destroyed because no clip is removed before then. In the Tweens phase the
 * mixer's result is passed on to the sources.
 */
#include "platform/audio/AudioSystem.h"

#include <cstdlib>
#include <cstring>

#include "platform/audio/OpenALBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/audio/SynthParser.h"
#include "platform/audio/Synthesizer.h"
#include "platform/core/GameFiles.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace {
constexpr const char* kTag = "<b><color=purple>AUDIO ► </color></b>";

// The null driver outputs nothing, and the silent back end keeps frame-exact state instead.
bool NullDriverAsked() {
    // Only the exact value "null" counts; a list that merely contains it does not.
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    return drivers && std::strcmp(drivers, "null") == 0;
}
}  // namespace

void AudioSystem::SetDeviceAllowed(bool allowed) { deviceAllowed_ = allowed; }

AudioSystem::AudioSystem() {
    // This text is logged when Open is not even tried; a failed Open replaces it with its own
    // reason.
    std::string reason = "no sound output is wanted";
    if (deviceAllowed_ && !NullDriverAsked()) backend_ = OpenALBackend::Open(reason);
    if (backend_) {
        Log(std::string(kTag) + "Playing through " + backend_->description());
    } else {
        backend_ = std::make_unique<SilentAudioBackend>();
        Log(std::string(kTag) + "Silent mixer (" + reason + ")");
    }
    // Created in channel order, because Source() uses the channel's number as the index. Each
    // source keeps a reference to the back end, which must therefore exist by now.
    for (int i = 0; i < kAudioChannelCount; ++i)
        sources_.push_back(std::make_unique<AudioSource>(*backend_, AudioChannel(i)));
}

// The order matters: the sources hold bare clip pointers and go first, then the buffers are
// deleted while the back end still exists. A clip whose buffer is 0 has nothing to delete.
AudioSystem::~AudioSystem() {
    for (auto& s : sources_) s->Stop();
    sources_.clear();
    for (auto& [name, clip] : clips_)
        if (clip->buffer()) backend_->DeleteBuffer(clip->buffer());
    clips_.clear();
}

AudioSource* AudioSystem::FindSource(std::string_view name) {
    auto channel = ChannelFromName(name);
    return channel ? &Source(*channel) : nullptr;
}

std::filesystem::path AudioSystem::DefaultClipFolder() { return GameFiles::Assets() / "audio"; }

int AudioSystem::LoadClips(const std::filesystem::path& folder) {
    SynthParser::Parsed parsed = SynthParser::ParseFolder(folder);
    for (const auto& error : parsed.errors)
        Log(std::string(kTag) + "<color=red>" + error + "</color>", LogLevel::Error);
    int added = 0;
    for (const auto& definition : parsed.clips) {
        // Checked here although AddClip checks too: AddClip would quietly return the existing
        // clip, and it would be counted as added. This also catches a name repeated within the
        // folder, where the first definition wins.
        if (FindClip(definition.name)) {
            Log(std::string(kTag) + "The clip \"" + definition.name + "\" is already loaded; the new one is ignored",
                LogLevel::Warning);
            continue;
        }
        AddClip(definition);
        ++added;
    }
    return added;
}

const AudioClip* AudioSystem::AddClip(const ClipDefinition& definition) {
    if (const AudioClip* existing = FindClip(definition.name)) return existing;
    // A silent output plays lengths, not samples: nothing is synthesised for it, which is most of
    // a headless start. The samples rendered for a device are dropped once the device has its copy.
    std::vector<int16_t> samples;
    if (!backend_->silent()) samples = Synthesizer::Render(definition);
    const size_t count = backend_->silent() ? Synthesizer::SampleCount(definition) : samples.size();
    return Insert(std::make_unique<AudioClip>(definition.name, count, Synthesizer::kSampleRate, definition.loop),
                  samples.data());
}

const AudioClip* AudioSystem::AddClip(const std::string& name, std::vector<int16_t> samples, int sampleRate,
                                      bool loop) {
    if (const AudioClip* existing = FindClip(name)) return existing;
    return Insert(std::make_unique<AudioClip>(name, samples.size(), sampleRate, loop), samples.data());
}

// The name must be free, as both AddClip overloads ensure: emplace keeps an existing entry, so the
// new clip would be destroyed and the returned pointer would dangle. A clip the output refuses is
// still stored, with buffer 0, and can be found by name.
const AudioClip* AudioSystem::Insert(std::unique_ptr<AudioClip> clip, const int16_t* samples) {
    clip->SetBuffer(backend_->CreateBuffer(samples, clip->sampleCount(), clip->sampleRate()));
    if (!clip->buffer())
        Log(std::string(kTag) + "The sound output refused the clip \"" + clip->name() + "\"", LogLevel::Warning);
    const AudioClip* added = clip.get();
    clips_.emplace(clip->name(), std::move(clip));
    return added;
}

const AudioClip* AudioSystem::Clip(std::string_view name) {
    if (const AudioClip* clip = FindClip(name)) return clip;
    // insert reports true only when the name was not yet in the set, which limits the warning to
    // one per name.
    if (reportedUnknown_.insert(std::string(name)).second)
        Log(std::string(kTag) + "<color=red>No clip is named \"" + std::string(name) + "\"; it plays nothing</color>",
            LogLevel::Warning);
    return nullptr;
}

const AudioClip* AudioSystem::FindClip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

std::vector<std::string> AudioSystem::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips_) names.push_back(name);
    return names;
}

bool AudioSystem::TransitionTo(std::string_view snapshot, float seconds) {
    const MixerSnapshot* target = mixer_.Snapshot(snapshot);
    if (!target) {
        Log(std::string(kTag) + "No mixer snapshot is named \"" + std::string(snapshot) + "\"", LogLevel::Warning);
        return false;
    }
    mixer_.TransitionTo(*target, seconds);
    return true;
}

void AudioSystem::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;
    const float real = Time::unscaledDeltaTime();
    const float game = Time::deltaTime();
    // The order lets one frame's changes through in that same frame: the back end advances, the
    // ducking channel is then asked whether it still sounds, the mixer moves on with that answer,
    // and the sources read the resulting gains. One-shots on the ducking channel count as well.
    // The mixer runs on unscaled time, while each source gets both times because a fade may follow
    // either.
    backend_->Advance(real);
    mixer_.SetDucking(Source(AudioChannel::Ducking).isPlaying());
    mixer_.Update(real);
    for (int i = 0; i < kAudioChannelCount; ++i)
        sources_[size_t(i)]->Update(game, real, mixer_.Gain(AudioChannel(i)), mixer_.LowPass(AudioChannel(i)));
}
