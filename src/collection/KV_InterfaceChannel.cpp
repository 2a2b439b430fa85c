/*
 * Plays one named sound as the current clip of the audio manager's UISource, so that its pitch,
 * volume and fade can be changed while it sounds. Channel looks the source up afresh on each call,
 * so no pointer is kept between scenes.
 */
#include "collection/KV_InterfaceChannel.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_Cues.h"

namespace KV_InterfaceChannel {

namespace {
AudioSource* Channel() { return KV_AudioManager::instance ? KV_AudioManager::instance->UISource : nullptr; }
}  // namespace

void PlayClip(std::string_view name) {
    AudioSource* channel = Channel();
    const KV_AudioClip* record = channel ? KV_AudioManager::instance->FindAudioClip(name) : nullptr;
    // A missing channel and an unknown name both end here, and the name is then handed to
    // PlaySound instead of becoming the channel's clip.
    if (!record) {
        // Logged once by the manager.
        PlaySound(name);
        return;
    }
    channel->SetClip(AudioSystem::Get().Clip(record->GetClip()));
    channel->SetGain(1.0f);
    channel->Play();
}

bool IsPlaying() {
    AudioSource* channel = Channel();
    return channel && channel->isClipPlaying();
}

void SetPitch(float pitch) {
    if (AudioSource* channel = Channel()) channel->SetPitch(pitch);
}

void SetVolume(float volume) {
    if (AudioSource* channel = Channel()) channel->SetGain(volume);
}

void FadeOut() {
    if (KV_AudioManager::instance) KV_AudioManager::instance->CrossFadeUISource();
}

}  // namespace KV_InterfaceChannel
