#pragma once
// The mix the five channels feed: a gain and a low-pass per channel, blended between snapshots
// over real time, and the ducking rule (while the ducking channel plays, the other channels are
// lowered, and come back smoothly when it stops).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioChannel.h"

/// One state of the mix.
struct MixerSnapshot {
    std::string name;
    std::array<float, kAudioChannelCount> gain{1, 1, 1, 1, 1};
    /// High-frequency gain of each channel's low-pass; 1 = open. Without EFX only `gain` is heard.
    std::array<float, kAudioChannelCount> lowPass{1, 1, 1, 1, 1};

    /// Everything at full level and open.
    static MixerSnapshot Default();
    /// Menus and pause: the music dull and lower, the game sounds softer, the interface clear.
    static MixerSnapshot Muffled();
};

class AudioMixer {
public:
    static constexpr float kDuckGain = 0.45f;    ///< level of the other channels while ducked
    static constexpr float kDuckAttack = 0.08f;  ///< seconds to duck
    static constexpr float kDuckRelease = 0.4f;  ///< seconds to come back

    AudioMixer();

    /// The snapshots by name ("default", "muffled" and any added); null when unknown.
    const MixerSnapshot* Snapshot(std::string_view name) const;
    /// Adds a snapshot, or replaces the one with the same name.
    void AddSnapshot(MixerSnapshot snapshot);

    /// Blends from the mix as it is now to `target` over `seconds` of real time (0 = at once).
    void TransitionTo(const MixerSnapshot& target, float seconds);
    /// The snapshot last transitioned to.
    const std::string& targetName() const { return target_.name; }
    /// 0 at the start of the last transition, 1 once it is complete.
    float transitionProgress() const;

    /// Whether the ducking channel is sounding; the others follow smoothly.
    void SetDucking(bool ducking) { ducking_ = ducking; }
    /// Silences every channel at once while something plays its own sound over the game (a
    /// full-screen video), and gives the mix back as it was; snapshots and ducking go on beneath.
    void SetMuted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }

    /// Moves the blend and the ducking on by `realSeconds`.
    void Update(float realSeconds);

    /// The blended gain of a channel, ducking and muting included.
    float Gain(AudioChannel channel) const;
    /// The blended low-pass of a channel.
    float LowPass(AudioChannel channel) const { return current_.lowPass[size_t(channel)]; }
    /// 1 when not ducked, down to kDuckGain while ducked.
    float duckLevel() const { return duck_; }

private:
    std::vector<MixerSnapshot> snapshots_;
    MixerSnapshot from_, target_, current_;
    float elapsed_ = 0, duration_ = 0;
    bool ducking_ = false;
    bool muted_ = false;
    float duck_ = 1;
};
