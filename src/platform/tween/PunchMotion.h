#pragma once
// The path of a punch: from the start value out to the full punch offset, then back and forth
// through the start `vibrato` times with swings that shrink to nothing, ending on the start.
// `elasticity` (0..1) scales the swings to the far side: 0 only bounces outwards, 1 swings as
// far back as out. No randomness, so a punch looks the same every time.

class PunchMotion {
public:
    /// The fraction of the punch offset at normalised time t (0..1): 0 at both ends, 1 at the peak.
    static float Factor(float t, int vibrato, float elasticity);
};
