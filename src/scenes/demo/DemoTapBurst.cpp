/*
 * Turns an accepted press into two effects at the same point in time: sparks emitted in world
 * space and a tweened camera shake.
 */
#include "scenes/demo/DemoTapBurst.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "presentation/KV_TweenIds.h"

void DemoTapBurst::Update() {
    if (!Input::GetPointerDown() || Input::IsPointerOverUI()) return;
    // With the default limit, a press at y 1200 is left to the egg, while one at exactly 1100
    // still bursts.
    if (Input::pointerPosition().y > eggAreaTop) return;
    BurstAt(Input::pointerPosition());
}

void DemoTapBurst::BurstAt(Vector2 canvas) {
    // Sparks and camera are checked separately, so a missing reference drops its own half of the
    // effect and leaves the other working.
    if (sparks) {
        const Vector2 w = CanvasToWorld(Camera::CurrentView(), canvas);
        sparks->transform().SetPosition({w.x, w.y, 0.0f});
        sparks->Emit(count);
    }
    if (Camera* cam = camera.Get()) {
        // A new tap restarts the shake instead of stacking another one on it.
        TweenManager::Get().Complete(TweenId::CameraShakePosition);
        Tween::Shake([cam] { return cam->positionShake; }, [cam](Vector3 v) { cam->positionShake = v; }, 0.4f,
                     Vector3(0.12f, 0.12f, 0.0f), 10, 90.0f, true)
            .SetId(TweenId::CameraShakePosition)
            .SetTarget(*cam);
    }
}
