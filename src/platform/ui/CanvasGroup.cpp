#include "platform/ui/CanvasGroup.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

GroupState CanvasGroup::Apply(const GroupState& above) const {
    GroupState base = ignoreParentGroups ? GroupState{} : above;
    base.alpha *= Math::Clamp01(alpha);
    base.interactable = base.interactable && interactable;
    base.blocksRaycasts = base.blocksRaycasts && blocksRaycasts;
    return base;
}

GroupState CanvasGroup::StateAt(const GameObject& object) {
    std::vector<const CanvasGroup*> groups;
    for (const Transform* t = &object.transform; t; t = t->parent())
        if (const CanvasGroup* g = t->gameObject().GetComponent<CanvasGroup>(); g && g->enabled()) groups.push_back(g);
    GroupState state;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) state = (*it)->Apply(state);
    return state;
}

void CanvasGroup::Awake() {
    if (RectTransform* rt = RectTransform::Of(gameObject())) rt->RefreshParts();
}

void CanvasGroup::OnDestroy() {
    if (RectTransform* rt = RectTransform::Of(gameObject())) rt->RefreshParts();
}
