#pragma once
// Fades and locks a whole subtree: the group's alpha multiplies every graphic below it, a
// non-interactable group makes every button below it non-interactable, and a group that does not
// block raycasts lets touches pass through its graphics to whatever lies under them. Nested groups
// combine (alphas multiply, either flag off wins) unless a group ignores its parents.

#include "platform/core/Component.h"

/// The combined effect of the groups above an element.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;  ///< 0..1 (values outside are clamped when applied)
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// The state below this group, given the state above it.
    GroupState Apply(const GroupState& above) const;
    /// The combined state of every enabled group on `object` and its ancestors.
    static GroupState StateAt(const GameObject& object);

    void Awake() override;
    void OnDestroy() override;
};
