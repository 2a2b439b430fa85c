/*
 * Works out how loud and how muffled each channel is from a fade between two snapshots and a
 * separate duck level. TransitionTo sets up a fade, Update moves both on by real time, and Gain
 * combines them for one channel.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>

MixerSnapshot MixerSnapshot::Default() { return MixerSnapshot{"default", {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}}; }

MixerSnapshot MixerSnapshot::Muffled() {
    //                 music  sound  ui    player ducking
    return MixerSnapshot{"muffled", {0.55f, 0.7f, 1.0f, 0.7f, 1.0f}, {0.12f, 0.45f, 1.0f, 0.45f, 1.0f}};
}

AudioMixer::AudioMixer() {
    snapshots_ = {MixerSnapshot::Default(), MixerSnapshot::Muffled()};
    // Relies on the default snapshot being first in the list.
    from_ = target_ = current_ = snapshots_[0];
}

const MixerSnapshot* AudioMixer::Snapshot(std::string_view name) const {
    for (const auto& s : snapshots_)
        if (s.name == name) return &s;
    return nullptr;
}

void AudioMixer::AddSnapshot(MixerSnapshot snapshot) {
    for (auto& s : snapshots_)
        if (s.name == snapshot.name) {
            s = std::move(snapshot);
            return;
        }
    snapshots_.push_back(std::move(snapshot));
}

void AudioMixer::TransitionTo(const MixerSnapshot& target, float seconds) {
    // Starting from the present mix lets a new fade interrupt a running one without a jump.
    from_ = current_;
    target_ = target;
    elapsed_ = 0;
    duration_ = std::max(0.0f, seconds);
    // Update blends only while time remains, so an instant change must be applied here.
    if (duration_ == 0) current_ = target_;
    current_.name = target_.name;
}

float AudioMixer::transitionProgress() const { return duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f; }

void AudioMixer::Update(float realSeconds) {
    if (elapsed_ < duration_) {
        elapsed_ = std::min(duration_, elapsed_ + realSeconds);
        // One second into a two-second fade, w is 0.5, and music going from 1 to 0.55 stands at
        // 0.775.
        float w = elapsed_ / duration_;
        for (int i = 0; i < kAudioChannelCount; ++i) {
            current_.gain[i] = from_.gain[i] + (target_.gain[i] - from_.gain[i]) * w;
            current_.lowPass[i] = from_.lowPass[i] + (target_.lowPass[i] - from_.lowPass[i]) * w;
        }
    }
    // The full distance ducking covers, so kDuckAttack and kDuckRelease are the seconds for a
    // whole move; turning back halfway takes half as long.
    const float range = 1 - kDuckGain;
    if (ducking_)
        duck_ = std::max(kDuckGain, duck_ - range * realSeconds / kDuckAttack);
    else
        duck_ = std::min(1.0f, duck_ + range * realSeconds / kDuckRelease);
}

float AudioMixer::Gain(AudioChannel channel) const {
    if (muted_) return 0.0f;
    float g = current_.gain[size_t(channel)];
    // The ducking channel itself is never lowered by the duck level.
    return channel == AudioChannel::Ducking ? g : g * duck_;
}
