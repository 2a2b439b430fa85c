/*
 * Each press refills a countdown that scales the sine offsets given to the camera, so the shake
 * ends at exactly zero.
 */
#include "scenes/demo/DemoCameraShaker.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

void DemoCameraShaker::Start() { camera_ = GetComponent<Camera>(); }

void DemoCameraShaker::Update() {
    if (!camera_) return;
    if (Input::GetPointerDown()) left_ = duration;
    left_ = std::max(0.0f, left_ - Time::deltaTime());
    // The fade is linear: with 0.225 of 0.45 seconds left, a strength of 0.12 becomes 0.06.
    const float fade = duration > 0 ? left_ / duration : 0.0f;
    const float t = float(Time::time());
    camera_->positionShake = Vector3(std::sin(t * 47.0f), std::cos(t * 61.0f), 0.0f) * strength * fade;
    camera_->rotationShake = Vector3(0.0f, 0.0f, std::sin(t * 37.0f) * rollStrength * fade);
}
