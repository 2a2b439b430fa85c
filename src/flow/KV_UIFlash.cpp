/*
 * Flash sets the image to the full colour and lets one tween fade it.
 */
#include "flow/KV_UIFlash.h"

#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"

void KV_UIFlash::Flash(Color color) {
    if (!image) return;
    Ref<Image> img = image;
    // A flash during a flash starts over instead of fading twice.
    TweenManager::Get().Kill(*img);
    img->color = Color(color.r, color.g, color.b, 1.0f);
    // InQuad lingers: halfway through, alpha is still 0.75.
    Tween::Value(1.0f, 0.0f, duration,
                 [img](float a) {
                     if (img) img->color.a = a;
                 })
        .SetEase(Ease::InQuad)
        .SetTarget(*img);
}
