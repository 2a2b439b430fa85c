/*
 * Keeps one spin speed, which a drag sets outright and idle time eases back, and applies it
 * together with the nod and the crack level.
 */
#include "scenes/demo/DemoEggSpinner.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

void DemoEggSpinner::Update() {
    const float dt = Time::deltaTime();
    clock_ += dt;
    if (Input::GetPointer() && Input::pointerPosition().y > 1100.0f && dt > 0) {
        // Dividing by dt cancels the multiplication in Rotate below: 100 pixels turn the egg 60
        // degrees at any frame rate.
        speed_ = -Input::horizontalMovement() * dragDegreesPerPixel / dt;
    } else {
        speed_ += (idleSpeed - speed_) * Math::Clamp01(dt * 1.5f);
    }
    const float nod = 14.0f * std::cos(clock_ * 0.9f) * 0.9f * dt;  // d/dt of a 14-degree sway
    transform().Rotate({0.0f, speed_ * dt, 0.0f});
    transform().Rotate({nod, 0.0f, 0.0f});
    if (material) material->SetFloat("BreakingLevel", maxBreakingLevel * std::fmod(clock_ / crackCycle, 1.0f));
}
