/*
 * Scrolls a UI element sideways in a loop. The wrap is tested before the move: with the defaults,
 * an x of -500 or less restarts from 500.
 */
#include "presentation/KV_AutoMoveX.h"

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

void KV_AutoMoveX::LateUpdate() {
    RectTransform* rect = RectTransform::Of(gameObject());
    if (!rect) return;
    Vector2 at = rect->anchoredPosition();
    if (at.x <= resetLimit) at.x = -resetLimit;
    at.x += speed * Time::deltaTime();
    rect->SetAnchoredPosition(at);
}
