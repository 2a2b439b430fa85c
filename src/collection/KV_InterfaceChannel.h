#pragma once
// The hatching and reveal scenes hold a shimmer on the audio manager's interface channel as its
// current clip (not as a one-shot), bend its pitch as the shell breaks, and fade it away on leaving.
// Each call does nothing when there is no audio manager.

#include <string_view>

namespace KV_InterfaceChannel {
/// Makes the first variant drawn of the sound record `name` the channel's current clip and plays
/// it at volume 1.
void PlayClip(std::string_view name);
/// Whether the channel's current clip is sounding.
bool IsPlaying();
void SetPitch(float pitch);
void SetVolume(float volume);
/// Fades the channel to silence over 0.5 s, drops its clip and brings the volume back to 1.
void FadeOut();
}  // namespace KV_InterfaceChannel
