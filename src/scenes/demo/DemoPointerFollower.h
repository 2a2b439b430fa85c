#pragma once
// Moves its object to wherever the pointer is, in the world, from the first time the pointer moves
// or presses; until then it draws loops by itself so a run without a pointer still shows a trail.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class DemoPointerFollower : public Component {
public:
    void Start() override;
    void Update() override;

private:
    bool following_ = false;
    Vector2 lastPointer_{0.0f};
    float clock_ = 0.0f;
};
