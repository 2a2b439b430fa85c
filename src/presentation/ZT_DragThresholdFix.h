#pragma once
// Scales the interface's drag threshold with the screen's density, so a tap on a dense screen is
// not taken for a drag.

#include "platform/core/Component.h"

class ZT_DragThresholdFix : public Component {
public:
    void Start() override;
    /// The threshold for `dotsPerInch` from the current one (never below it).
    static float Scaled(float threshold, float dotsPerInch);
};
