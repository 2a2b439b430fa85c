/*
 * The pulse runs as an endless yoyo tween aimed at its graphic, and the label reading is a strict
 * parse with 0 as its fallback.
 */
#include "presentation/KV_UiMotion.h"

#include <charconv>

#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace KV_UiMotion {

Tween ColorPulse(Graphic& graphic, Color from, Color to, float seconds, Ease ease, std::string_view id) {
    // The Ref lets a step that comes after the graphic is gone do nothing.
    Ref<Graphic> g = &graphic;
    graphic.color = from;
    Tween pulse = Tween::Value(from, to, seconds,
                               [g](Color c) {
                                   if (g) g->color = c;
                               })
                      .SetEase(ease)
                      .SetLoops(-1, LoopType::Yoyo)
                      .SetTarget(graphic);
    if (!id.empty()) pulse.SetId(id);
    return pulse;
}

std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12" gives 12 and "-5" gives -5, but "12a", "+5", " 7" and a
    // number too big for int give nothing.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

int ShownNumber(const Text& label) { return WholeNumber(label.text).value_or(0); }

}  // namespace KV_UiMotion
