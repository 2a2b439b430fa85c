// What each power-up changes when it starts and how that is undone when it ends.

#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "dragon/KV_FireBreathManager.h"
#include "flow/KV_GameMode.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "powerups/KV_CosmicStarsManager.h"
#include "powerups/KV_PowerUpManager.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_TweenIds.h"
#include "presentation/KV_Cues.h"

namespace {
constexpr float kEffectTime = 2.0f;
constexpr float kThunderDashTime = 5.0f;
constexpr float kSandstormAlpha = 0.4f;
constexpr float kSandstormFade = 0.35f;
constexpr int kGhostOrderRise = 2;  // the ghost draws over what the dragon normally covers

// Made when the program starts, not on the first power-up of a run.
const Gradient kPlainWhite = Gradient::TwoColor(Color(1.0f), Color(1.0f), 1.0f, 1.0f);
// Callers take the address of the result, which stays valid because it refers to the constant
// above and not to a temporary; SetDragonLook then copies the colours into the trail.
const Gradient& PlainWhite() { return kPlainWhite; }
}  // namespace

// Trail and speed targets are computed from the stored initial values, not from the current ones,
// so starting the same power-up again does not multiply an earlier boost. Without a dragon its
// speed steps are skipped, and the helpers check for it themselves.
void KV_PowerUpManager::ApplyStartEffects(const KV_PowerUp& p) {
    KV_DragonController* dragon = dragonController.Get();
    const auto L = [&p](float a, float b) { return p.ScaleByPower(a, b); };
    switch (p.id) {
        case KV_PowerUp::GiantMushroom:
            TweenDragonScale(0.6f * L(1, 2), kEffectTime, Ease::OutElastic);
            TweenTrail(initialTrailWidth * 3.0f * L(1, 2), initialTrailTime * 3.0f * L(1, 2), kEffectTime,
                       Ease::OutCubic);
            if (dragon) {
                TweenSpeed(&dragon->verticalSpeed, initialVerticalPower * 1.25f * L(1, 2), kEffectTime);
                TweenSpeed(&dragon->horizontalSpeed, initialHorizontalPower * 1.25f * L(1, 2), kEffectTime);
            }
            break;
        case KV_PowerUp::FairyDust:
            StartEmitter(fairyDust);
            TweenDragonScale(0.1f * L(1, 0.5f), kEffectTime, Ease::OutElastic);
            TweenTrail(initialTrailWidth * 0.5f * L(1, 0.5f), initialTrailTime * 0.5f * L(1, 0.5f), kEffectTime,
                       Ease::OutElastic);
            break;
        case KV_PowerUp::DragonSenses:
            TweenCameraSize(p.newCameraOrthographicSize);
            break;
        case KV_PowerUp::DragonChilli:
            PlaySound(Sound::BreathFire);
            if (fireBreathManager) fireBreathManager->PlayFireBreath(float(p.duration) * kFireBreathFactor);
            TweenCameraSize(kWideCameraSize);
            break;
        case KV_PowerUp::ThunderCloud:
            StartEmitter(electricAura);
            TweenCameraSize(kWideCameraSize);
            if (dragon) {
                TweenSpeed(&dragon->verticalSpeed, initialVerticalPower * 1.25f * L(1, 2), kEffectTime);
                // Speed tweens are linear, so this one is a long build-up: with L at 1 and a start
                // at the initial speed, it passes 1.8 times that speed after 1 second and reaches
                // 5 times after 5.
                TweenSpeed(&dragon->horizontalSpeed, initialHorizontalPower * 5.0f * L(1, 2), kThunderDashTime);
            }
            SetDragonLook(thunderMaterial, &PlainWhite());
            if (dragon) TweenManager::Get().Complete(dragon->transform());
            break;
        case KV_PowerUp::SandsOfTime: {
            // Only one tween may drive the global time scale. Without this, an earlier one still
            // easing back to 1 would keep writing against the new one.
            timeScaleTween.Kill();
            timeScaleTween = Tween::To([] { return Time::timeScale(); }, [](float s) { Time::SetTimeScale(s); },
                                       p.newTimeScale, kEffectTime)
                                 .SetEase(Ease::OutCubic)
                                 .SetTarget(*this);
            FadeSandstorm(0.0f, kSandstormAlpha, false);
            break;
        }
        case KV_PowerUp::CosmicStars:
            if (cosmicStarsManager)
                cosmicStarsManager->PlayCosmicStars(kStarsEmission, float(p.duration), kStarsRadius);
            break;
        case KV_PowerUp::LuckyCharm:
            StartEmitter(luckyClovers);
            break;
        case KV_PowerUp::CurvedSpoon:
            StartEmitter(psychicWaves);
            break;
        case KV_PowerUp::FrozenDragon:
            StartEmitter(frozenAura);
            // At once, yet through the tag, so the next reset finds it.
            if (dragon) TweenSpeed(&dragon->horizontalSpeed, initialHorizontalPower * 0.5f * L(1, 2), 0.0f);
            SetDragonLook(frozenMaterial, &PlainWhite());
            break;
        case KV_PowerUp::GhostDragon:
            SetDragonLook(ghostMaterial, &ghostGradient);
            SetDrawingOrder(kGhostOrderRise);
            break;
        default:
            break;
    }
}

// Trail and speed changes are put back by ResetTweens, which is called here only for ThunderCloud
// and FrozenDragon; the GiantMushroom and FairyDust cases return just the scale, and stop the
// emitter where there is one.
void KV_PowerUpManager::UndoEffects(const KV_PowerUp& p) {
    KV_DragonController* dragon = dragonController.Get();
    switch (p.id) {
        case KV_PowerUp::GiantMushroom:
            TweenDragonScale(kDragonScale, 1.0f, Ease::Linear);
            break;
        case KV_PowerUp::FairyDust:
            StopEmitter(fairyDust);
            TweenDragonScale(kDragonScale, kEffectTime, Ease::OutElastic);
            break;
        case KV_PowerUp::DragonSenses:
            TweenCameraSize(kCameraSize);
            break;
        case KV_PowerUp::DragonChilli:
            if (fireBreathManager) fireBreathManager->StopFireBreath();
            TweenCameraSize(kCameraSize);
            break;
        case KV_PowerUp::ThunderCloud:
            StopEmitter(electricAura);
            // This comes before the speeds are written: a speed tween still running would
            // otherwise overwrite the restored value on its next step. The horizontal build-up
            // lasts 5 seconds, so it can still be under way here.
            ResetTweens(0.0f);
            TweenCameraSize(kCameraSize);
            if (dragon) {
                dragon->velocity = Vector3(0.0f);
                dragon->verticalSpeed = initialVerticalPower;
                dragon->horizontalSpeed = initialHorizontalPower;
            }
            ThunderCloudBurst();
            RestoreDragonLook();
            if (dragon) {
                // The scale is set outright on the next line, and a scale tween left alive would
                // move it away again.
                TweenManager::Get().Kill(dragon->transform());
                dragon->transform().localScale = Vector3(kDragonScale);
            }
            break;
        case KV_PowerUp::SandsOfTime:
            // With the dragon dead no tween back to 1 is started. Otherwise the time scale eases
            // to 1 from wherever it stands, even if the slow-down had not finished.
            if (DragonDead()) {
                KillTimeTweens();
            } else {
                timeScaleTween.Kill();
                timeScaleTween = Tween::To([] { return Time::timeScale(); }, [](float s) { Time::SetTimeScale(s); },
                                           1.0f, kEffectTime)
                                     .SetEase(Ease::OutCubic)
                                     .SetTarget(*this);
            }
            FadeSandstorm(kSandstormAlpha, 0.0f, true);
            break;
        case KV_PowerUp::CosmicStars:
            if (cosmicStarsManager) cosmicStarsManager->StopCosmicStars();
            break;
        case KV_PowerUp::LuckyCharm:
            StopEmitter(luckyClovers);
            break;
        case KV_PowerUp::CurvedSpoon:
            StopEmitter(psychicWaves);
            break;
        case KV_PowerUp::FrozenDragon:
            StopEmitter(frozenAura);
            ResetTweens(0.0f);
            if (dragon) {
                dragon->verticalSpeed = initialVerticalPower;
                dragon->horizontalSpeed = initialHorizontalPower;
            }
            RestoreDragonLook();
            break;
        case KV_PowerUp::GhostDragon:
            RestoreDragonLook();
            SetDrawingOrder(0);
            break;
        default:
            break;
    }
}

// Finishes the tagged trail and speed tweens, then puts the initial values over their end values.
// The duration matters to the trail alone: the speeds return at once in either case.
void KV_PowerUpManager::ResetTweens(float duration) {
    // Must come first. The trail tweens started below carry the same tag, so completing afterwards
    // would make them jump straight to their end.
    TweenManager::Get().Complete(kPowerUpTag);
    if (duration > 0.0f) {
        TweenTrail(initialTrailWidth, initialTrailTime, duration, Ease::OutCubic);
    } else {
        SetTrailStartWidth(initialTrailWidth);
        if (trailRenderer) trailRenderer->time = initialTrailTime;
    }
    if (KV_DragonController* dragon = dragonController.Get()) {
        dragon->verticalSpeed = initialVerticalPower;
        dragon->horizontalSpeed = initialHorizontalPower;
    }
}

void KV_PowerUpManager::TweenCameraSize(float size) {
    Camera* camera = vCamera.Get();
    if (!camera) return;
    // Killing leaves the size where it is, so the new tween sets out from what the screen shows
    // now, with no jump.
    TweenManager::Get().Kill(TweenId::CameraOrthoSize);
    TweenManager::Get().Complete(TweenId::OrthoSize);  // a punch-in zoom would fight the new size
    Ref<Camera> kept = camera;
    Tween::To([kept] { return kept ? kept->orthographicSize : kCameraSize; },
              [kept](float s) {
                  if (kept) kept->orthographicSize = s;
              },
              size, kEffectTime)
        .SetEase(Ease::OutCubic)
        .SetTarget(*camera)
        .SetId(TweenId::CameraOrthoSize);
}

void KV_PowerUpManager::TweenDragonScale(float scale, float duration, Ease ease) {
    KV_DragonController* dragon = dragonController.Get();
    if (!dragon) return;
    // An earlier scale tween is brought to its end first, so two of them do not write the scale
    // together and this one starts from a settled size.
    TweenManager::Get().Complete(dragon->transform());
    // A flap's squash is a shake that ends on the scale it began with: one still running when the
    // growth ends would leave the dragon at a size in between, so it is cut short there.
    Ref<KV_DragonController> kept = dragon;
    TransformTween::Scale(dragon->transform(), scale, duration).SetEase(ease).OnComplete([kept, scale] {
        if (!kept) return;
        TweenManager::Get().Kill(TweenId::Shake);
        kept->transform().localScale = Vector3(scale);
    });
}

void KV_PowerUpManager::TweenTrail(float width, float time, float duration, Ease ease) {
    TrailRenderer* trail = trailRenderer.Get();
    if (!trail) return;
    Ref<TrailRenderer> kept = trail;
    // The width goes through the manager, since it is not a plain field of the trail but the
    // product worked out in TrailStartWidth.
    Ref<KV_PowerUpManager> self = this;
    Tween::To([self] { return self ? self->TrailStartWidth() : 0.0f; },
              [self](float w) {
                  if (self) self->SetTrailStartWidth(w);
              },
              width, duration)
        .SetEase(ease)
        .SetTarget(*trail)
        .SetId(kPowerUpTag);
    Tween::To([kept] { return kept ? kept->time : 0.0f; },
              [kept](float t) {
                  if (kept) kept->time = t;
              },
              time, duration)
        .SetEase(ease)
        .SetTarget(*trail)
        .SetId(kPowerUpTag);
}

// The pointer must lead to a field of the current dragon's controller. The lambdas keep it raw,
// and only the target set on the tween ties their life to the object it points into.
void KV_PowerUpManager::TweenSpeed(float* speed, float end, float duration) {
    KV_DragonController* dragon = dragonController.Get();
    if (!dragon) return;
    // A duration of zero or less writes the value now and creates no tween, so nothing is left
    // under the tag.
    if (duration <= 0.0f) {
        *speed = end;
        return;
    }
    // The speed lives in the controller: the tween dies with it.
    Tween::To([speed] { return *speed; }, [speed](float v) { *speed = v; }, end, duration)
        .SetEase(Ease::Linear)
        .SetTarget(*dragon)
        .SetId(kPowerUpTag);
}

// Sprite and trail share one material object, so a later change to it shows on both. A null
// trailColors leaves the trail's gradient as it is; either renderer may be missing.
void KV_PowerUpManager::SetDragonLook(const std::shared_ptr<Material>& material, const Gradient* trailColors) {
    KV_DragonController* dragon = dragonController.Get();
    if (!dragon) return;
    if (dragon->spriteRenderer) dragon->spriteRenderer->material = material;
    if (TrailRenderer* trail = trailRenderer.Get()) {
        trail->material = material;
        if (trailColors) trail->colorGradient = *trailColors;
    }
}

// The look is restored without a gradient because the trail's colours belong to the dragon's own
// data and are read from tailColor afterwards. Without that data the trail gets its material back
// and keeps the gradient it has.
void KV_PowerUpManager::RestoreDragonLook() {
    SetDragonLook(initialDragonMaterial, nullptr);
    KV_DragonController* dragon = dragonController.Get();
    if (TrailRenderer* trail = trailRenderer.Get(); trail && dragon && dragon->dragon)
        trail->colorGradient = dragon->dragon->tailColor;
}

// The offset is added to the stored orders, not to the current ones, so repeated calls do not add
// up and 0 restores the start. With orders 20 and 19 an offset of 2 gives 22 and 21, and the
// dragon still covers its trail.
void KV_PowerUpManager::SetDrawingOrder(int pictureOffset) {
    KV_DragonController* dragon = dragonController.Get();
    if (!dragon || !ordersKnown_) return;
    if (dragon->spriteRenderer) dragon->spriteRenderer->SetSortingOrder(initialPictureOrder_ + pictureOffset);
    if (trailRenderer) trailRenderer->SetSortingOrder(initialTrailOrder_ + pictureOffset);
}

void KV_PowerUpManager::FadeSandstorm(float from, float to, bool hideAtEnd) {
    Image* veil = sandstorm.Get();
    if (!veil) return;
    // Finishing an earlier fade-out runs its handler, which hides the veil. That has to happen
    // before the line below shows it, or the new fade would play on a hidden object.
    TweenManager::Get().Complete(*veil);
    veil->gameObject().SetActive(true);
    Ref<Image> kept = veil;
    std::shared_ptr<Material> material = sandstormMaterial;
    // The fade runs from the given value, not from the present alpha: halfway through a fade from
    // 0 to 0.4, at 0.175 seconds, the alpha is 0.2.
    Tween tween = Tween::Value(from, to, kSandstormFade,
                               [kept, material](float a) {
                                   if (material) material->SetFloat("_Alpha", a);
                                   if (kept) kept->color.a = a;
                               })
                      .SetEase(Ease::Linear)
                      .SetUpdate(true)
                      .SetTarget(*veil);
    if (hideAtEnd)
        tween.OnComplete([kept] {
            if (kept) kept->gameObject().SetActive(false);
        });
}

void KV_PowerUpManager::ThunderCloudBurst() {
    // Nothing is paid once the dragon has died.
    if (KV_DragonController* dragon = dragonController.Get(); dragon && !dragon->isDead)
        dragon->ThunderCloudExplosion();
}

void KV_PowerUpManager::StartEmitter(const Ref<ParticleSystem>& emitter) {
    if (!emitter) return;
    emitter->gameObject().SetActive(true);
    emitter->Play();
}

void KV_PowerUpManager::StopEmitter(const Ref<ParticleSystem>& emitter) {
    if (emitter) emitter->Stop();
}

// What the trail shows at its start is the curve's first value times the multiplier: 0.5 and 4
// give 2. Without a trail the width is 0.
float KV_PowerUpManager::TrailStartWidth() const {
    const TrailRenderer* trail = trailRenderer.Get();
    return trail ? trail->widthCurve.Evaluate(0.0f) * trail->widthMultiplier : 0.0f;
}

void KV_PowerUpManager::SetTrailStartWidth(float width) {
    TrailRenderer* trail = trailRenderer.Get();
    if (!trail) return;
    // The curve keeps its shape; its start reaches `width`.
    const float start = trail->widthCurve.Evaluate(0.0f);
    // This inverts TrailStartWidth: for a width of 3 and a curve starting at 0.5 the multiplier
    // becomes 6, which reads back as 3. For a curve that starts at 0 the width itself becomes the
    // multiplier, which avoids a division by zero.
    trail->widthMultiplier = start > 0.0f ? width / start : width;
}
