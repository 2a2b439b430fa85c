#pragma once
// The home scene's overlay switcher. Hook: only what theme changes call, as no-ops; the real body
// comes with the scene transitions work.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class KV_UIManager : public Component {
public:
    /// Hook: flashes the whole screen in `color`.
    void ScreenFlash(const Color& color) { (void)color; }
    /// Hook: shows the run's HUD.
    void ShowUIGameplay() {}
};
