#pragma once
// The five long-lived output channels every sound plays on.

#include <array>
#include <optional>
#include <string_view>

enum class AudioChannel { Music, Sound, UI, Player, Ducking };

inline constexpr int kAudioChannelCount = 5;

/// The channel's name: "music", "sound", "ui", "player", "ducking".
inline constexpr std::string_view ChannelName(AudioChannel c) {
    constexpr std::array<std::string_view, kAudioChannelCount> names{"music", "sound", "ui", "player", "ducking"};
    return names[size_t(c)];
}

inline std::optional<AudioChannel> ChannelFromName(std::string_view name) {
    for (int i = 0; i < kAudioChannelCount; ++i)
        if (ChannelName(AudioChannel(i)) == name) return AudioChannel(i);
    return std::nullopt;
}
