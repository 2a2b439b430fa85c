/*
 * Passes a clamped position to and from a scroll view, and each LateUpdate sets the handle's
 * anchors from it.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

float Scrollbar::value() const {
    if (const ScrollRect* s = scrollRect.Get()) return Math::Clamp01(s->verticalNormalizedPosition());
    return value_;
}

void Scrollbar::SetValue(float v) {
    value_ = Math::Clamp01(v);
    if (ScrollRect* s = scrollRect.Get()) s->SetVerticalNormalizedPosition(value_);
}

void Scrollbar::LateUpdate() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const float size = scrollRect ? scrollRect->visibleFraction() : 1.0f;
    // With a quarter visible, value 1 spans 0.75 to 1 and value 0 spans 0 to 0.25.
    const float bottom = value() * (1.0f - size);
    handle->anchorMin = {0.0f, bottom};
    handle->anchorMax = {1.0f, bottom + size};
}
