#pragma once
// The value of a scroll view as a number 0..1 (1 = top), the handle screens read and animate
// ("the scrollbar glides from 0 to 1"). With a handle rect, the handle is kept along the bar: its
// anchors span the visible part of the content, top at the top.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class RectTransform;
class ScrollRect;

class Scrollbar : public Component {
public:
    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> handleRect;

    /// The scroll view's position clamped to 0..1; without a scroll view, the last value set.
    float value() const;
    /// Scrolls the view to `v` (clamped to 0..1).
    void SetValue(float v);

    void LateUpdate() override;

private:
    float value_ = 1.0f;
};
