/*
 * Runs as a self-renewing loop: Start schedules the first flap, and every flap ends by scheduling
 * the next, while Update moves the whole object along x each frame. The label's pulse is an
 * endless tween running beside them.
 */
#include "flow/KV_LoadingManager.h"

#include <algorithm>

#include "platform/localization/Localization.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"
#include "presentation/KV_TweenIds.h"
#include "presentation/KV_LocalizedText.h"

void KV_LoadingManager::Awake() {
    if (loadingTMP) KV_LocalizedText::Set(*loadingTMP, "S_LOADING.LOADING");
}

void KV_LoadingManager::Start() {
    Invoke("Flap", 0.5f, [this] { Flap(); });
    if (loadingTMP) {
        Ref<Text> label = loadingTMP;
        // Each leg lasts 1 s and the yoyo plays it back, so one full pulse takes 2 s.
        Tween::Value(1.0f, 0.0f, 1.0f,
                     [label](float a) {
                         if (label) label->color.a = std::clamp(a, 0.0f, 1.0f);
                     })
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::Linear)
            .SetTarget(*label);
    }
}

void KV_LoadingManager::Update() {
    // x is set again every frame while y and z keep their values; a 0.02 s frame moves the object
    // 0.06 units.
    velocity.x = 3.0f;
    transform().localPosition += velocity * Time::deltaTime();
}

void KV_LoadingManager::Flap() { StartCoroutine(FlapRoutine()); }

// The next flap is booked only after the wings are up again, so flaps can't overlap: starts lie
// 0.25 s plus 0.5 to 2.5 s apart.
Routine KV_LoadingManager::FlapRoutine() {
    if (spriteRenderer) spriteRenderer->sprite = dragonDownSprite;
    if (tailTrail)
        TransformTween::ShakePosition(tailTrail->transform(), 2.5f, {0.0f, 0.25f, 0.0f}, 3, 90.0f, true)
            .SetId(TweenId::Tail);
    TransformTween::ShakeScale(transform(), 0.25f, Vector3(0.015f), 3, 90.0f, true).SetId(TweenId::Shake);
    co_await WaitForSeconds(0.25);
    if (spriteRenderer) spriteRenderer->sprite = dragonUpSprite;
    Invoke("Flap", Random::Range(0.5f, 2.5f), [this] { Flap(); });
}
