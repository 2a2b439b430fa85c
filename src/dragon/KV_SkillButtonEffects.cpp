// What each button skill does when pressed. Power-ups granted here last the skill's primary value.

#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "dragon/KV_SkillButton.h"
#include "dragon/SkillId.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_UIGameplay.h"
#include "flow/KV_UIManager.h"
#include "platform/time/Random.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "powerups/KV_PowerUp.h"
#include "powerups/KV_PowerUpManager.h"
#include "world/KV_Theme.h"

namespace {
// All skill velocity tweens share this tag, so starting one ends the one before and two never
// write velocity.x together.
constexpr std::string_view kVelocityTag = "SkillVelocity";

/// The power-up each plain power-up button grants.
int32_t GrantedPowerUp(int32_t skillId) {
    // A result of 0 means that the skill grants no power-up, and ApplySkill goes on to its own
    // switch.
    switch (skillId) {
        case SkillId::StormCaller:
            return KV_PowerUp::ThunderCloud;
        case SkillId::FrostBreath:
            return KV_PowerUp::FrozenDragon;
        case SkillId::GapOpener:
            return KV_PowerUp::CurvedSpoon;
        case SkillId::FarSight:
            return KV_PowerUp::DragonSenses;
        case SkillId::MushroomFeast:
            return KV_PowerUp::GiantMushroom;
        case SkillId::FireBreather:
            return KV_PowerUp::DragonChilli;
        case SkillId::PixieDust:
            return KV_PowerUp::FairyDust;
        case SkillId::PhaseShift:
            return KV_PowerUp::GhostDragon;
        case SkillId::WildMagic:
            // The power-up is drawn anew at each press, so this skill has no fixed id to return.
            return Random::Range(1, KV_PowerUp::Count + 1);
        default:
            return 0;
    }
}
}  // namespace

// Needs a live dragonController, which ActivateSkill checks before it calls ApplySkill. The tween
// starts from the velocity at the time of the call, and either callback may be empty.
void KV_SkillButton::TweenVelocity(float to, float duration, std::function<void()> onStart,
                                   std::function<void()> onComplete) {
    KV_DragonController* dragon = dragonController.Get();
    TweenManager::Get().Kill(kVelocityTag);
    // The tween can outlive the dragon, so each step checks this reference before writing.
    Ref<KV_DragonController> kept = dragon;
    Tween tween = Tween::Value(dragon->velocity.x, to, duration,
                               [kept](float x) {
                                   if (kept) kept->velocity.x = x;
                               })
                      .SetTarget(*dragon)
                      .SetId(kVelocityTag);
    if (onStart) tween.OnStart(std::move(onStart));
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

// Uses the numbers cached by the last Refresh. Skills that only grant a power-up are handled first
// and return; the others act on the dragon directly or through a velocity tween.
void KV_SkillButton::ApplySkill(int32_t id) {
    KV_DragonController& dragon = *dragonController;
    const float pv = primaryValue, sv = secondaryValue;
    // The callbacks below run after this method has returned, so they hold a checked reference in
    // place of a bare `this`.
    Ref<KV_SkillButton> self = this;
    // The run's tint, only while no power-up tints the screen with its own colour.
    auto tint = [self](bool in, float duration) {
        if (!self || !self->dragonController || !self->UIManager || !self->UIManager->UIGameplay) return;
        // Here -1 means that no power-up is active. The check covers fading out as well, so a
        // skill that ends during a power-up leaves that power-up's background alone.
        if (self->powerUpManager && self->powerUpManager->GetCurrentPowerUp() != -1) return;
        KV_UIGameplay& hud = *self->UIManager->UIGameplay;
        if (in && self->dragonController->dragon)
            hud.EnableDramaticBackground(self->dragonController->dragon->skillColor, duration);
        else if (!in)
            hud.DisableDramaticBackground(duration, 0.0f);
    };
    if (const int32_t powerUp = GrantedPowerUp(id)) {
        if (powerUpManager) powerUpManager->SetPowerUp(powerUp, pv);
        return;
    }
    switch (id) {
        case SkillId::BatteringDash:
            // With a primary value of 30, a roll of 31 or more ends the skill here and a roll of
            // 30 or less lets it run.
            if (pv < float(Random::Range(0, 100))) break;
            dragon.ShowSkillName();
            // From velocity 0 with pv 150 and sv 3, the speed climbs to 1.5 over 3 seconds.
            TweenVelocity(
                dragon.velocity.x + pv / 100.0f, sv,
                [self, tint] {
                    if (self && self->dragonController) self->dragonController->isUnstoppable = true;
                    tint(true, 0.5f);
                },
                [self, tint] {
                    if (!self || !self->dragonController) return;
                    KV_DragonController& d = *self->dragonController;
                    d.isUnstoppable = false;
                    // The tween ends at its highest speed, so the dash has to be stopped by hand
                    // before the stomp.
                    d.velocity.x = 0.0f;
                    d.MarsupialStomp();
                    tint(false, 1.5f);
                });
            break;
        case SkillId::TimeWarp:
            dragon.ShowSkillName();
            // The primary value is a divisor: velocity 1.2 with pv 2 eases to 0.6. A value of 0
            // keeps the present velocity instead of dividing by zero.
            TweenVelocity(
                pv != 0.0f ? dragon.velocity.x / pv : dragon.velocity.x, sv, [tint] { tint(true, 0.75f); },
                [tint] { tint(false, 1.5f); });
            break;
        case SkillId::Tailwind:
            // No callbacks are given, so this boost has neither tint nor closing step, and the
            // tween leaves the raised speed in place.
            TweenVelocity(dragon.velocity.x + pv / 100.0f, sv, nullptr, nullptr);
            break;
        case SkillId::StaticSurge:
            dragon.XCharge();
            break;
        case SkillId::SpikedHide:
            dragon.Hedgehog();
            break;
        case SkillId::ToxicCloud:
            dragon.ToxicCloud();
            break;
        case SkillId::MoonlitHunger: {
            const KV_Theme* theme = KV_GameMode::instance ? KV_GameMode::instance->currentTheme : nullptr;
            // An unknown theme counts as day. If it is night already, the press changes nothing
            // but still costs the cooldown.
            if (!(theme && theme->isNight)) dragon.ChangeToNightTheme();
            break;
        }
        case SkillId::RiftWalk:
            dragon.EnterDimensionalRiftWithoutPenalty();
            break;
        default:
            break;  // the cooldown and the announcement only
    }
}
