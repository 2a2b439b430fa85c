#include "presentation/KV_ImageSpriteSwitcher.h"

#include "platform/core/GameObject.h"
#include "platform/time/Random.h"
#include "platform/ui/Image.h"

void KV_ImageSpriteSwitcher::Start() {
    if (!image) image = gameObject().GetComponent<Image>();
    if (image) StartCoroutine(Blink());
}

Routine KV_ImageSpriteSwitcher::Blink() {
    for (;;) {
        if (image) image->sprite = spriteB;
        co_await WaitForSeconds(kBlinkSeconds);
        if (image) image->sprite = spriteA;
        co_await WaitForSeconds(Random::Range(kBlinkSeconds, 1.0f));
    }
}
