/*
 * Has the element's RectTransform look up its cached sibling parts again when a mask wakes or
 * goes.
 */
#include "platform/ui/RectMask.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

void RectMask::Awake() {
    if (RectTransform* rt = RectTransform::Of(gameObject())) rt->RefreshParts();
}

void RectMask::OnDestroy() {
    if (RectTransform* rt = RectTransform::Of(gameObject())) rt->RefreshParts();
}
