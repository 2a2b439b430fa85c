/*
 * Fades a scenery image in and out at random intervals. Awake makes it transparent, Update
 * schedules the first storm once gameplay begins, and CallSandstorm then books its own next run
 * until OnDisable cancels it.
 */
#include "world/KV_Sandstorm.h"

#include <algorithm>

#include "flow/KV_GameManager.h"
#include "platform/time/Random.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "world/KV_SceneryImage.h"

void KV_Sandstorm::Awake() {
    if (!sandstormMaterial) sandstormMaterial = GetComponent<KV_SceneryImage>();
    if (sandstormMaterial) sandstormMaterial->alpha = 0.0f;
    initialized = false;
}

void KV_Sandstorm::Update() {
    if (initialized || !KV_GameManager::instance || KV_GameManager::instance->gameState != GameState::Gameplay) return;
    initialized = true;
    // Halves the usual wait before the first storm: 20 to 40 gives 10 to 20 seconds.
    Invoke("CallSandstorm", Random::Range(apparitionInterval.x, apparitionInterval.y) * 0.5f,
           [this] { CallSandstorm(); });
}

void KV_Sandstorm::OnDisable() { CancelInvoke(); }

void KV_Sandstorm::CallSandstorm() {
    KV_SceneryImage* image = sandstormMaterial.Get();
    if (image) {
        TweenManager::Get().Complete(*image);
        Ref<KV_SceneryImage> target = image;
        auto setAlpha = [target](float a) {
            if (target) target->alpha = a;
        };
        Tween::Value(0.0f, kPeakAlpha, kFadeSeconds, setAlpha).SetEase(Ease::Linear).SetTarget(*image);
        const float hold = Random::Range(durationInterval.x, durationInterval.y) - kFadeSeconds;
        // With a duration of 8 the delay is 5: the rise ends at 3 and the fall runs from 5 to 8.
        // Durations under 6 would overlap the fades.
        Tween::Value(kPeakAlpha, 0.0f, kFadeSeconds, setAlpha)
            .SetEase(Ease::Linear)
            .SetDelay(std::max(hold, 0.0f))
            .SetTarget(*image);
    }
    Invoke("CallSandstorm", Random::Range(apparitionInterval.x, apparitionInterval.y), [this] { CallSandstorm(); });
}
