#pragma once
// Shakes the camera it sits on for a moment whenever the pointer goes down: a position wobble and
// a small roll, both fading out.

#include "platform/core/Component.h"

class Camera;

class DemoCameraShaker : public Component {
public:
    float duration = 0.45f;
    float strength = 0.12f;    // world units
    float rollStrength = 2.0f;  // degrees

    void Start() override;
    void Update() override;

private:
    Camera* camera_ = nullptr;  // on the same object
    float left_ = 0.0f;
};
