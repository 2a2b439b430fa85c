#pragma once

#include <string_view>

#include "platform/core/Math.h"

// The sound, haptic and effect cues of the game's screens and objects. Each reaches its manager
// when the scene has one: screens built alone and tests run without some of them.
void PlaySound(std::string_view name);
void PlayHaptic(std::string_view name);
/// Emits the named effect at a world position; an empty name is no effect.
void EmitEffect(std::string_view name, const Vector3& at);
