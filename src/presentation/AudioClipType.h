/*
 * Gives sound kinds fixed numbers and a name table through which ToString turns a value into text.
 */
#pragma once
// Kind of a sound record; selects the output channel it plays on.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/EnumNames.h"

enum class AudioClipType : int32_t {
    BGM = 0,
    Ambience = 1,
    Sound = 2,
    UI = 3,
    Player = 4,
    Ducking = 5,
};

// The size is written out, so a new enum value needs both a row here and a larger count.
inline constexpr std::array<EnumName<AudioClipType>, 6> AudioClipTypeNames{{
    {AudioClipType::BGM, "BGM"},
    {AudioClipType::Ambience, "Ambience"},
    {AudioClipType::Sound, "Sound"},
    {AudioClipType::UI, "UI"},
    {AudioClipType::Player, "Player"},
    {AudioClipType::Ducking, "Ducking"},
}};

inline std::string_view ToString(AudioClipType value) { return EnumToString(value, AudioClipTypeNames); }
