#include "world/KV_StarField.h"

#include "platform/time/Random.h"

void KV_StarField::Awake() {
    stars_.resize(size_t(count));
    for (Star& s : stars_) {
        // Denser towards the top of the sky.
        const float v = Random::value();
        s.canvas = {Random::Range(0.0f, 1080.0f), v * v * 1150.0f};
        s.size = Random::Range(5.0f, 14.0f);
        s.phase = Random::Range(0.0f, 6.2831f);
    }
}
