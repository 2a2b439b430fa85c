/*
 * Alternates an image between two sprites with one endless coroutine, started by Start the first
 * time and by OnEnable afterwards.
 */
#include "presentation/KV_ImageSpriteSwitcher.h"

#include "platform/core/GameObject.h"
#include "platform/time/Random.h"
#include "platform/ui/Image.h"

void KV_ImageSpriteSwitcher::OnEnable() {
    // Skipped before Start has run; otherwise both would launch a loop and the two would fight
    // over the sprite.
    if (started_ && image) StartCoroutine(Blink());
}

void KV_ImageSpriteSwitcher::Start() {
    started_ = true;
    if (!image) image = gameObject().GetComponent<Image>();
    if (image) StartCoroutine(Blink());
}

void KV_ImageSpriteSwitcher::OnDisable() {
    // Switching off can interrupt the blink while spriteB is showing.
    if (image) image->sprite = spriteA;
}

Routine KV_ImageSpriteSwitcher::Blink() {
    for (;;) {
        if (image) image->sprite = spriteB;
        co_await WaitForSeconds(kBlinkSeconds);
        if (image) image->sprite = spriteA;
        co_await WaitForSeconds(Random::Range(kBlinkSeconds, 1.0f));
    }
}
