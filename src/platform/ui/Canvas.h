#pragma once
// A screen-space canvas: the root of an interface drawn over the world. Its subtree is laid out in
// the whole 1080 x 1920 canvas, or, when the canvas object has its own RectTransform, in the part
// of the canvas that rect's anchors take (a safe-area fitter narrows it; size, offsets and scale
// of that rect are not read).
// Canvases draw in ascending sortOrder after the world; within one canvas graphics draw in
// hierarchy order (parent first, then children in sibling order), so later ones are on top.
// A canvas below another canvas is drawn as part of the outer one.

#include <SDL.h>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

/// One element met by Canvas::Walk, with everything resolved from its ancestors.
struct UiNode {
    GameObject& object;
    RectTransform* rect;  ///< null for an object without one (it covers its parent's rect)
    Graphic* graphic;     ///< its active graphic, or null
    const RectLayout& layout;
    const GroupState& group;
    const CanvasRect* clip;  ///< the masks above it, intersected; null when unmasked
};

class Canvas : public Component {
public:
    int sortOrder() const { return sortOrder_; }
    void SetSortOrder(int order);
    /// The drawer registration (later registrations draw later among equal sort orders).
    int drawerId() const { return drawerId_; }
    /// True when no enabled canvas lies above this one.
    bool IsRoot() const;

    /// The part of the canvas that is safe from notches and rounded corners; the whole canvas on
    /// a desktop window. Canvas pixels, y down (as anchors: min y = 1 - yMax / 1920, max y = 1 - y / 1920).
    static CanvasRect SafeArea();

    /// Visits every active element of the subtree in drawing order.
    template <typename Visit>
    void Walk(Visit&& visit) const {
        WalkNode(gameObject(), RectLayout::FullCanvas(), GroupState{}, nullptr, true, visit);
    }

    void OnEnable() override;
    void OnDisable() override;

    /// Draws the subtree onto `renderer` in canvas coordinates. An enabled root canvas is drawn by
    /// the renderer each frame; a disabled one is drawn only where its owner asks (an off-screen
    /// picture such as the share card).
    void Draw(SDL_Renderer* renderer) const;

private:
    void Register();

    template <typename Visit>
    static void WalkNode(GameObject& go, const RectLayout& parentLayout, const GroupState& parentGroup,
                         const CanvasRect* parentClip, bool isRoot, Visit& visit) {
        if (!go.activeInHierarchy() || go.IsDestroying()) return;
        RectTransform* rt = RectTransform::Of(go);
        const RectLayout layout = !rt      ? parentLayout
                                  : isRoot ? RectTransform::PlaceRoot(*rt)
                                           : RectTransform::Place(parentLayout, *rt);
        GroupState group = parentGroup;
        CanvasGroup* cg = rt ? rt->group() : go.GetComponent<CanvasGroup>();
        if (cg && cg->enabled()) group = cg->Apply(parentGroup);
        Graphic* g = rt ? rt->graphic() : go.GetComponent<Graphic>();
        if (g && !g->enabled()) g = nullptr;
        visit(UiNode{go, rt, g, layout, group, parentClip});
        if (go.transform.childCount() == 0) return;
        const CanvasRect* childClip = parentClip;
        CanvasRect clip;
        RectMask* mask = rt ? rt->mask() : go.GetComponent<RectMask>();
        if (mask && mask->enabled()) {
            clip = parentClip ? layout.Bounds().Intersect(*parentClip) : layout.Bounds();
            childClip = &clip;
        }
        for (Transform* child : go.transform.children())
            WalkNode(child->gameObject(), layout, group, childClip, false, visit);
    }

    int sortOrder_ = 0;
    int drawerId_ = 0;
};
