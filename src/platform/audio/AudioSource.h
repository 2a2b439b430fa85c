#pragma once
// One output channel: a current clip played with Play / Stop (music, a looping sting), and a
// small pool of extra voices for overlapping one-shots. Its gain, pitch, loop flag and enabled
// flag apply to everything it plays; the mixer's gain and low-pass for the channel come on top.
// A disabled channel stays silent but keeps playing state and accepts every request.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioChannel.h"

class AudioClip;

class AudioSource {
public:
    static constexpr int kOneShotVoices = 8;  ///< one-shots sounding at once; a ninth ends the oldest
    static constexpr int kRecentPlays = 16;   ///< plays remembered for read-back

    AudioSource(AudioBackend& backend, AudioChannel channel);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    AudioChannel channel() const { return channel_; }
    std::string_view name() const { return ChannelName(channel_); }

    /// The channel's own level, 0..1 (what fades move). Setting it ends a running fade.
    float gain() const { return gain_; }
    void SetGain(float gain);
    /// Playback speed of everything on the channel (1 = normal, 0.5 = an octave lower and slower).
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    /// Whether the current clip starts again when it ends.
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    /// A disabled channel is silent; its clip keeps its position and one-shots are still accepted.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// The current clip; changing it stops the old one.
    const AudioClip* clip() const { return clip_; }
    void SetClip(const AudioClip* clip);
    /// Plays the current clip from time() (from the start after a Stop). Nothing without a clip.
    void Play();
    /// Stops the current clip and every one-shot.
    void Stop();
    /// The current clip or any one-shot is sounding.
    bool isPlaying() const { return isClipPlaying() || playingOneShots() > 0; }
    bool isClipPlaying() const;
    /// Position in the current clip, seconds. Setting it past the end wraps for a looping channel.
    float time() const;
    void SetTime(float seconds);

    /// Plays `clip` once over whatever the channel plays; `volumeScale` multiplies the gain.
    /// A null clip (an unknown name) plays nothing.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1);
    int playingOneShots() const;

    /// Moves the gain to `target` over `seconds` (real time by default, else game time).
    void FadeGain(float target, float seconds, bool realTime = true);
    /// Jumps a running fade to its end.
    void CompleteFade();
    bool isFading() const { return fadeDuration_ > 0; }

    /// Plays accepted so far (Play and PlayOneShot), the last one, and the names of the recent ones
    /// (oldest first).
    int playCount() const { return playCount_; }
    const AudioClip* lastPlayed() const;
    std::vector<std::string> RecentPlays() const;

    /// What reaches the output: gain × enabled × the mixer's gain for the channel.
    float outputGain() const { return enabled_ ? gain_ * mixGain_ : 0.0f; }
    float outputLowPass() const { return mixLowPass_; }

    /// Once a frame, from the AudioSystem: moves the fade on and applies the mix.
    void Update(float gameSeconds, float realSeconds, float mixGain, float mixLowPass);

private:
    struct OneShot {
        AudioBackend::Voice voice = -1;
        uint64_t started = 0;  // order of starting, to find the oldest
        float volumeScale = 1;
    };

    void Apply(bool force = false);
    void Remember(const AudioClip* clip);

    AudioBackend& backend_;
    AudioChannel channel_;
    AudioBackend::Voice main_ = -1;
    std::array<OneShot, kOneShotVoices> oneShots_;
    uint64_t starts_ = 0;

    const AudioClip* clip_ = nullptr;
    float gain_ = 1, pitch_ = 1;
    bool loop_ = false, enabled_ = true;
    float pendingTime_ = 0;  // where Play starts when the clip is not playing

    float fadeFrom_ = 0, fadeTo_ = 0, fadeElapsed_ = 0, fadeDuration_ = 0;
    bool fadeRealTime_ = true;

    float mixGain_ = 1, mixLowPass_ = 1;
    float appliedGain_ = -1, appliedPitch_ = -1, appliedLowPass_ = -1;  // last values sent to the voices

    int playCount_ = 0;
    std::array<const AudioClip*, kRecentPlays> recent_{};
};
