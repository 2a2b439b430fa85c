#pragma once
// The demo dragon: flies a figure of eight, faces where it goes, tilts with its climb and flaps
// by swapping its wings-up and wings-down pictures. Its tail object (a child named "Tail")
// stays at the tail root on whichever side the dragon faces.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class SpriteRenderer;

class DemoFlyer : public Component {
public:
    std::string wingsUp, wingsDown;
    float flapInterval = 0.18f;
    Vector2 centre{0.0f, 2.4f};
    Vector2 reach{1.5f, 0.45f};
    float period = 7.0f;  // seconds per figure of eight

    void Start() override;
    void Update() override;

private:
    SpriteRenderer* sprite_ = nullptr;  // on the same object, so it lives exactly as long
    Transform* tail_ = nullptr;         // a child: destroyed with this object
    float clock_ = 0.0f, flapClock_ = 0.0f;
    bool up_ = true;
    bool facingLeft_ = false;
};
