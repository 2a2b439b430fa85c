#pragma once
// What the game's sound channels played lately.

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/audio/AudioSource.h"
#include "presentation/KV_AudioManager.h"

/// How many of the last plays of its channel were the sound record `name` (-1: no such record).
inline int Plays(std::string_view name) {
    KV_AudioManager* audio = KV_AudioManager::instance;
    const KV_AudioClip* record = audio ? audio->FindAudioClip(name) : nullptr;
    if (!record) return -1;
    int count = 0;
    for (const std::string& played : audio->GetAudioSourceType(*record)->RecentPlays())
        count += int(std::count(record->clips.begin(), record->clips.end(), played));
    return count;
}
