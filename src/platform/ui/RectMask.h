#pragma once
// Clips everything below this element to its canvas-aligned bounds, for drawing and for touches
// (a scroll view's viewport keeps its content from spilling over the rest of the screen). The
// element's own graphic is not clipped. Nested masks intersect.

#include "platform/core/Component.h"

class RectMask : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
};
