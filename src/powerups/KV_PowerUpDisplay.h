#pragma once
// The power-up slot of a tile: when the tile rolls a power-up it takes one by weight (or the one a
// skill forces), shows its picture floating up and down inside an aura in the power-up's colours,
// and waits for the dragon (or a destroying particle) to take it. The slot carries the tag
// "PowerUp"; the tile shows and hides it.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class KV_PowerUp;
class KV_UIManager;
class ParticleSystem;
class SpriteRenderer;

class KV_PowerUpDisplay : public Component {
public:
    static constexpr float kLevitation = 0.2f;      ///< local units up and down from the middle
    static constexpr float kLevitationTime = 2.0f;  ///< seconds each way

    const KV_PowerUp* powerUp = nullptr;
    std::vector<const KV_PowerUp*> powerUps;  ///< the power-ups this slot can offer
    /// The picture (a child of the slot, found on creation when not set); it is what floats.
    Ref<SpriteRenderer> spriteRenderer;
    Ref<ParticleSystem> powerUpAuraParticles, primaryAuraParticles, secondaryAuraParticles;
    Ref<KV_UIManager> UIManager;

    void Awake() override;

    /// Shows the slot with a newly chosen power-up.
    void EnablePowerUp();
    void DisablePowerUp();
    /// The skill's forced power-up when its chance holds, else a weighted pick.
    const KV_PowerUp* GetRandomPowerUp();
    /// The picture floats up and down without end.
    void LevitateAnimation();

private:
    const KV_PowerUp* FirstWithId(int id) const;
    std::vector<int> weights_;  // sized once: choosing allocates nothing
};
