/*
 * On late updates this copies the dragon's position and scale, then places the child from an angle
 * kept between frames.
 */
#include "powerups/KV_OrbitalHeart.h"

#include "dragon/KV_DragonController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/time/Time.h"

#include <cmath>

void KV_OrbitalHeart::Start() {
    if (!dragonController) dragonController = FindObjectOfType<KV_DragonController>();
}

void KV_OrbitalHeart::LateUpdate() {
    const KV_DragonController* dragon = dragonController.Get();
    if (!dragon) return;
    transform().SetPosition(dragon->transform().position());
    transform().localScale = dragon->transform().localScale;
    if (GameObject* turning = orbit.Get()) {
        // At 150 degrees per second a turn takes 2.4 s, and fmod keeps the angle small so it stays
        // precise. A radius of 5 gives 5 units sideways and 2 up.
        angle_ = std::fmod(angle_ + kTurnSpeed * Time::deltaTime(), 360.0f);
        const float a = glm::radians(angle_);
        turning->transform.localPosition = {std::cos(a) * orbitRadius, std::sin(a) * orbitRadius * 0.4f, 0.0f};
    }
}
