/*
 * Moves its object along a path of two sines until the pointer is first used, then follows the
 * pointer for good.
 */
#include "scenes/demo/DemoPointerFollower.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

// Starts from the present position, so a pointer at rest does not count as having moved.
void DemoPointerFollower::Start() { lastPointer_ = Input::pointerPosition(); }

void DemoPointerFollower::Update() {
    clock_ += Time::deltaTime();
    const Vector2 pointer = Input::pointerPosition();
    if (Input::GetPointerDown() || Input::GetPointer() || pointer != lastPointer_) following_ = true;
    lastPointer_ = pointer;
    if (following_) {
        const Vector2 w = CanvasToWorld(Camera::CurrentView(), pointer);
        transform().SetPosition({w.x, w.y, 0.0f});
    } else {
        transform().SetPosition({1.7f * std::sin(1.1f * clock_), 0.3f + 1.0f * std::sin(1.7f * clock_), 0.0f});
    }
}
