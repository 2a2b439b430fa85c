#pragma once
// The game's one audio manager: plays sound records by name or directly on their type's channel,
// cross-fades the music, blends the mix between the default and the muffled snapshot (on its own
// for the scenes listed in SceneLoadedHandler, on request for pause and the rest), switches music
// and sound on and off from the player's preferences, and lets slow motion lower the pitch.
// The channels, clips and mixer are the engine's AudioSystem; this class holds the game's rules.

#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Event.h"
#include "platform/core/Singleton.h"
#include "presentation/KV_AudioClip.h"

class AudioSystem;
class Scene;

class KV_AudioManager : public Singleton<KV_AudioManager> {
public:
    static constexpr float kSnapshotSeconds = 0.35f;       ///< every snapshot blend
    static constexpr float kCrossFadeSeconds = 1.0f;       ///< each half of a music cross-fade
    static constexpr float kUIFadeSeconds = 0.5f;          ///< each half of the interface channel's fade
    static constexpr float kFirstWorldMusicStart = 26.0f;  ///< where the first world's own music starts

    // The five output channels (owned by the AudioSystem, which outlives every scene).
    AudioSource* BGMSource = nullptr;
    AudioSource* soundSource = nullptr;
    AudioSource* UISource = nullptr;
    AudioSource* playerSource = nullptr;
    AudioSource* duckingSource = nullptr;
    /// Every sound record; names are looked up here (the loaded content's records, unless set).
    std::vector<KV_AudioClip> audioClips;
    AudioMixer* audioMixer = nullptr;
    const MixerSnapshot* defaultSnapshot = nullptr;
    const MixerSnapshot* muffedSnapshot = nullptr;

    /// The current world's id and music; the game mode answers these once it exists.
    std::function<int()> currentWorldId;
    std::function<const KV_AudioClip*()> currentWorldMusic;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Plays one variant of the first record named `name` once on its channel, over whatever the
    /// channel plays. An unknown name is logged once and plays nothing.
    void PlayAudioClip(std::string_view name);
    void PlayAudioClip(const KV_AudioClip& record);
    /// Fades the record's channel out over 1 s, switches it to a fresh variant and fades it in
    /// over 1 s. Asking for the variant already on the channel only cancels a cross-fade in progress.
    void CrossFadeClip(const KV_AudioClip* record);
    /// Fades the interface channel to silence over 0.5 s, clears its clip and fades it back up.
    void CrossFadeUISource();
    void TransitionToDefaultSnapshot();
    void TransitionToMuffedSnapshot();
    /// Music on exactly when "MusicEnabled" (default 1) is non-zero, the other four channels
    /// exactly when "SoundEnabled" (default 1) is.
    void UpdateVolumes();
    /// The channel a record plays on (by its type).
    AudioSource* GetAudioSourceType(const KV_AudioClip& record) const;
    /// The first record named `name`, or null.
    const KV_AudioClip* FindAudioClip(std::string_view name) const;
    /// Playback speed of the music and sound channels; the game mode passes its time scale.
    void SetPitch(float pitch);
    /// Names of the records played last (oldest first, at most kRecentCount), for the driver.
    static constexpr size_t kRecentCount = 16;
    std::vector<std::string> RecentlyPlayed() const;

private:
    /// `record` is the content's or this manager's own, which outlive the fade (copying it would
    /// allocate its names on every change of music).
    Routine CrossFadeRoutine(AudioSource* channel, const KV_AudioClip* record);
    Routine UIFadeRoutine();
    void CancelCrossFade(AudioSource* channel);
    void SceneLoadedHandler(Scene& scene);
    void ReportMissing(const std::string& what);

    AudioSystem* system_ = nullptr;
    RoutineId crossFade_ = 0;
    RoutineId uiFade_ = 0;
    Event<Scene&>::Token sceneLoadedToken_ = 0;
    std::set<std::string, std::less<>> reported_;
    // A ring of the last record names played (assigned in place, so it settles without allocating).
    std::array<std::string, kRecentCount> recent_{};
    size_t recentNext_ = 0;
};
