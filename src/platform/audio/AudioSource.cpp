/*
 * Turns what is asked of one channel into calls on the back end's voices: a main voice for the
 * current clip and a fixed pool for one-shots. The gain, pitch and enabled setters store a value
 * and call Apply, which sends the voices only what differs from the last values sent. Play and
 * PlayOneShot start voices and record the clip through Remember. Update moves a running fade on,
 * takes in the mixer's gain and low-pass and applies them, so a change in the mix reaches the
 * voices at the next Update.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

AudioSource::AudioSource(AudioBackend& backend, AudioChannel channel) : backend_(backend), channel_(channel) {
    main_ = backend_.CreateVoice();
    for (auto& o : oneShots_) o.voice = backend_.CreateVoice();
    Apply(true);
}

void AudioSource::SetGain(float gain) {
    fadeDuration_ = 0;
    gain_ = std::clamp(gain, 0.0f, 1.0f);
    Apply();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::max(0.0f, pitch);
    Apply();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    backend_.SetLooping(main_, loop);
}

void AudioSource::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Apply();
}

// Setting the clip that is already current returns early, so its playback goes on undisturbed.
// Another clip drops the pending position, which belonged to the old one.
void AudioSource::SetClip(const AudioClip* clip) {
    if (clip == clip_) return;
    clip_ = clip;
    pendingTime_ = 0;
    backend_.SetBuffer(main_, clip ? clip->buffer() : 0);
}

void AudioSource::Play() {
    if (!clip_) return;
    // The pending position is used up here, so calling Play on a clip that is already playing
    // restarts it from 0.
    float start = pendingTime_;
    pendingTime_ = 0;
    backend_.Stop(main_);
    backend_.SetLooping(main_, loop_);
    backend_.Play(main_);
    if (start > 0) backend_.SetOffset(main_, start);
    Remember(clip_);
}

void AudioSource::Stop() {
    backend_.Stop(main_);
    for (auto& o : oneShots_) backend_.Stop(o.voice);
    pendingTime_ = 0;
}

bool AudioSource::isClipPlaying() const { return clip_ && backend_.IsPlaying(main_); }

float AudioSource::time() const { return isClipPlaying() ? backend_.Offset(main_) : pendingTime_; }

// On a 3 s clip, 7.5 s becomes 1.5 when looping and 3 otherwise; a negative value, or having no
// clip, gives 0.
void AudioSource::SetTime(float seconds) {
    float length = clip_ ? clip_->length() : 0.0f;
    seconds = std::max(0.0f, seconds);
    if (length <= 0)
        seconds = 0;
    else if (seconds >= length)
        seconds = loop_ ? std::fmod(seconds, length) : length;
    if (isClipPlaying())
        backend_.SetOffset(main_, seconds);
    else
        pendingTime_ = seconds;
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip) return;
    OneShot* chosen = nullptr;
    for (auto& o : oneShots_)
        if (!backend_.IsPlaying(o.voice)) {
            chosen = &o;
            break;
        }
    if (!chosen)  // every voice busy: the oldest one gives way
        chosen = &*std::min_element(oneShots_.begin(), oneShots_.end(),
                                    [](const OneShot& a, const OneShot& b) { return a.started < b.started; });
    // The counter only grows, so the smallest `started` marks the oldest voice: with 1 to 8 all
    // sounding, the next request takes the voice marked 1 and marks it 9.
    chosen->started = ++starts_;
    chosen->volumeScale = std::max(0.0f, volumeScale);
    backend_.SetBuffer(chosen->voice, clip->buffer());
    backend_.SetLooping(chosen->voice, false);
    // Sent directly, because Apply skips a channel gain that has not changed and would miss the
    // new scale. An output gain of 0.5 with a scale of 0.6 gives 0.3.
    backend_.SetGain(chosen->voice, outputGain() * chosen->volumeScale);
    backend_.SetPitch(chosen->voice, pitch_);
    backend_.SetLowPass(chosen->voice, mixLowPass_);
    backend_.Play(chosen->voice);
    Remember(clip);
}

int AudioSource::playingOneShots() const {
    int n = 0;
    for (const auto& o : oneShots_) n += backend_.IsPlaying(o.voice) ? 1 : 0;
    return n;
}

void AudioSource::FadeGain(float target, float seconds, bool realTime) {
    target = std::clamp(target, 0.0f, 1.0f);
    if (seconds <= 0) {
        SetGain(target);
        return;
    }
    // Starting from the gain as it stands lets a new fade take over from a running one without a
    // jump.
    fadeFrom_ = gain_;
    fadeTo_ = target;
    fadeElapsed_ = 0;
    fadeDuration_ = seconds;
    fadeRealTime_ = realTime;
}

void AudioSource::CompleteFade() {
    if (fadeDuration_ > 0) SetGain(fadeTo_);
}

const AudioClip* AudioSource::lastPlayed() const {
    return playCount_ > 0 ? recent_[size_t((playCount_ - 1) % kRecentPlays)] : nullptr;
}

std::vector<std::string> AudioSource::RecentPlays() const {
    std::vector<std::string> names;
    int first = std::max(0, playCount_ - kRecentPlays);
    // The ring wraps after 16 plays: after 20, i runs from 4 to 19, reading slots 4 to 15 and then
    // 0 to 3. It holds bare pointers, so the clips must still exist.
    for (int i = first; i < playCount_; ++i) names.push_back(recent_[size_t(i % kRecentPlays)]->name());
    return names;
}

void AudioSource::Remember(const AudioClip* clip) {
    recent_[size_t(playCount_ % kRecentPlays)] = clip;
    ++playCount_;
}

void AudioSource::Update(float gameSeconds, float realSeconds, float mixGain, float mixLowPass) {
    if (fadeDuration_ > 0) {
        fadeElapsed_ += fadeRealTime_ ? realSeconds : gameSeconds;
        if (fadeElapsed_ >= fadeDuration_) {
            gain_ = fadeTo_;
            fadeDuration_ = 0;
        } else {
            // From 1 to 0.2 over 2 s, 0.5 s in: 1 + (0.2 - 1) * 0.25 = 0.8.
            gain_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * (fadeElapsed_ / fadeDuration_);
        }
    }
    mixGain_ = mixGain;
    mixLowPass_ = mixLowPass;
    Apply();
}

void AudioSource::Apply(bool force) {
    const float out = outputGain();
    if (force || out != appliedGain_) {
        backend_.SetGain(main_, out);
        for (const auto& o : oneShots_) backend_.SetGain(o.voice, out * o.volumeScale);
        appliedGain_ = out;
    }
    if (force || pitch_ != appliedPitch_) {
        backend_.SetPitch(main_, pitch_);
        for (const auto& o : oneShots_) backend_.SetPitch(o.voice, pitch_);
        appliedPitch_ = pitch_;
    }
    if (force || mixLowPass_ != appliedLowPass_) {
        backend_.SetLowPass(main_, mixLowPass_);
        for (const auto& o : oneShots_) backend_.SetLowPass(o.voice, mixLowPass_);
        appliedLowPass_ = mixLowPass_;
    }
}
