#pragma once
// A run of the whole game for the power-up tests: started the player's way, with the dragon held
// in place (so nothing in the course reaches it unless a test puts it there) and a snapshot of
// everything a power-up may change.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "dragon/KV_DragonController.h"
#include "dragon/KV_FireBreathManager.h"
#include "flow/KV_UIGameplay.h"
#include "flow/KV_UIManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "presentation/KV_TweenIds.h"
#include "platform/ui/Image.h"
#include "powerups/KV_CosmicStarsManager.h"
#include "powerups/KV_PowerUpManager.h"
#include "presentation/KV_AudioManager.h"
#include "support/FlowWorld.h"

namespace powerup_test {

/// Everything a power-up changes and must give back.
struct Look {
    float scale = 0, cameraSize = 0, timeScale = 0, trailWidth = 0, trailTime = 0, horizontal = 0, vertical = 0;
    const Material* picture = nullptr;
    const Material* trail = nullptr;
    int pictureOrder = 0, trailOrder = 0;
    bool auraEmitting = false, timerShown = false, veilShown = false;
    std::string music;
    bool operator==(const Look&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Look& l) {
    return os << "scale " << l.scale << ", camera " << l.cameraSize << ", time scale " << l.timeScale << ", trail "
              << l.trailWidth << "/" << l.trailTime << ", speeds " << l.horizontal << "/" << l.vertical
              << ", materials " << l.picture << "/" << l.trail << ", orders " << l.pictureOrder << "/" << l.trailOrder
              << ", aura " << l.auraEmitting << ", timer " << l.timerShown << ", veil " << l.veilShown << ", music "
              << l.music;
}

class PowerUpRun : public ::testing::Test {
public:  // the table rows reach in
    FlowWorld w;
    KV_DragonController* dragon = nullptr;
    KV_PowerUpManager* manager = nullptr;
    Vector3 pinned{0.0f};
    int frame_ = 0;

    void StartRun() {
        w.StartToHomeByTheTitle();
        Fly();
    }
    /// From the home screen: a tap flies the dragon of the home scene loaded now.
    void Fly() {
        ASSERT_EQ(w.State(), GameState::Home);
        dragon = FindObjectOfType<KV_DragonController>();
        ASSERT_NE(dragon, nullptr);
        for (int i = 0; i < 600 && !dragon->canStart; ++i) w.Frames(1);
        w.Tap({540, 1300});
        ASSERT_EQ(w.State(), GameState::Gameplay);
        manager = FindObjectOfType<KV_PowerUpManager>();
        ASSERT_NE(manager, nullptr) << "the home scene builds the power-up manager";
        pinned = dragon->transform().localPosition;
        Hold(150);  // the music of the world has come in, the camera has framed the run
    }
    /// Frames with the dragon kept where the run started, flapping (and so squashing) now and then.
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i) {
            if (!dragon->isDead) {
                dragon->transform().localPosition = pinned;
                dragon->velocity = Vector3(0.0f);
                if (++frame_ % 17 == 0) dragon->FlyAnimation();
            }
            w.Frames(1);
        }
    }
    void HoldSeconds(float s) { Hold(int(s * 60.0f + 0.5f)); }

    static std::string Music() {
        const AudioSource* bgm = KV_AudioManager::instance ? KV_AudioManager::instance->BGMSource : nullptr;
        return bgm && bgm->clip() ? bgm->clip()->name() : "";
    }
    static bool Emitting(const Ref<ParticleSystem>& p) { return p && p->isEmitting() && p->rateOverTime > 0.0f; }

    /// The look between two squashes (a running one is finished first).
    Look Now() const {
        TweenManager::Get().Complete(TweenId::Shake);
        Look l;
        l.scale = dragon->transform().localScale.x;
        l.cameraSize = Camera::main() ? Camera::main()->orthographicSize : 0.0f;
        l.timeScale = Time::timeScale();
        if (const TrailRenderer* trail = dragon->tailTrail.Get()) {
            l.trailWidth = trail->widthCurve.Evaluate(0.0f) * trail->widthMultiplier;
            l.trailTime = trail->time;
            l.trail = trail->material.get();
            l.trailOrder = trail->sortingOrder();
        }
        l.horizontal = dragon->horizontalSpeed;
        l.vertical = dragon->verticalSpeed;
        l.picture = dragon->spriteRenderer->material.get();
        l.pictureOrder = dragon->spriteRenderer->sortingOrder();
        const KV_FireBreathManager* breath = manager->fireBreathManager.Get();
        const KV_CosmicStarsManager* stars = manager->cosmicStarsManager.Get();
        l.auraEmitting = Emitting(manager->luckyClovers) || Emitting(manager->psychicWaves) ||
                         Emitting(manager->fairyDust) || Emitting(manager->electricAura) ||
                         Emitting(manager->frozenAura) || (breath && Emitting(breath->fireBreathParticles)) ||
                         (stars && Emitting(stars->cosmicStarsParticles));
        l.timerShown =
            manager->UIGameplay && manager->UIGameplay->timerCanvas && manager->UIGameplay->timerCanvas->activeSelf();
        l.veilShown = manager->sandstorm && manager->sandstorm->gameObject().activeSelf();
        l.music = Music();
        return l;
    }
};

}  // namespace powerup_test
