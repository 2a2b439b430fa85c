/*
 * Combines canvas groups into one GroupState, either a step at a time going down (Apply, used by
 * Canvas::Walk) or for a single object by climbing its ancestors (StateAt). Both must follow the
 * same rules, so a change to one belongs in the other.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

GroupState CanvasGroup::Apply(const GroupState& above) const {
    GroupState base = ignoreParentGroups ? GroupState{} : above;
    // Alphas multiply: 0.5 inside 0.5 gives 0.25.
    base.alpha *= Math::Clamp01(alpha);
    base.interactable = base.interactable && interactable;
    base.blocksRaycasts = base.blocksRaycasts && blocksRaycasts;
    return base;
}

GroupState CanvasGroup::StateAt(const GameObject& object) {
    // Combining upwards gives the same result as applying the groups top-down, without a list.
    GroupState state;
    for (const Transform* t = &object.transform; t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        const RectTransform* rt = RectTransform::Of(go);
        const CanvasGroup* g = rt ? rt->group() : go.GetComponent<CanvasGroup>();
        // A disabled group is passed over entirely, so its ignoreParentGroups does not end the
        // climb either.
        if (!g || !g->enabled()) continue;
        state.alpha *= Math::Clamp01(g->alpha);
        state.interactable = state.interactable && g->interactable;
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        if (g->ignoreParentGroups) break;
    }
    return state;
}

void CanvasGroup::Awake() {
    // Walk and StateAt read the group from the RectTransform when there is one, so its parts must
    // be refreshed as groups come and go.
    if (RectTransform* rt = RectTransform::Of(gameObject())) rt->RefreshParts();
}

void CanvasGroup::OnDestroy() {
    if (RectTransform* rt = RectTransform::Of(gameObject())) rt->RefreshParts();
}
