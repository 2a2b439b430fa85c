/*
 * Copies the dragon's position after the frame's updates; with no dragon found, the auras stay
 * where they are.
 */
#include "powerups/KV_PowerUpAuras.h"

#include "dragon/KV_DragonController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

void KV_PowerUpAuras::Start() {
    if (!dragonController) dragonController = FindObjectOfType<KV_DragonController>();
}

void KV_PowerUpAuras::LateUpdate() {
    if (const KV_DragonController* dragon = dragonController.Get())
        transform().SetPosition(dragon->transform().position());
}
