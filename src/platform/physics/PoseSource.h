#pragma once
// What a body's pose was last worked out from: its object's transform and each parent's local pose,
// nearest first. While every one of them reads the same, to the bit, the world pose worked out from
// them is the same too, and the physics phase need not work it out again (most bodies sit still in
// their tiles for many frames). Hierarchies deeper than kDepth are never taken: they are worked out
// every frame.

#include <array>
#include <cstring>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

class PoseSource {
public:
    static constexpr int kDepth = 4;

    /// True when `t` and its parents are the ones taken last and read as they did then.
    bool Holds(const Transform& t) const {
        if (depth_ == 0) return false;
        const Transform* at = &t;
        for (int i = 0; i < depth_; ++i, at = at->parent()) {
            const Level& level = levels_[size_t(i)];
            if (at != level.transform || !SameBits(at->localPosition, level.position) ||
                !SameBits(at->localRotation, level.rotation) || !SameBits(at->localScale, level.scale))
                return false;
        }
        return at == nullptr;
    }
    /// Remembers `t` and its parents as they read now.
    void Take(const Transform& t) {
        depth_ = 0;
        int depth = 0;
        for (const Transform* at = &t; at; at = at->parent()) {
            if (depth == kDepth) return;
            levels_[size_t(depth++)] = {at, at->localPosition, at->localRotation, at->localScale};
        }
        depth_ = depth;
    }
    /// Forgets what was taken: the next Holds answers false.
    void Forget() { depth_ = 0; }

private:
    struct Level {
        const Transform* transform = nullptr;
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
    };
    // Bits, not values: a zero that changes its sign, or a NaN, still changes the pose worked out.
    template <typename T>
    static bool SameBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }

    std::array<Level, kDepth> levels_{};
    int depth_ = 0;  ///< how many levels were taken; 0 when none (or too many)
};
