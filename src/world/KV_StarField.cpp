/*
 * Scatters stars over the upper canvas once, in Awake, and draws them with an opacity that changes
 * over time. The count must be set before Awake and not be negative; later changes to it do not
 * add stars.
 */
#include "world/KV_StarField.h"

#include <cmath>

#include "platform/render/Sprites.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"

void KV_StarField::Awake() {
    stars_.resize(size_t(count));
    for (Star& s : stars_) {
        // Denser towards the top of the sky.
        const float v = Random::value();
        // A v of 0.5 lands at 287.5, so about half the stars fall in the top quarter of the 1150
        // range.
        s.canvas = {Random::Range(0.0f, 1080.0f), v * v * 1150.0f};
        s.size = Random::Range(5.0f, 14.0f);
        s.phase = Random::Range(0.0f, 6.2831f);
    }
}

void KV_StarField::OnEnable() {
    drawer_.Attach(sortingOrder, [this](SDL_Renderer* r) { Draw(r); });
}

void KV_StarField::OnDisable() { drawer_.Detach(); }

void KV_StarField::Draw(SDL_Renderer* renderer) const {
    const float pixels = KV_ViewDrawer::RenderScale(renderer);
    SDL_Texture* texture =
        Sprites::Get(renderer, "misc/star.svg", int(std::ceil(14 * pixels)), int(std::ceil(14 * pixels)));
    const float t = float(Time::time());
    for (const Star& s : stars_) {
        // Swings between 0.1 and 1.0 about every 2.9 seconds.
        const float twinkle = 0.55f + 0.45f * std::sin(t * 2.2f + s.phase);
        KV_ViewDrawer::Blit(renderer, texture, {s.canvas.x - s.size * 0.5f, s.canvas.y - s.size * 0.5f, s.size, s.size},
                            Color(1.0f, 1.0f, 1.0f, twinkle));
    }
}
