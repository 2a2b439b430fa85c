/*
 * Drives a star's rotation and opacity from frame time, keeping its own clock so the pulse runs on
 * smoothly.
 */
#include "scenes/demo/DemoTwinkle.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

void DemoTwinkle::Start() { sprite_ = GetComponent<SpriteRenderer>(); }

void DemoTwinkle::Update() {
    clock_ += Time::deltaTime();
    transform().Rotate({0.0f, 0.0f, turnSpeed * Time::deltaTime()});
    // The sine runs from -1 to 1, so alpha stays between 0.10 and 1.00, with one pulse about every
    // 2.9 seconds.
    if (sprite_) sprite_->color.a = 0.55f + 0.45f * std::sin(2.2f * clock_ + phase);
}
