/*
 * Runs an egg pickup from its idle bob to its collection. Enabling the object starts an endless
 * bob around a remembered rest height, and disabling it stops the bob and restores that height.
 * Collecting plays the feedback, credits the save and switches the object off, so the same pickup
 * can be enabled again later.
 */
#include "collection/KV_EggDisplay.h"

#include "dragon/KV_DragonController.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_VFXManager.h"
#include "presentation/KV_VibrationManager.h"
#include "world/KV_LootParticlesSystem.h"

void KV_EggDisplay::Start() {
    if (!dragonController) dragonController = FindObjectOfType<KV_DragonController>();
}

Transform* KV_EggDisplay::Animated() {
    // The first child found is kept in animator, so OnDisable restores the same object that was
    // moved.
    if (!animator && transform().childCount() > 0) animator = &transform().children().front()->gameObject();
    return animator ? &animator->transform : nullptr;
}

void KV_EggDisplay::OnEnable() {
    Transform* t = Animated();
    if (!t) return;
    // The rest height is read only once, so repeated enabling cannot make the egg creep upwards.
    if (!hasRest_) {
        restY_ = t->localPosition.y;
        hasRest_ = true;
    }
    // A slow float up and down, so the egg reads as something to take rather than scenery.
    Ref<GameObject> moved = animator;
    // The tween captures copies and a checked reference instead of this component, so a step after
    // the egg is gone does nothing.
    const float rest = restY_;
    bob_ = Tween::Value(0.0f, 1.0f, kBobSeconds,
                        [moved, rest](float k) {
                            if (moved) moved->transform.localPosition.y = rest + kBobHeight * k;
                        })
               .SetEase(Ease::InOutQuad)
               .SetLoops(-1, LoopType::Yoyo)
               .SetTarget(*t);
}

void KV_EggDisplay::OnDisable() {
    // The bob ends first, so no later step can overwrite the restored height.
    bob_.Kill();
    if (animator && hasRest_) animator->transform.localPosition.y = restY_;
}

void KV_EggDisplay::EnableEgg() { gameObject().SetActive(true); }

void KV_EggDisplay::DisableEgg() { gameObject().SetActive(false); }

void KV_EggDisplay::DestroyEgg() {
    if (auto* audio = KV_AudioManager::instance) audio->PlayAudioClip(Sound::ShinyWin);
    if (auto* haptics = KV_VibrationManager::instance) haptics->HapticFeedback(Haptic::MediumImpact);
    // Looked up again because Start may have found no controller.
    if (!dragonController) dragonController = FindObjectOfType<KV_DragonController>();
    if (KV_DragonController* dragon = dragonController.Get(); dragon && dragon->lootParticlesSystem)
        dragon->lootParticlesSystem->PlayEggParticles();
    const Transform* first = transform().childCount() > 0 ? transform().children().front() : &transform();
    if (auto* vfx = KV_VFXManager::instance) vfx->EmitFromPosition(Effect::MisteryEggExplosion, first->position());
    if (auto* persistence = KV_PersistenceManager::instance) persistence->saveData.AddMisteryEgg(1);
    // Comes last, as switching the object off also runs OnDisable, which ends the bob.
    DisableEgg();
}
