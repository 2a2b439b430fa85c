/*
 * Accumulates a horizontal texture offset each frame and copies it to the image only when the
 * picture may move. The offset keeps growing while the picture is held. With no dragon, it moves
 * only in the dragon selection and quests states.
 */
#include "world/KV_Parallax.h"

#include <cmath>

#include "dragon/KV_DragonController.h"
#include "flow/KV_GameManager.h"
#include "platform/core/Runtime.h"
#include "platform/time/Time.h"
#include "world/KV_SceneryImage.h"

void KV_Parallax::Start() {
    if (!image) image = GetComponent<KV_SceneryImage>();
    dragon = FindObjectOfType<KV_DragonController>();
}

void KV_Parallax::Update() {
    const float dt = Time::deltaTime();
    textureOffset.x += dt * scrollSpeed * 0.5f;
    const GameState state = KV_GameManager::instance ? KV_GameManager::instance->gameState : GameState::Boot;
    bool show = false;
    if (KV_DragonController* d = dragon.Get()) {
        // The cube makes speed count strongly: at 3 this adds the idle rate once more, at 6 it
        // adds eight times that rate.
        textureOffset.x += dt * scrollSpeed * 0.5f * std::pow(d->horizontalSpeed / 3.0f, 3.0f);
        show = !(state == GameState::Gameplay && d->velocity.x == 0.0f);
    } else {
        show = state == GameState::DragonSelection || state == GameState::Quests;
    }
    if (show && image) image->mainTextureOffset.x = textureOffset.x;
}
