/*
 * Picks a sound's variant by random index, or a static empty string so the returned reference
 * stays valid.
 */
#include "presentation/KV_AudioClip.h"

#include "platform/time/Random.h"

const std::string& KV_AudioClip::GetClip() const {
    static const std::string none;
    if (clips.empty()) return none;
    return clips[static_cast<size_t>(Random::SoundRange(0, static_cast<int>(clips.size())))];
}
