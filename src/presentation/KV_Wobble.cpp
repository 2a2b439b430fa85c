/*
 * OnEnable does nothing until Start has run, so the first rocking begins in Start; Rock kills the
 * previous tween first, so two never turn the element at once.
 */
#include "presentation/KV_Wobble.h"

#include "platform/core/GameObject.h"

void KV_Wobble::OnEnable() {
    if (started_) Rock();
}

void KV_Wobble::Start() {
    started_ = true;
    Rock();
}

void KV_Wobble::OnDisable() { wobble_.Kill(); }

void KV_Wobble::Rock() {
    wobble_.Kill();
    Transform* t = &transform();
    wobble_ =
        Tween::Value(-intensity, intensity, duration, [t](float z) { t->localRotation = Math::Euler(0.0f, 0.0f, z); })
            .SetEase(ease)
            .SetLoops(-1, LoopType::Yoyo)
            .SetTarget(*this);
}
