/*
 * Turns anchors, pivot, size and the transform's rotation and scale into a RectLayout in canvas
 * pixels. Layout climbs the parents to find the root, then LayoutBelow comes back down from it,
 * feeding each parent's result into Place. Nothing of the layout is cached, so a call costs one
 * walk up and one down the chain and sees the current field values. The sibling part references
 * are the cached exception, and stay as they are until RefreshParts runs again.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"

Vector2 RectTransform::anchoredPosition() const {
    const Vector3& p = transform().localPosition;
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    transform().localPosition.x = position.x;
    transform().localPosition.y = position.y;
}

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
    SetAnchoredPosition({0.0f, 0.0f});
}

namespace {
// Angle of the rotation about z in radians; the common unrotated case skips the trigonometry.
float ZAngle(const Quaternion& q) {
    // With x and y zero the quaternion is (0, 0, sin(a/2), cos(a/2)), so twice atan2(z, w) is the
    // whole angle: z = w = 0.7071 gives pi/2.
    if (q.x == 0.0f && q.y == 0.0f) return 2.0f * std::atan2(q.z, q.w);
    return Math::EulerAngles(q).z * Math::Deg2Rad;
}
}  // namespace

RectLayout RectTransform::Place(const RectLayout& parent, const RectTransform& child) {
    const Vector2 parentSize = parent.size();
    const Vector2 lo = parent.min + child.anchorMin * parentSize;
    const Vector2 hi = parent.min + child.anchorMax * parentSize;
    // The span between the anchors plus sizeDelta: anchors 0 and 1 in a 1080 wide parent with
    // sizeDelta -80 give 1000, while equal anchors leave sizeDelta alone.
    const Vector2 size = hi - lo + child.sizeDelta;
    const Vector2 pivotAt = lo + (hi - lo) * child.pivot + child.anchoredPosition();

    const Transform& t = child.transform();
    Vector2 ax = parent.axisX, ay = parent.axisY;
    float angle = ZAngle(t.localRotation);
    if (angle != 0.0f) {
        float c = std::cos(angle), s = std::sin(angle);
        // Turns both axes within the parent's frame. From an upright parent, 90 degrees makes
        // local x point up the screen and local y point left.
        Vector2 rx = ax * c + ay * s;
        Vector2 ry = ay * c - ax * s;
        ax = rx;
        ay = ry;
    }
    RectLayout out;
    out.origin = parent.ToCanvas(pivotAt);
    // Scale goes into the axes and not into min and max, so size() stays in unscaled local units.
    out.axisX = ax * t.localScale.x;
    out.axisY = ay * t.localScale.y;
    out.min = -child.pivot * size;
    out.max = (Vector2(1.0f) - child.pivot) * size;
    return out;
}

RectLayout RectTransform::PlaceRoot(const RectTransform& canvasRect) {
    RectLayout out = RectLayout::FullCanvas();
    const Vector2 full = out.size();
    // Moves the origin to the lower left anchor, so this rect starts at its origin whatever the
    // pivot. Anchors y 0.05 to 0.95 on a height of 1920 put it 96 up and leave 1728.
    out.origin = out.ToCanvas(canvasRect.anchorMin * full);
    out.max = (canvasRect.anchorMax - canvasRect.anchorMin) * full;
    return out;
}

namespace {
// The layout of `t`, where `root` (the outermost enabled canvas, else the top object) covers the
// whole canvas and each element below is placed in its parent.
RectLayout LayoutBelow(const Transform& t, const GameObject& root) {
    if (&t.gameObject() == &root || !t.parent()) {
        // A canvas's own rect narrows its screen (the safe area); any other top object covers it all.
        const bool canvas = &t.gameObject() == &root && t.gameObject().GetComponent<Canvas>();
        const RectTransform* own = canvas ? RectTransform::Of(t.gameObject()) : nullptr;
        return own ? RectTransform::PlaceRoot(*own) : RectLayout::FullCanvas();
    }
    RectLayout parent = LayoutBelow(*t.parent(), root);
    const RectTransform* rt = RectTransform::Of(t.gameObject());
    return rt ? RectTransform::Place(parent, *rt) : parent;
}
}  // namespace

RectLayout RectTransform::Layout() const {
    const GameObject* root = nullptr;
    const Transform* top = &transform();
    for (const Transform* t = &transform(); t; t = t->parent()) {
        top = t;
        // No break here: a later match is further out and replaces the earlier one, so a nested
        // canvas is placed like an ordinary element.
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) root = &t->gameObject();
    }
    return LayoutBelow(transform(), root ? *root : top->gameObject());
}

RectTransform* RectTransform::Of(const GameObject& object) {
    const auto& cs = object.components();
    // Interface objects are made with their RectTransform first, so this is one cast.
    if (!cs.empty())
        if (auto* rt = dynamic_cast<RectTransform*>(cs.front().get()); rt && !rt->IsDestroying()) return rt;
    return object.GetComponent<RectTransform>();
}

RectTransform& RectTransform::Create(std::string name, Transform* parent) {
    return GameObject::Create(std::move(name), parent).AddComponent<RectTransform>();
}

Graphic* RectTransform::graphic() const { return graphic_.Get(); }
CanvasGroup* RectTransform::group() const { return group_.Get(); }
RectMask* RectTransform::mask() const { return mask_.Get(); }

void RectTransform::RefreshParts() {
    graphic_ = gameObject().GetComponent<Graphic>();
    group_ = gameObject().GetComponent<CanvasGroup>();
    mask_ = gameObject().GetComponent<RectMask>();
}
