/*
 * Splits an egg's spin over two steps of a frame: Update watches for press and release and sets
 * the flags, then LateUpdate turns the egg from the pointer's movement. theSpeed drives the
 * rotation, and avgSpeed trails it while the finger is held, to be taken over once at release. A
 * press must hit this egg's own collider, while the spin accepts any collider that passes the
 * mask.
 */
#include "collection/KV_DragAndRotateSlowDown.h"

#include <array>
#include <span>

#include "collection/KV_ScrollingScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

void KV_DragAndRotateSlowDown::Start() {
    if (!hitCollider) hitCollider = GetComponent<Collider2D>();
    screens_.clear();
    // The search runs only here, so a screen created later is not in the list. Whether a listed
    // screen is active is asked anew each frame in LateUpdate.
    for (KV_ScrollingScreen* screen : FindObjectsOfType<KV_ScrollingScreen>(true))
        if (auto* component = dynamic_cast<Component*>(screen)) screens_.emplace_back(component);
}

bool KV_DragAndRotateSlowDown::PointerHits(Vector2 canvasPoint, bool own) const {
    // When a rect is set it decides alone; neither the mask nor `own` plays a part.
    if (const RectTransform* rect = hitRect.Get()) return rect->canvasRect().Contains(canvasPoint);
    Camera* cam = camera ? camera.Get() : Camera::main();
    const Vector2 world =
        cam ? Vector2(cam->CanvasToWorldPoint(canvasPoint)) : CanvasToWorld(CameraView{}, canvasPoint);
    // At most eight colliders under the point are looked at.
    std::array<Collider2D*, 8> hits{};
    ColliderFilter filter;
    filter.tags = std::span<const std::string>(mask);
    const int n = PhysicsWorld::Get().OverlapPoint(world, hits, filter);
    for (int i = 0; i < n; ++i)
        if (!own || hits[size_t(i)] == hitCollider.Get()) return true;
    return false;
}

void KV_DragAndRotateSlowDown::Update() {
    const Vector2 at = Input::pointerPosition();
    if (Input::GetPointerDown() && !pressed_) {
        // A press on a button lying over the egg is the button's.
        const bool onButton = EventSystem::ButtonFor(EventSystem::Get().Raycast(at)) != nullptr;
        if (!onButton && PointerHits(at, true)) OnPress();
    }
    // The second test ends the press even if the frame with the release itself was missed.
    if (pressed_ && (Input::GetPointerUp() || !Input::GetPointer())) OnRelease();
}

void KV_DragAndRotateSlowDown::OnPress() {
    pressed_ = true;
    isDragging = true;
    canSwipe = false;
    // A press within 0.1 s of the last release would otherwise have swiping switched back on under
    // the finger.
    CancelInvoke("EnableSwipe");
}

void KV_DragAndRotateSlowDown::OnRelease() {
    pressed_ = false;
    Invoke("EnableSwipe", kSwipeDelay, [this] { EnableSwipe(); });
}

void KV_DragAndRotateSlowDown::LateUpdate() {
    const float dt = Time::deltaTime();
    const float movement = Input::horizontalMovement();
    const bool held = Input::GetPointer() && PointerHits(Input::pointerPosition(), false);
    for (const Ref<Component>& screen : screens_) {
        Component* c = screen.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* scrolling = dynamic_cast<KV_ScrollingScreen*>(c); scrolling && !scrolling->IsScrolling())
            DragAndRotate(dt, movement, held);
    }
}

void KV_DragAndRotateSlowDown::DragAndRotate(float dt, float movement, bool held) {
    if (held) {
        // Ten pixels to the right give a speed of -0.5, which at the default rotationSpeed turns
        // the egg by -5 degrees this frame.
        theSpeed = Vector3(-movement * speedPerPixel, 0.0f, 0.0f);
        // At 60 frames a second the average closes about 8% of the gap each frame. The clamp keeps
        // a frame longer than 0.2 s from overshooting.
        avgSpeed += (theSpeed - avgSpeed) * Math::Clamp01(dt * kFollowRate);
    } else {
        // Runs once per press, on the first frame no longer held, so the spin starts from the
        // smoothed speed and not from the finger's last twitch.
        if (isDragging) {
            isDragging = false;
            theSpeed = avgSpeed;
        }
        const float k = Math::Clamp01(dt * lerpSpeed);
        // The sign is kept, so -0.5 eases towards -0.05 (by way of -0.4925 after 1/60 s at the
        // default lerpSpeed); a speed of zero counts as positive.
        const float idle = theSpeed.x < 0.0f ? -kIdleSpeed : kIdleSpeed;
        theSpeed.x = Math::LerpUnclamped(theSpeed.x, idle, k);
        theSpeed.y = Math::LerpUnclamped(theSpeed.y, 0.0f, k);
        theSpeed.z = Math::LerpUnclamped(theSpeed.z, 0.0f, k);
    }
    Transform& t = transform();
    // Multiplying on the right turns the egg about its own axes, however it is tilted already.
    t.localRotation = t.localRotation * Math::AngleAxis(theSpeed.x * rotationSpeed, {0, 1, 0}) *
                      Math::AngleAxis(theSpeed.y * rotationSpeed, {1, 0, 0});
}
