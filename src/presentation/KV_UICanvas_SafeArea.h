#pragma once
// Fits a panel to the part of the screen safe from notches: its anchors become the safe area's
// share of the screen, refitted whenever the safe area changes. On the desktop the safe area is
// the letterboxed canvas, so the panel fills it.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

class KV_UICanvas_SafeArea : public Component {
public:
    Ref<RectTransform> SafePanelRect;
    CanvasRect lastSafeArea{};

    void Awake() override;
    void LateUpdate() override;
    void ApplySafeArea();
};
