/*
 * Turns the frame's pointer input into presses, clicks, drags, wheel scrolling and hover looks.
 * RunPhase passes the position to Down, Move and Up, which keep the gesture in a Pointer; Tap
 * sends a Pointer of its own through Down and Up. Raycast finds the graphic under a point, and
 * ButtonFor and ScrollRectFor climb from it to the component that reacts. UpdateHover runs after
 * the gesture steps, so it sees their result.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"

EventSystem::EventSystem() {
    Input::SetPointerOverUIHook([this] { return IsPointerOverUI(); });
}

// The hook captures this object, so it must be cleared before the object goes.
EventSystem::~EventSystem() { Input::SetPointerOverUIHook(nullptr); }

void EventSystem::RegisterCanvas(Canvas& canvas) {
    for (const Ref<Canvas>& c : canvases_)
        if (c.Get() == &canvas) return;
    canvases_.emplace_back(&canvas);
}

void EventSystem::UnregisterCanvas(Canvas& canvas) {
    // Also drops references whose canvas no longer exists.
    std::erase_if(canvases_, [&canvas](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

std::vector<Canvas*> EventSystem::CanvasesTopFirst() const { return SortedCanvases(); }

const std::vector<Canvas*>& EventSystem::SortedCanvases() const {
    // The buffer is refilled by the next call, so the returned reference must not be kept across
    // one; CanvasesTopFirst hands out a copy instead.
    std::vector<Canvas*>& out = sorted_;
    out.clear();
    for (const Ref<Canvas>& r : canvases_)
        if (Canvas* c = r.Get(); c && c->isActiveAndEnabled() && c->IsRoot()) out.push_back(c);
    // Drawn later = on top: higher sort order, then the later drawer registration.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder() != b->sortOrder()) return a->sortOrder() > b->sortOrder();
        return a->drawerId() > b->drawerId();
    });
    return out;
}

Graphic* EventSystem::Raycast(Vector2 at) const {
    for (Canvas* canvas : SortedCanvases()) {
        Graphic* top = nullptr;
        canvas->Walk([&](const UiNode& n) {
            if (!n.graphic || !n.graphic->raycastTarget || !n.group.blocksRaycasts) return;
            if (n.clip && !n.clip->Contains(at)) return;
            // No early exit: the walk goes in drawing order, so the last match is the one on top.
            if (n.layout.Contains(at)) top = n.graphic;
        });
        if (top) return top;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUI() const {
    Vector2 at = Input::pointerPosition();
    // Repeated questions in one frame at the same position reuse the answer, which UpdateHover has
    // usually filled in already.
    if (overUiFrame_ != Time::frameCount() || overUiAt_ != at) {
        overUiFrame_ = Time::frameCount();
        overUiAt_ = at;
        overUi_ = Raycast(at) != nullptr;
    }
    return overUi_;
}

Button* EventSystem::ButtonFor(const Graphic* graphic) {
    if (!graphic) return nullptr;
    // Starts at the graphic's own object. Disabled buttons are passed over, but an enabled
    // non-interactable one is returned so that it can swallow the press.
    for (const Transform* t = &graphic->transform(); t; t = t->parent())
        if (Button* b = t->gameObject().GetComponent<Button>(); b && b->enabled()) return b;
    return nullptr;
}

ScrollRect* EventSystem::ScrollRectFor(const Graphic* graphic) {
    if (!graphic) return nullptr;
    for (const Transform* t = &graphic->transform(); t; t = t->parent())
        if (ScrollRect* s = t->gameObject().GetComponent<ScrollRect>(); s && s->enabled()) return s;
    return nullptr;
}

void EventSystem::Down(Pointer& p, Vector2 at) {
    Graphic* hit = Raycast(at);
    p = Pointer{};
    p.down = true;
    p.pressPosition = at;
    Button* b = ButtonFor(hit);
    if (b && b->IsInteractable()) {
        p.pressed = b;
        b->SetPointerState(true, true);
    } else if (b) {
        p.pressed = b;  // remembered so the release cannot click what lies beneath
    }
    // Set even when a button was hit, so a drag that begins on a button can still move the list
    // around it.
    p.dragTarget = ScrollRectFor(hit);
}

void EventSystem::Move(Pointer& p, Vector2 at) {
    if (!p.down) return;
    ScrollRect* scroll = p.dragTarget.Get();
    // With the default threshold of 16, a move of (10, 10) is about 14.1 long and stays a press,
    // while (12, 12) is about 17 and starts the drag.
    if (scroll && !p.dragging && glm::distance(at, p.pressPosition) >= dragThreshold) {
        p.dragging = true;
        if (Button* b = p.pressed.Get()) b->SetPointerState(false, false);
        // With no pressed button left, Up cannot click at the end of a drag.
        p.pressed.Reset();
        scroll->OnBeginDrag(at);
    }
    if (scroll && p.dragging) scroll->OnDrag(at);
}

void EventSystem::Up(Pointer& p, Vector2 at) {
    if (!p.down) return;
    // Applies the release position first, so a release beyond the threshold ends as a drag and not
    // as a click.
    Move(p, at);
    if (ScrollRect* scroll = p.dragTarget.Get(); scroll && p.dragging) scroll->OnEndDrag(at);
    Button* pressed = p.pressed.Get();
    if (pressed) {
        pressed->SetPointerState(false, false);
        // Casts again at the release point, because the pointer may have left the button or
        // something may now cover it.
        if (ButtonFor(Raycast(at)) == pressed && pressed->Click()) p.clicked = pressed;
    }
    Button* clicked = p.clicked;
    // Ends the gesture but keeps the clicked button, which Tap reads afterwards.
    p = Pointer{};
    p.clicked = clicked;
}

Graphic* EventSystem::UpdateHover(Vector2 at) {
    // This frame's answer for IsPointerOverUI comes with it.
    Graphic* hit = Raycast(at);
    overUiFrame_ = Time::frameCount();
    overUiAt_ = at;
    overUi_ = hit != nullptr;
    // Nothing counts as hovered while the pointer is down; the pressed button's look is handled in
    // RunPhase.
    Button* now = pointer_.down ? nullptr : ButtonFor(hit);
    Button* before = hovered_.Get();
    if (now != before) {
        // A button that was just pressed keeps its look when it stops being the hovered one.
        if (before && !before->isPressed()) before->SetPointerState(false, false);
        if (now) now->SetPointerState(true, false);
        hovered_ = now;
    }
    return hit;
}

Button* EventSystem::Tap(Vector2 at) {
    Pointer tap;
    Down(tap, at);
    Up(tap, at);
    return tap.clicked;
}

void EventSystem::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    const Vector2 at = Input::pointerPosition();
    // Separate checks in this order let a press and release reported in the same frame still make
    // a full click.
    if (Input::GetPointerDown()) Down(pointer_, at);
    if (Input::GetPointer()) Move(pointer_, at);
    if (Input::GetPointerUp()) Up(pointer_, at);
    if (const float wheel = Input::wheelDelta(); wheel != 0.0f)
        if (ScrollRect* scroll = ScrollRectFor(Raycast(at)); scroll && !pointer_.dragging) scroll->OnScroll(wheel);
    // Keep the pressed look only while the finger stays on the button.
    Graphic* hit = UpdateHover(at);
    // Sliding off clears only the look, not the pressed reference, so sliding back shows it
    // pressed again and a release there still clicks.
    if (Button* b = pointer_.pressed.Get(); b && pointer_.down && b->IsInteractable())
        b->SetPointerState(true, ButtonFor(hit) == b);
}
