#include "collection/KV_EggItemDrag.h"

#include "collection/KV_NestManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

void KV_EggItemDrag::Start() {
    if (!myCanvas) myCanvas = gameObject().GetComponentInParent<Canvas>();
    if (!nestManager) nestManager = FindObjectOfType<KV_NestManager>();
}

void KV_EggItemDrag::Show() {
    Transform& t = transform();
    // A shrink still running from the last drop ends first: its end puts the icon away, which
    // after the icon is shown again would leave this drag without anything to end it.
    TweenManager::Get().Complete(t);
    gameObject().SetActive(true);
    dragging_ = true;
    onSocket = false;
    Reposition();
    TransformTween::Scale(t, size, 1.5f).From(Vector3(0.0f)).SetEase(Ease::OutElastic).SetTarget(t);
}

void KV_EggItemDrag::Hide() {
    Transform& t = transform();
    dragging_ = false;
    TweenManager::Get().Complete(t);
    Ref<GameObject> self = &gameObject();
    TransformTween::Scale(t, Vector3(0.0f), 0.15f).From(size).SetEase(Ease::InBack).SetTarget(t).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

void KV_EggItemDrag::Reposition() {
    RectTransform* rt = RectTransform::Of(gameObject());
    if (!rt) return;
    // The drag layer fills the canvas, so the pointer's canvas point is the icon's place.
    const Vector2 at = Input::pointerPosition();
    rt->SetAnchor({0.0f, 1.0f});
    rt->SetAnchoredPosition({at.x, -at.y});
}

bool KV_EggItemDrag::OverDropArea() const {
    const RectTransform* rt = RectTransform::Of(gameObject());
    if (!rt || !dropArea) return false;
    // The icon at its full size, wherever its grow-in has got to.
    const Vector2 half = rt->sizeDelta * Vector2(size.x, size.y) * 0.5f;
    const Vector2 at = Input::pointerPosition();
    const CanvasRect b = dropArea->canvasRect();
    return at.x - half.x < b.xMax() && b.x < at.x + half.x && at.y - half.y < b.yMax() && b.y < at.y + half.y;
}

void KV_EggItemDrag::OnSocketEnter() {
    onSocket = true;
    if (nestManager) nestManager->LightCentreNest(true);
}

void KV_EggItemDrag::OnSocketExit() {
    onSocket = false;
    if (nestManager) nestManager->LightCentreNest(false);
}

void KV_EggItemDrag::Update() {
    if (!dragging_) return;
    Reposition();
    const bool over = OverDropArea();
    if (over && !onSocket) OnSocketEnter();
    if (!over && onSocket) OnSocketExit();
    if (Input::GetPointerUp() || !Input::GetPointer()) {
        dragging_ = false;
        if (nestManager) nestManager->DisableDragCanvas();
    }
}
