/*
 * Moves a content rect vertically by comparing its canvas bounds with the viewport's. Each
 * operation measures a Span, works out a shift in canvas pixels (y down) and passes it to
 * MoveContent, which converts it to the content parent's units. Offset defines the ends for drag,
 * wheel, spring and clamp alike. While dragging, LateUpdate samples the speed into velocity_;
 * after release it spends that speed on the glide or the spring.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace {

// Distance shown when the finger pulls `over` pixels past an end: it grows ever slower and never
// reaches the viewport's height.
float Rubber(float over, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The sign of `over` is kept. With a viewport of 1000, pulling 1000 past the end shows about
    // 355.
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Critically damped approach of `current` to `target` over roughly `smoothTime` seconds.
float SmoothTowards(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::fmax(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // A polynomial in place of e^-x. It stays between 0 and 1 for any positive step, so a long
    // frame cannot make the spring blow up.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        speed = 0.0f;
    }
    return result;
}

}  // namespace

bool ScrollRect::Measure(Span& s) const {
    RectTransform* c = content.Get();
    if (!c) return false;
    RectTransform* v = viewport.Get();
    // Falls back to the scroll view's own rect, then to the whole canvas. Missing content is the
    // one case that returns false, with `s` left unset.
    if (!v) v = RectTransform::Of(gameObject());
    CanvasRect view = v ? v->canvasRect() : CanvasRect{0, 0, 1080, 1920};
    CanvasRect cr = c->canvasRect();
    s = {view.y, view.yMax(), cr.y, cr.yMax()};
    return true;
}

float ScrollRect::Offset(const Span& s) {
    // Must come first: content that fits could pass both tests below while resting away from the
    // top. Otherwise, with a view of 0 to 1000, content from 100 to 1600 gives -100 and from -600
    // to 900 gives 100.
    if (s.range() <= 0.0f) return s.viewTop - s.contentTop;
    if (s.contentTop > s.viewTop) return s.viewTop - s.contentTop;
    if (s.contentBottom < s.viewBottom) return s.viewBottom - s.contentBottom;
    return 0.0f;
}

float ScrollRect::verticalNormalizedPosition() const {
    Span s;
    if (!Measure(s) || s.range() <= 0.0f) return 1.0f;
    // With a view of 0 to 1000 and content 1500 tall the range is 500: content at 0 to 1500 gives
    // 1, and at -500 to 1000 gives 0.
    return (s.contentBottom - s.viewBottom) / s.range();
}

float ScrollRect::visibleFraction() const {
    Span s;
    if (!Measure(s)) return 1.0f;
    float h = s.contentBottom - s.contentTop;
    return h <= 0.0f ? 1.0f : Math::Clamp01(s.viewHeight() / h);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    Span s;
    if (!Measure(s)) return;
    value = Math::Clamp01(value);
    float range = std::fmax(0.0f, s.range());
    float wantedBottom = s.viewBottom + value * range;
    if (range <= 0.0f) wantedBottom = s.viewTop + (s.contentBottom - s.contentTop);
    velocity_ = 0.0f;
    MoveContent(wantedBottom - s.contentBottom);
}

void ScrollRect::MoveContent(float dy) {
    RectTransform* c = content.Get();
    if (!c || dy == 0.0f) return;
    // The content's anchoredPosition is in its parent's units, y up.
    const Transform* parent = c->transform().parent();
    RectTransform* prt = parent ? RectTransform::Of(parent->gameObject()) : nullptr;
    float pixelsPerUnit = prt ? glm::length(prt->Layout().axisY) : 1.0f;
    // A parent collapsed to zero scale has no usable conversion, and the division below would blow
    // up.
    if (pixelsPerUnit < 1e-6f) return;
    Vector2 p = c->anchoredPosition();
    // Minus because canvas y points down and local y up. At a parent scale of 0.5, moving 30
    // pixels down takes 60 units off.
    p.y -= dy / pixelsPerUnit;
    c->SetAnchoredPosition(p);
    onValueChanged.Invoke(verticalNormalizedPosition());
}

void ScrollRect::OnBeginDrag(Vector2 pointer) {
    Span s;
    if (!Measure(s)) return;
    dragging_ = true;
    velocity_ = 0.0f;
    dragStartPointer_ = pointer.y;
    dragStartTop_ = s.contentTop;
}

void ScrollRect::OnDrag(Vector2 pointer) {
    Span s;
    if (!dragging_ || !Measure(s)) return;
    // Measured from where the drag began, not from the last frame, so the damping below is not
    // applied on top of itself.
    float wantedTop = dragStartTop_ + (pointer.y - dragStartPointer_);
    Span w = s;
    w.contentTop = wantedTop;
    w.contentBottom = wantedTop + (s.contentBottom - s.contentTop);
    float off = Offset(w);
    if (movementType == MovementType::Clamped) wantedTop += off;
    // Adding `off` puts the content at its end; subtracting the damped value lets part of the pull
    // back in. Pulled 200 past the top of a 1000 high view, off is -200 and the content shows
    // about 99 past it.
    if (movementType == MovementType::Elastic && off != 0.0f) wantedTop += off - Rubber(off, s.viewHeight());
    MoveContent(wantedTop - s.contentTop);
}

void ScrollRect::OnEndDrag(Vector2) { dragging_ = false; }

void ScrollRect::OnScroll(float notches) {
    Span s;
    if (!Measure(s) || notches == 0.0f) return;
    velocity_ = 0.0f;
    float move = notches * scrollSensitivity;
    if (movementType != MovementType::Unrestricted) {
        Span after = s;
        after.contentTop += move;
        after.contentBottom += move;
        move += Offset(after);
    }
    MoveContent(move);
}

void ScrollRect::LateUpdate() {
    Span s;
    if (!Measure(s)) return;
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0.0f) return;
    if (!dragging_) {
        float off = Offset(s);
        float move = 0.0f;
        if (off != 0.0f && movementType == MovementType::Elastic) {
            // Spring back; the glide speed feeds the spring so a fling past the end bounces.
            float top = SmoothTowards(s.contentTop, s.contentTop + off, velocity_, elasticity, dt);
            move = top - s.contentTop;
            if (std::fabs(off - move) < 0.5f && std::fabs(velocity_) < 1.0f) {
                move = off;  // close enough: settle exactly on the end
                velocity_ = 0.0f;
            }
        } else if (inertia && velocity_ != 0.0f) {
            // The power of dt makes the decay independent of frame rate: at 0.135, a speed of 1000
            // falls to 135 after one second, however many frames that took.
            velocity_ *= std::pow(decelerationRate, dt);
            if (std::fabs(velocity_) < 1.0f) velocity_ = 0.0f;
            move = velocity_ * dt;
        } else {
            velocity_ = 0.0f;
        }
        if (movementType == MovementType::Clamped) {
            Span after = s;
            after.contentTop += move;
            after.contentBottom += move;
            float o = Offset(after);
            if (o != 0.0f) {
                move += o;
                velocity_ = 0.0f;
            }
        }
        MoveContent(move);
    } else if (inertia && hasLastTop_) {
        // Speed of the drag, smoothed over a few frames.
        float frameSpeed = (s.contentTop - lastTop_) / dt;
        // A frame of 0.02 s takes over 20% of the new speed; the cap at 1 keeps a long frame from
        // extrapolating beyond it.
        velocity_ = Math::LerpUnclamped(velocity_, frameSpeed, std::fmin(1.0f, dt * 10.0f));
    }
    // Measured again because MoveContent may have shifted the content; the old top would distort
    // the next frame's drag speed.
    Measure(s);
    lastTop_ = s.contentTop;
    hasLastTop_ = true;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = 0.0f;
    // Otherwise the first drag frame after enabling would read all movement since then as one
    // frame's speed.
    hasLastTop_ = false;
}
