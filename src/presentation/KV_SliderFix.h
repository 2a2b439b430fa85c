#pragma once
// Takes a slider's drag start and end for itself, so a drag on the slider does not also scroll the
// view it lies in.

#include "platform/core/Component.h"

class KV_SliderFix : public Component {
public:
    void OnBeginDrag() {}
    void OnEndDrag() {}
};
