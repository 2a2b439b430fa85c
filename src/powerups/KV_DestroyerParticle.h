#pragma once
// Sits on an emitter whose particles break the course: a particle that touches a royal, chest, egg,
// power-up or tower consumes it as the dragon would, paying the same (a power-up slot is only
// destroyed, never granted). The emitter reports each object hit once per physics step.

#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/particles/ParticleTypes.h"

class GameObject;
class KV_DragonController;
class KV_PowerUpManager;
class KV_RoyalDisplay;
class ParticleSystem;

class KV_DestroyerParticle : public Component {
public:
    Ref<KV_DragonController> dragonController;
    Ref<ParticleSystem> particles;  ///< the emitter it belongs to (found on the same object)
    /// This step's events for the object being handled, reused.
    std::vector<ParticleCollisionEvent> collisionEvents;

    void Awake() override;
    void Start() override;

    /// One report: `other` was touched by the particles whose `events` are given.
    void OnParticleCollision(GameObject& other, std::span<const ParticleCollisionEvent> events);

private:
    void ConsumeRoyal(KV_RoyalDisplay& royal);
    /// The crown-doubling skill while something is held.
    void CheckExtraCrown();
    Ref<KV_PowerUpManager> powerUps_;
};
