#pragma once
// A background star: turns slowly and pulses its opacity, each star at its own phase.

#include "platform/core/Component.h"

class SpriteRenderer;

class DemoTwinkle : public Component {
public:
    float phase = 0.0f;
    float turnSpeed = 20.0f;  // degrees per second

    void Start() override;
    void Update() override;

private:
    SpriteRenderer* sprite_ = nullptr;  // on the same object
    float clock_ = 0.0f;
};
