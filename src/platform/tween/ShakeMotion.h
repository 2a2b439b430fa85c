#pragma once
// The path of one shake: the duration is cut into equal swings (vibrato per second, at least
// two), each swing ends at a random offset roughly opposite the previous one and the last swing
// returns to zero. Swing targets are drawn from the game's Random as the shake reaches them, so
// a seeded run replays the same shake.

#include "platform/core/Math.h"

class ShakeMotion {
public:
    /// `strength` is the largest offset per axis; `randomness` (degrees, 0..180) is how far each
    /// swing may turn away from the straight way back; with `fadeOut` the swings shrink to zero.
    void Begin(const Vector3& strength, float duration, int vibrato, float randomness, bool fadeOut);
    /// The offset at normalised time t (0..1). Time moves forward only; an earlier t is held.
    Vector3 Sample(float t);
    int swings() const { return swings_; }

private:
    Vector3 NextTarget();
    Vector3 NextDirection();

    Vector3 strength_{0.0f};
    float randomness_ = 90.0f;
    bool fadeOut_ = true;
    int swings_ = 2;
    int swing_ = -1;  // the swing whose targets are held in from_/to_
    Vector3 from_{0.0f}, to_{0.0f};
    Vector3 direction_{0.0f};
};
