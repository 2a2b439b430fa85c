#pragma once
// The engine's colours (0..1 floats) as SDL's 8-bit ones, clamped and rounded.

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/core/Math.h"

inline Uint8 ToSdlChannel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

inline SDL_Color ToSdl(const Color& c) {
    return {ToSdlChannel(c.r), ToSdlChannel(c.g), ToSdlChannel(c.b), ToSdlChannel(c.a)};
}

/// `c` with its alpha replaced by `alpha`.
inline SDL_Color ToSdl(const Color& c, float alpha) {
    return {ToSdlChannel(c.r), ToSdlChannel(c.g), ToSdlChannel(c.b), ToSdlChannel(alpha)};
}
