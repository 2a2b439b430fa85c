#pragma once
// The game's sound: five named channels (music, sound, ui, player, ducking), the clips synthesised
// from the definitions in assets/audio, and the mixer with its snapshots. Reached as
// AudioSystem::Get().
//
// It opens the default OpenAL device; when none opens (headless runs and tests, where
// ALSOFT_DRIVERS=null, or a machine without sound) it runs on the silent back end, which keeps the
// whole state (clips, gains, pitches, loops, positions, what was played) so it can be read back.
// Fades, the snapshot blend and the ducking move on in the Tweens phase of every frame.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SynthParams.h"
#include "platform/core/Runtime.h"

class AudioSystem : public RuntimeModule {
public:
    /// The current Runtime's AudioSystem (made on first use).
    static AudioSystem& Get() { return Runtime::Current().Module<AudioSystem>(); }

    AudioSystem();
    ~AudioSystem() override;

    /// Process-wide: false makes every AudioSystem created afterwards use the silent back end.
    static void SetDeviceAllowed(bool allowed);

    bool silent() const { return backend_->silent(); }
    const char* outputDescription() const { return backend_->description(); }
    /// Whether the muffled snapshot's low-pass is heard (EFX present), not only its gain.
    bool hasLowPass() const { return backend_->hasLowPass(); }
    AudioBackend& backend() { return *backend_; }

    AudioSource& Source(AudioChannel channel) { return *sources_[size_t(channel)]; }
    /// A channel by its name ("music", "sound", "ui", "player", "ducking"); null when unknown.
    AudioSource* FindSource(std::string_view name);

    // ---- clips --------------------------------------------------------------------------------
    /// assets/audio of the source tree, or next to the program.
    static std::filesystem::path DefaultClipFolder();
    /// Synthesises every definition of the folder's *.json files for the output (a silent output
    /// needs only their lengths). Returns how many clips were added; problems are logged and the
    /// broken definitions left out.
    int LoadClips(const std::filesystem::path& folder);
    /// Synthesises one definition (for a device). A name already present keeps its first clip.
    const AudioClip* AddClip(const ClipDefinition& definition);
    /// Adds ready samples under `name`.
    const AudioClip* AddClip(const std::string& name, std::vector<int16_t> samples, int sampleRate, bool loop = false);
    /// The clip named `name`. An unknown name is logged the first time and gives null, which
    /// every play request accepts and ignores.
    const AudioClip* Clip(std::string_view name);
    /// The same without logging.
    const AudioClip* FindClip(std::string_view name) const;
    size_t clipCount() const { return clips_.size(); }
    std::vector<std::string> ClipNames() const;

    // ---- mix ----------------------------------------------------------------------------------
    AudioMixer& mixer() { return mixer_; }
    /// Blends to the named snapshot ("default", "muffled") over real seconds; false (logged) when
    /// no snapshot has that name.
    bool TransitionTo(std::string_view snapshot, float seconds);

    void RunPhase(FramePhase phase) override;

private:
    /// Hands `samples` (sampleCount of the clip; null for a silent output) to the back end.
    const AudioClip* Insert(std::unique_ptr<AudioClip> clip, const int16_t* samples);

    static inline bool deviceAllowed_ = true;

    std::unique_ptr<AudioBackend> backend_;  // first member: destroyed last
    std::vector<std::unique_ptr<AudioSource>> sources_;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
    std::set<std::string, std::less<>> reportedUnknown_;
    AudioMixer mixer_;
};
