/*
 * Rejects a collider on its active state, then on the trigger rule, and last on an exact match
 * against the tag list.
 */
#include "platform/physics/ColliderFilter.h"

#include <algorithm>

#include "platform/physics/Collider2D.h"

bool ColliderFilter::Accepts(const Collider2D& collider) const {
    if (!collider.isActiveAndEnabled()) return false;
    if (!includeTriggers && collider.isTrigger()) return false;
    if (tags.empty()) return true;
    const std::string& tag = collider.tag();
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}
