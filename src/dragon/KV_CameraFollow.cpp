/*
 * Ties the camera to the dragon with two one-shot tweens of the horizontal follow offset and a
 * height clamp that runs every frame. Start gathers the camera, height lock and dragon that Update
 * works with. The end of the intro tween sets the dragon's canStart, which hands control from the
 * camera to the player's touch.
 */
#include "dragon/KV_CameraFollow.h"

#include <algorithm>

#include "dragon/KV_DragonController.h"
#include "flow/KV_GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "presentation/LockCameraY.h"

void KV_CameraFollow::Start() {
    vCam = GetComponent<Camera>();
    vCamTransposer = vCam;
    heightLock = GetComponent<LockCameraY>();
    if (!dragonController) dragonController = FindObjectOfType<KV_DragonController>();
    if (Camera* camera = vCam.Get(); camera && dragonController) {
        camera->follow = &dragonController->gameObject();
        // Without a height lock component the camera's own lockedY holds the height, the same
        // choice Update makes when it picks the value to clamp.
        if (!heightLock) camera->lockY = true;
    }
}

void KV_CameraFollow::Update() {
    Camera* camera = vCamTransposer.Get();
    if (!camera) return;
    const GameState state = KV_GameManager::instance ? KV_GameManager::instance->gameState : GameState::Boot;
    if ((state == GameState::Home || state == GameState::Revived) && !initialized) {
        initialized = true;
        Ref<KV_DragonController> dragon = dragonController;
        // OutBack carries the offset from 10 a little past 0 before it settles there.
        Tween::Value(kIntroOffset, 0.0f, kIntroTime, [camera](float x) { camera->followOffset.x = x; })
            .SetEase(Ease::OutBack)
            .SetTarget(*camera)
            .OnComplete([dragon] {
                if (dragon) dragon->canStart = true;
            });
    }
    if (state == GameState::Gameplay && !offsetted) {
        offsetted = true;
        Tween::To([camera] { return camera->followOffset.x; }, [camera](float x) { camera->followOffset.x = x; },
                  kRunOffset, kRunOffsetTime)
            .SetEase(Ease::InQuad)
            .SetTarget(*camera);
    }
    if (KV_DragonController* dragon = dragonController.Get()) {
        const float y = dragon->transform().position().y;
        float& held = heightLock ? heightLock->m_YPosition : camera->lockedY;
        // With the view at 0 and the dragon at 5, the inner clamp gives 2. With the dragon at 7 it
        // gives 4, which the outer clamp cuts to 3.
        held = std::clamp(std::clamp(held, y - kHeightDeadBand, y + kHeightDeadBand), -kMaxViewHeight, kMaxViewHeight);
    }
}
