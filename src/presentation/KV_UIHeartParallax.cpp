/*
 * The scroll position is worked out afresh from the clock each frame instead of being added up,
 * and both strips get the same fraction, so they stay in step. Either picture may be missing.
 */
#include "presentation/KV_UIHeartParallax.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

Vector4 KV_UIHeartParallax::Window(double seconds, float scrollSpeed) {
    return {float(seconds * double(scrollSpeed)), 0.0f, 1.0f, 0.9f};
}

void KV_UIHeartParallax::Update() {
    const Vector4 window = Window(Time::time(), scrollSpeed);
    const float x = window.x - std::floor(window.x);  // the strip repeats every whole texture
    if (heartForeground) Slide(*heartForeground, x);
    if (heartBackground) Slide(*heartBackground, x);
}

void KV_UIHeartParallax::Slide(Image& image, float x) {
    RectTransform* rect = RectTransform::Of(image.gameObject());
    if (!rect) return;
    // With sizeDelta.x 800 the frame is 400: x 0 puts the strip at 200, x 0.5 at 0, and x near 1
    // close to -200, from where it jumps back to 200.
    const float frame = rect->sizeDelta.x * 0.5f;  // the strip is two frames wide
    rect->SetAnchoredPosition({frame * 0.5f - x * frame, rect->anchoredPosition().y});
}
