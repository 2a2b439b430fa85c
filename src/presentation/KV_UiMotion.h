#pragma once
// Small motions and readings the screens share: a colour that pulses without end, and the number a
// counting label shows right now.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

class Graphic;
class Text;

namespace KV_UiMotion {

/// Sets `graphic` to `from`, then pulses its colour between `from` and `to`, `seconds` each way,
/// until killed (by the handle, by `id` when given, or with the graphic).
Tween ColorPulse(Graphic& graphic, Color from, Color to, float seconds, Ease ease = Ease::Linear,
                 std::string_view id = {});

/// The whole number `text` holds, or nothing when it is not one (empty, a sign or letters).
std::optional<int> WholeNumber(const std::string& text);

/// The number a counter label shows now; 0 when it shows none.
int ShownNumber(const Text& label);

}  // namespace KV_UiMotion
