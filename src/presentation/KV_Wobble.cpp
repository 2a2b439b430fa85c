#include "presentation/KV_Wobble.h"

#include "platform/core/GameObject.h"

void KV_Wobble::Start() {
    Transform* t = &transform();
    wobble_ =
        Tween::Value(-intensity, intensity, duration, [t](float z) { t->localRotation = Math::Euler(0.0f, 0.0f, z); })
            .SetEase(ease)
            .SetLoops(-1, LoopType::Yoyo)
            .SetTarget(transform());
}

void KV_Wobble::OnDisable() { wobble_.Kill(); }
