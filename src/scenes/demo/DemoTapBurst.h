#pragma once
// A tap on the sky (not on the interface, not on the eggs' half of the screen) throws a burst of
// sparks from the tapped point and shakes the camera.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Camera;
class ParticleSystem;

class DemoTapBurst : public Component {
public:
    Ref<ParticleSystem> sparks;
    Ref<Camera> camera;
    int count = 36;
    float eggAreaTop = 1100.0f;  // canvas y below which drags spin the egg instead

    /// Bursts at a canvas point (what a tap does).
    void BurstAt(Vector2 canvas);
    void Update() override;
};
