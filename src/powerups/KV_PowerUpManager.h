#pragma once
// The run's power-ups: at most one timed power-up at a time plus the held dragon heart. Starting
// one applies its effects on the dragon, the camera, the time scale and the auras with tweens,
// shows the HUD's countdown and switches to the power-up music; ending it undoes exactly what it
// changed. The countdown runs in game time, so slowed time slows it too.

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Gradient.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "powerups/KV_PowerUp.h"

class Camera;
class Image;
class KV_AudioClip;
class KV_CosmicStarsManager;
class KV_DragonController;
class KV_FireBreathManager;
class KV_UIGameplay;
class Material;
class ParticleSystem;
class TrailRenderer;

class KV_PowerUpManager : public Component {
public:
    /// The tags of the tweens a power-up runs, finished together when it ends.
    static constexpr std::string_view kPowerUpTag = "PowerUp";
    /// The cosmic stars' emission and reach, and the chilli's breath length per second of the power-up.
    static constexpr float kStarsEmission = 3.0f;
    static constexpr float kStarsRadius = 2.0f;
    static constexpr float kFireBreathFactor = 3.0f;
    static constexpr float kDragonScale = 0.2f;  ///< the dragon's normal scale
    static constexpr float kCameraSize = 5.0f;   ///< the camera's normal orthographic size
    static constexpr float kWideCameraSize = 6.0f;

    const KV_PowerUp* activePowerUp = nullptr;
    float activeTime = 0.0f;
    float totalDuration = 0.0f;  ///< 0: no countdown
    Ref<KV_UIGameplay> UIGameplay;
    Ref<Camera> vCamera;
    bool hasDragonHeart = false;
    Ref<KV_DragonController> dragonController;
    Ref<TrailRenderer> trailRenderer;
    float initialTrailWidth = 1.0f;
    float initialTrailTime = 0.5f;
    Tween timeScaleTween;
    float initialVerticalPower = 5.0f;
    float initialHorizontalPower = 3.0f;
    Ref<KV_CosmicStarsManager> cosmicStarsManager;
    Ref<KV_FireBreathManager> fireBreathManager;
    std::shared_ptr<Material> initialDragonMaterial;
    std::shared_ptr<Material> thunderMaterial, frozenMaterial, ghostMaterial;
    Gradient ghostGradient;
    Ref<GameObject> orbitalHeart;
    Ref<ParticleSystem> luckyClovers, psychicWaves, fairyDust;
    /// Full-screen veil of the sands of time; its material's "_Alpha" is what fades.
    Ref<Image> sandstorm;
    std::shared_ptr<Material> sandstormMaterial;
    Ref<ParticleSystem> electricAura, frozenAura;
    const KV_AudioClip* powerUpTheme = nullptr;
    std::vector<const KV_PowerUp*> powerUps;  ///< every power-up a skill may grant

    /// Finds the dragon and what it starts from; run again when the first tap starts a run.
    void Start() override;
    /// The countdown.
    void Update() override;
    /// A scene that goes during slow motion leaves real time behind.
    void OnDestroy() override;

    /// Starts the first power-up with `id` (skills); an id missing from `powerUps` is refused.
    void SetPowerUp(int id, float modifiedDuration);
    /// Starts `powerUp`; a `modifiedDuration` of 0 means its own duration.
    void SetPowerUp(const KV_PowerUp& powerUp, float modifiedDuration);
    /// Id of the active timed power-up, or -1 (the heart does not count).
    int GetCurrentPowerUp() const { return activePowerUp ? activePowerUp->id : -1; }
    /// Ends the active power-up at once, undoing its effects.
    void DisableCurrentPowerUp();
    /// The countdown ends on the next frame.
    void StopPowerUp() { activeTime = totalDuration; }
    /// Game time at scale 1 at once; the slow-motion ramp stops.
    void KillTimeTweens();
    /// A running slow-motion ramp lands on its end value at once (before a pause stores it).
    void CompleteTimeScaleTween();
    void RemoveDragonHeart();
    /// Finishes every "PowerUp" tween, then brings the trail back over `duration` s and the speeds
    /// at once.
    void ResetTweens(float duration);

    /// Seconds left on the countdown (0 when none runs).
    float TimeLeft() const { return totalDuration > 0.0f ? std::max(0.0f, totalDuration - activeTime) : 0.0f; }

private:
    /// The skill rules that change a power-up's duration.
    void ApplyDurationRules();
    void ApplyStartEffects(const KV_PowerUp& p);
    void UndoEffects(const KV_PowerUp& p);
    void MarkUsed(int id);
    void ShowCountdown();
    /// Breathes fire or showers stars again (the two effects a repeated pickup restarts).
    void RestartRefreshedEffect(const KV_PowerUp& p);

    // Effect steps shared by several power-ups.
    void TweenCameraSize(float size);
    void TweenDragonScale(float scale, float duration, Ease ease);
    void TweenTrail(float width, float time, float duration, Ease ease);
    void TweenSpeed(float* speed, float end, float duration);
    void SetDragonLook(const std::shared_ptr<Material>& material, const Gradient* trailColors);
    void RestoreDragonLook();
    void SetDrawingOrder(int pictureOffset);
    void FadeSandstorm(float from, float to, bool hideAtEnd);
    void ThunderCloudBurst();
    void StartEmitter(const Ref<ParticleSystem>& emitter);
    void StopEmitter(const Ref<ParticleSystem>& emitter);

    float TrailStartWidth() const;
    void SetTrailStartWidth(float width);
    bool DragonDead() const;

    int initialPictureOrder_ = 0, initialTrailOrder_ = 0;
    bool ordersKnown_ = false;
};
