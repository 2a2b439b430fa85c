/*
 * Refreshes the RectTransform's parts when a graphic awakes or is destroyed, because Canvas::Walk
 * reads the graphic from there.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

void Graphic::Awake() {
    if (RectTransform* rt = RectTransform::Of(gameObject())) rt->RefreshParts();
}

void Graphic::OnDestroy() {
    if (RectTransform* rt = RectTransform::Of(gameObject())) rt->RefreshParts();
}
