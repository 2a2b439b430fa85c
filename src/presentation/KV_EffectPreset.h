#pragma once
// Turns an effect record of the content (a motion recipe, a picture, a count, a duration, a reach
// and two colours) into the emitter definition the pooled emitters are made with. The recipes:
//   burst   - a puff thrown evenly all round that slows and fades
//   debris  - pieces thrown up and out that tumble and fall
//   nova    - a fast ring that sweeps out to the whole reach
//   sparkle - slow turning glints that shrink away
//   splash  - drops or bubbles that rise from the point and drift
// An unknown recipe plays as a burst (the content check names it).

#include <array>
#include <string_view>

#include "platform/particles/ParticleSystemDef.h"

class KV_ParticleEffect;

namespace KV_EffectPreset {

inline constexpr std::array<std::string_view, 5> kRecipes{"burst", "debris", "nova", "sparkle", "splash"};

/// The emitter for `effect`: one-shot unless the record loops, `count` particles in one burst at
/// the start, room for exactly that many.
ParticleSystemDef Define(const KV_ParticleEffect& effect);
/// Particles per burst at an effect density (0..1 of the record's count, never below one).
int CountAt(int fullCount, float density);

}  // namespace KV_EffectPreset
