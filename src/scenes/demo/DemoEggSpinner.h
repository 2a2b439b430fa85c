#pragma once
// Spins the demo's cracking egg: a horizontal drag on the lower half of the screen turns it about
// its own up axis, and once let go the spin settles back to a slow idle turn; a gentle nod about
// its own right axis keeps the light moving. Its cracks grow over `crackCycle` seconds, then heal.

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

class DemoEggSpinner : public Component {
public:
    std::shared_ptr<Material> material;
    float idleSpeed = 20.0f;  // degrees per second
    float dragDegreesPerPixel = 0.6f;
    float crackCycle = 8.0f;
    float maxBreakingLevel = 0.55f;

    void Update() override;

private:
    float speed_ = 20.0f;  // degrees per second about the up axis
    float clock_ = 0.0f;
};
