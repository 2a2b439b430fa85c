/*
 * Forwards named cues to the audio, vibration and effect managers. A cue whose manager has no
 * instance is dropped, so callers need no null checks of their own.
 */
#include "presentation/KV_Cues.h"

#include "presentation/KV_AudioManager.h"
#include "presentation/KV_VFXManager.h"
#include "presentation/KV_VibrationManager.h"

void PlaySound(std::string_view name) {
    if (KV_AudioManager::instance) KV_AudioManager::instance->PlayAudioClip(name);
}

void PlayHaptic(std::string_view name) {
    if (KV_VibrationManager::instance) KV_VibrationManager::instance->HapticFeedback(name);
}

void EmitEffect(std::string_view name, const Vector3& at) {
    if (KV_VFXManager::instance && !name.empty()) KV_VFXManager::instance->EmitFromPosition(name, at);
}
