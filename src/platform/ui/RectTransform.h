#pragma once
// The layout of an interface element inside its parent's rect (see RectLayout.h for the two
// coordinate systems). All fields are in the parent's local units with y pointing UP:
//   anchorMin / anchorMax  fractions of the parent rect (0,0 = bottom-left, 1,1 = top-right) that
//                          the element's corners follow; equal anchors pin a point, different
//                          anchors stretch.
//   pivot                  the point of the element (0,0 bottom-left .. 1,1 top-right) that
//                          anchoredPosition places and that rotation and scale turn about.
//   anchoredPosition       pivot offset from the anchor reference point. It IS the transform's
//                          localPosition x/y, so position tweens on the Transform move the element.
//   sizeDelta              size added to the anchored span (the plain size when the anchors meet).
// The transform's localScale (x, y) and its z rotation apply about the pivot.
//
// An object under a canvas without a RectTransform covers its parent's rect.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectLayout.h"

class Graphic;
class CanvasGroup;
class RectMask;

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    /// Anchors at one point of the parent (both anchors equal), e.g. {0.5, 1} = top centre.
    void SetAnchor(Vector2 anchor) { anchorMin = anchorMax = anchor; }
    /// Fills the parent rect exactly: anchors 0..1, no size delta, no offset.
    void Stretch();

    /// Where the element is now (walks up to its canvas; the top object of the chain is the canvas).
    RectLayout Layout() const;
    /// Canvas-aligned bounds in canvas pixels (y down).
    CanvasRect canvasRect() const { return Layout().Bounds(); }
    /// Size of the element's rect in its own local units.
    Vector2 rectSize() const { return Layout().size(); }

    /// The layout of `child` inside a parent laid out as `parent`.
    static RectLayout Place(const RectLayout& parent, const RectTransform& child);
    /// The layout of a canvas's own rect: the share of the whole canvas its anchors take.
    static RectLayout PlaceRoot(const RectTransform& canvasRect);
    /// The RectTransform of an object, or null.
    static RectTransform* Of(const GameObject& object);
    /// Creates an interface object with a RectTransform under `parent`.
    static RectTransform& Create(std::string name, Transform* parent);

    // Sibling parts the canvas walk needs every frame, found once instead of per frame.
    Graphic* graphic() const;
    CanvasGroup* group() const;
    RectMask* mask() const;
    /// Looks the sibling parts up again (called when an interface component wakes or goes).
    void RefreshParts();

    void Awake() override { RefreshParts(); }

private:
    Ref<Graphic> graphic_;
    Ref<CanvasGroup> group_;
    Ref<RectMask> mask_;
};
