#pragma once
// What a new tween animates: filled by the Tween factories and TransformTween, owned by the
// TweenManager's pool afterwards. Every value travels packed in a Vector4 (a float in x, a
// Vector2 in xy, a quaternion as x, y, z, w) so that one slot layout serves every kind.

#include "platform/core/Math.h"
#include "platform/core/InlineFunction.h"

struct TweenDef {
    enum class Kind {
        Lerp,     // straight interpolation of up to four components
        Slerp,    // rotation along the shortest arc between two quaternions
        Shake,    // random swings around the start value (ShakeMotion)
        Punch,    // decaying swings towards a punch offset and back (PunchMotion)
        Counter,  // an integer counted between two values
    };

    Kind kind = Kind::Lerp;
    /// Reads the start value when the tween starts (unless `hasFrom`).
    /// Room for a whole TweenFunction, which the typed factories wrap to pack its values.
    InlineFunction<Vector4(), 64> get;
    InlineFunction<void(const Vector4&), 64> set;
    /// The counter's setter (Kind::Counter only).
    InlineFunction<void(int), 64> setInt;
    Vector4 from{0.0f};
    /// End value; for a shake its per-axis strength, for a punch its offset.
    Vector4 to{0.0f};
    bool hasFrom = false;
    float duration = 0.0f;
    /// Shake/punch offsets are Euler degrees turned onto the start rotation instead of added.
    bool rotation = false;
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;
    float elasticity = 1.0f;
};
