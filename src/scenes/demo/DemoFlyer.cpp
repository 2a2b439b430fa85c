/*
 * Computes position and velocity from one clock, then takes facing and tilt from the velocity. The
 * facing drives the sprite flip and the tail's side, while a second clock times the wing swaps.
 */
#include "scenes/demo/DemoFlyer.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/time/Time.h"

void DemoFlyer::Start() {
    sprite_ = GetComponent<SpriteRenderer>();
    tail_ = transform().Find("Tail");
}

void DemoFlyer::Update() {
    const float dt = Time::deltaTime();
    clock_ += dt;
    const float w = 2.0f * Math::Pi / period;
    // Height swings at twice the sideways rate, which draws the eight; v below is the derivative
    // of p.
    const Vector2 p{centre.x + reach.x * std::sin(w * clock_), centre.y + reach.y * std::sin(2.0f * w * clock_)};
    const Vector2 v{reach.x * w * std::cos(w * clock_), reach.y * 2.0f * w * std::cos(2.0f * w * clock_)};
    transform().localPosition = Vector3(p, 0.0f);

    const bool facingLeft = v.x < 0;
    const float climb = std::atan2(v.y, std::abs(v.x)) * Math::Rad2Deg;
    // A flipped picture needs the opposite turn to raise its nose: a 30-degree climb gives 18
    // degrees going right and -18 going left.
    transform().SetLocalEulerAngles({0.0f, 0.0f, (facingLeft ? -1.0f : 1.0f) * 0.6f * climb});
    if (tail_ && facingLeft != facingLeft_) {
        // The tail root jumps to the other side: start its ribbon afresh rather than across the body.
        tail_->localPosition.x = facingLeft ? 1.28f : -1.28f;
        if (auto* ribbon = tail_->gameObject().GetComponent<TrailRenderer>()) ribbon->Clear();
    }
    facingLeft_ = facingLeft;

    flapClock_ += dt;
    if (flapClock_ >= flapInterval) {
        // Subtracting rather than zeroing carries the remainder over, so the flaps keep their
        // average rate.
        flapClock_ -= flapInterval;
        up_ = !up_;
    }
    if (sprite_) {
        sprite_->flipX = facingLeft;
        sprite_->sprite = up_ ? wingsUp : wingsDown;
    }
}
