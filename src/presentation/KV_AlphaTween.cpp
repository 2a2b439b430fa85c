/*
 * Starts one endless back-and-forth alpha tween on the picture and stops it when the component is
 * destroyed.
 */
#include "presentation/KV_AlphaTween.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Graphic.h"

void KV_AlphaTween::Start() {
    if (!image) image = gameObject().GetComponent<Graphic>();
    if (!image) return;
    Ref<Graphic> target = image;
    Tween::Value(image->color.a, alphaTarget, duration,
                 [target](float a) {
                     if (target) target->color.a = a;
                 })
        .SetEase(easeType)
        .SetLoops(-1, LoopType::Yoyo)
        .SetTarget(gameObject());
}

// The tween has no end of its own; the kill matches the game object set as its target.
void KV_AlphaTween::OnDestroy() { TweenManager::Get().Kill(gameObject()); }
