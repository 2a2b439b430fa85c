#pragma once
// Which colliders a query or a colliding particle may report.

#include <span>
#include <string>

class Collider2D;

struct ColliderFilter {
    /// Trigger areas (portals) count too unless switched off.
    bool includeTriggers = true;
    /// Only colliders whose object carries one of these tags; empty = any tag.
    std::span<const std::string> tags;

    /// True for an active, enabled collider that passes the trigger and tag tests.
    bool Accepts(const Collider2D& collider) const;
};
