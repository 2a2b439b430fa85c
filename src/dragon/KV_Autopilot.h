#pragma once
// A built-in pilot for demonstrations, soak runs and benchmarks. It watches what a player sees (the
// dragon, the towers ahead) and answers with the one thing a player has: the finger. Each frame,
// after everything has moved, it works out the middle of the next gap and queues pointer events
// for the next frame, the way the dragon's controller wants them: taps for the tap kinds, a held
// or lifted finger for the hold kinds, a tap at the gap's height for go-to-tap and a finger kept
// on the gap for follow. It starts the run as soon as the dragon may be started.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Collider2D;
class KV_DragonController;

class KV_Autopilot : public Component {
public:
    /// Set by --autoplay: the run's builder then gives the dragon a pilot.
    static inline bool autoplay = false;

    /// How far ahead of the dragon towers are looked for (world units).
    float lookAhead = 9.0f;
    /// Canvas x of the finger (the middle of the screen, clear of the interface's edges).
    float fingerX = 620.0f;

    Ref<KV_DragonController> dragonController;

    /// The middle of the gap the dragon has to take next, or its own height when no tower is near.
    float targetHeight = 0.0f;
    bool fingerDown = false;

    void Start() override;
    void LateUpdate() override;

    /// A free height span of a column of towers, and whether a tower bounds it below and above.
    struct Gap {
        float low, high;
        float left;  ///< where the column starts
        bool towerBelow, towerAbove;
    };
    /// The widest free span of each of the first two tower columns ahead of `x` (within the band
    /// the dragon may fly in); returns how many columns were found.
    int Gaps(float x, std::array<Gap, 2>& gaps);
    /// Where to fly: inside the next gap, `margin` clear of its towers, as near as that allows to
    /// the gap after it. The last target when no tower is ahead.
    float Target(float x, float margin);

private:
    void StartRun();
    void Fly();
    void Press();
    void Release();
    void MoveFinger();
    Vector2 FingerAt(float worldHeight) const;

    struct Box {
        float left, right, low, high;
    };
    Gap WidestGap(int first, int last);

    std::array<Collider2D*, 64> found_{};
    std::array<Box, 64> boxes_{};
    float lastTapHeight_ = 1e9f;
    float lastFingerY_ = -1.0f;
    float gapLow_ = 0.0f, gapHigh_ = 0.0f;  ///< the next gap, as Target last found it
    float sinceTap_ = 0.0f;
};
