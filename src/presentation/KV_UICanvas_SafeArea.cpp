/*
 * Fits a panel's anchors to the canvas's safe area, once in Awake and again in LateUpdate when the
 * area has changed.
 */
#include "presentation/KV_UICanvas_SafeArea.h"

#include "platform/ui/Canvas.h"

namespace {
constexpr float kWidth = 1080.0f, kHeight = 1920.0f;

bool Same(const CanvasRect& a, const CanvasRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

void KV_UICanvas_SafeArea::Awake() {
    lastSafeArea = Canvas::SafeArea();
    ApplySafeArea();
}

void KV_UICanvas_SafeArea::LateUpdate() {
    const CanvasRect safe = Canvas::SafeArea();
    if (Same(safe, lastSafeArea)) return;
    lastSafeArea = safe;
    ApplySafeArea();
}

void KV_UICanvas_SafeArea::ApplySafeArea() {
    // Flipping y swaps the edges: for y 96 and height 1728, the bottom anchor is 1 - 1824 / 1920 =
    // 0.05 and the top one 1 - 96 / 1920 = 0.95.
    if (!SafePanelRect) return;
    // The safe area is y down; anchors are y up.
    SafePanelRect->anchorMin = {lastSafeArea.x / kWidth, 1.0f - (lastSafeArea.y + lastSafeArea.height) / kHeight};
    SafePanelRect->anchorMax = {(lastSafeArea.x + lastSafeArea.width) / kWidth, 1.0f - lastSafeArea.y / kHeight};
}
