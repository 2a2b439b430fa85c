#include "collection/KV_StandAnchor.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

void KV_StandAnchor::Place() {
    RectTransform* rt = RectTransform::Of(gameObject());
    if (!rt || !target) return;
    const Vector3 world = target->transform.position() + worldOffset;
    const Vector2 canvas = WorldToCanvas(Camera::CurrentView(), {world.x, world.y});
    // Anchored at the canvas's top-left corner, so the anchored position is the canvas point (y up).
    rt->SetAnchor({0.0f, 1.0f});
    rt->SetAnchoredPosition({canvas.x, -canvas.y});
}
