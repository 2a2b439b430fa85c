/*
 * Fills a tile's royal slot with a random royal of the current world and animates it. Setup clears
 * what an earlier use left running, applies the royal's picture and collider, then chooses between
 * sleep and a daytime behaviour. Blinking is a looping routine, while running and bobbing are
 * pairs of tweens that start each other on completion. Those chains have no end of their own: they
 * last until the tweens are killed, as Setup does first.
 */
#include "world/KV_RoyalDisplay.h"

#include "flow/KV_GameMode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Random.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenManager.h"
#include "world/KV_Royal.h"
#include "world/KV_Theme.h"
#include "world/KV_WorldArt.h"
#include "world/KV_World.h"

void KV_RoyalDisplay::EnableRoyal() {
    gameObject().SetActive(true);
    Setup();
}

void KV_RoyalDisplay::DisableRoyal() { gameObject().SetActive(false); }

// Old tweens and routines go first, otherwise a reused slot would blink twice over or keep running
// with its former movement. If there is no world or it has no royals, the slot is reset but keeps
// its previous royal and picture.
void KV_RoyalDisplay::Setup() {
    TweenManager::Get().Kill(gameObject());
    StopAllCoroutines();
    Mirror(false);
    lastBehaviourDraw = -1;
    const KV_GameMode* mode = KV_GameMode::instance;
    const KV_World* world = mode ? mode->currentWorld : nullptr;
    if (!world || world->royals.empty()) return;
    royal = world->royals[size_t(Random::Range(0, int(world->royals.size())))];

    if (SpriteRenderer* picture = spriteRenderer.Get()) {
        picture->transform().localPosition = royal->transformOffset;
        picture->transform().localScale = royal->transformScale;
        picture->SetSortingOrder(royal->layer);
    }
    Show(royal->idle);
    if (BoxCollider2D* box = boxCollider2D.Get()) {
        box->SetOffset(royal->offset);
        box->SetSize(royal->size);
    }
    initialY = transform().localPosition.y;
    StopSleepParticleSystem();

    // Night returns early: the royal keeps its closed-eye picture, and no blinking, movement or
    // decoration step follows.
    if (mode->currentTheme && mode->currentTheme->isNight) {
        Show(royal->idle2);
        if (royal->canSleep)
            PlaySleepParticleSystem();
        else
            StopSleepParticleSystem();
        return;
    }
    bool panic = false, vertical = false;
    switch (royal->behaviour) {
        case RoyalBehaviour::Static:
            PlayBlinkAnimation();
            break;
        case RoyalBehaviour::Panic:
            lastBehaviourDraw = Random::Range(0, 100);
            PlayBlinkAnimation();
            // Draws of 35 to 99 start the panic, a 65 in 100 chance; a lower draw leaves the royal
            // only blinking. The vertical case below starts at 40, so 60 in 100.
            panic = lastBehaviourDraw >= 35;
            break;
        case RoyalBehaviour::Vertical:
            lastBehaviourDraw = Random::Range(0, 100);
            PlayBlinkAnimation();
            vertical = lastBehaviourDraw >= 40;
            break;
    }
    if (panic || vertical) StartCoroutine(StartMovement(panic, vertical));
    // StartMovement waits a frame, so the decoration is placed here before the first running leg
    // moves it to the other side.
    CheckExtraAtrezzo();
}

Routine KV_RoyalDisplay::StartMovement(bool panic, bool vertical) {
    co_await NextFrame();
    initialY = transform().localPosition.y;
    if (panic) {
        // The shake must start before the run, because PlayShakeAnimation completes the tweens
        // already on this object and would cut a run short.
        PlayShakeAnimation();
        PlayPanicAnimation(kPanicEdge, Random::Range(0.75f, 1.5f));
    }
    if (vertical) PlayVerticalAnimation(Random::Range(0.5f, 1.5f));
}

void KV_RoyalDisplay::ReserveRoutines() {
    const std::vector<KV_RoyalDisplay*> displays = FindObjectsOfType<KV_RoyalDisplay>(true);
    // Frames made and never started run nothing; freed together they stay in the frame pool.
    std::vector<Routine> frames;
    frames.reserve(displays.size() * 2);
    // All frames are held at once so that the pool receives two for each display; making and
    // freeing them one by one could reuse a single frame. Twenty displays give 40 frames and room
    // for 40 more routines than are running.
    for (KV_RoyalDisplay* display : displays) {
        frames.push_back(display->Blink());
        frames.push_back(display->StartMovement(false, false));
    }
    frames.clear();
    Runtime& runtime = Runtime::Current();
    runtime.ReserveRoutines(runtime.RunningRoutineCount() + displays.size() * 2);
}

void KV_RoyalDisplay::PlayBlinkAnimation() { StartCoroutine(Blink()); }

Routine KV_RoyalDisplay::Blink() {
    // The royal is read afresh after every wait, so clearing it ends the loop.
    while (royal) {
        Show(royal->idle2);
        co_await WaitForSeconds(0.15);
        Show(royal->idle);
        co_await WaitForSeconds(Random::Range(0.15f, 1.0f));
    }
}

void KV_RoyalDisplay::PlayShakeAnimation() {
    TweenManager::Get().Complete(gameObject());
    TransformTween::ShakeScale(transform(), 0.35f, {0.0f, 0.1f, 0.0f}, 1, 90.0f, true).SetLoops(-1, LoopType::Yoyo);
}

void KV_RoyalDisplay::PlayPanicAnimation(float tileEdges, float speed) {
    MoveToRightEdge(-tileEdges, tileEdges, speed);
}

void KV_RoyalDisplay::PlayVerticalAnimation(float speed) { MoveDown(speed); }

// The duration is per leg, whatever the distance. From x 0 with a duration of 1 s, the first leg
// covers 0.6 units and each later one 1.2, so the first is half as fast.
void KV_RoyalDisplay::MoveToRightEdge(float left, float right, float duration) {
    panicRun_ = {left, right, duration};
    Mirror(true);
    if (royal && royal->hasExtraAtrezzo) PlaceDecoration(-1.0f);
    TransformTween::LocalMoveX(transform(), right, duration).SetEase(Ease::Linear).OnComplete([this] {
        MoveToLeftEdge(panicRun_.left, panicRun_.right, panicRun_.duration);
    });
}

void KV_RoyalDisplay::MoveToLeftEdge(float left, float right, float duration) {
    panicRun_ = {left, right, duration};
    Mirror(false);
    if (royal && royal->hasExtraAtrezzo) PlaceDecoration(1.0f);
    TransformTween::LocalMoveX(transform(), left, duration).SetEase(Ease::Linear).OnComplete([this] {
        MoveToRightEdge(panicRun_.left, panicRun_.right, panicRun_.duration);
    });
}

// With initialY 1 the target is 0.54, or 1.46 when the slot's y scale is negative. MoveUp returns
// to initialY, so the bob spans 0.46 units without drifting.
float KV_RoyalDisplay::BobTarget() const {
    const float sign = transform().localScale.y < 0.0f ? -1.0f : 1.0f;
    return initialY - kBobDistance * sign;
}

void KV_RoyalDisplay::MoveDown(float speed) {
    TransformTween::LocalMoveY(transform(), BobTarget(), speed).SetEase(Ease::Linear).OnComplete([this, speed] {
        MoveUp(speed);
    });
}

void KV_RoyalDisplay::MoveUp(float speed) {
    TransformTween::LocalMoveY(transform(), initialY, speed).SetEase(Ease::Linear).OnComplete([this, speed] {
        MoveDown(speed);
    });
}

void KV_RoyalDisplay::CheckExtraAtrezzo() {
    if (!extraParticlesParent || !royal) return;
    PlaceDecoration(1.0f);
    extraParticlesParent->SetActive(royal->hasExtraAtrezzo);
}

void KV_RoyalDisplay::PlaceDecoration(float xSign) {
    if (!extraParticlesParent || !royal) return;
    extraParticlesParent->transform.localPosition = {xSign * royal->extraAtrezzoOffset.x, royal->extraAtrezzoOffset.y,
                                                     0.0f};
}

void KV_RoyalDisplay::PlaySleepParticleSystem() {
    sleepParticlesPlaying = true;
    if (sleepParticles) sleepParticles->Play();
}

void KV_RoyalDisplay::StopSleepParticleSystem() {
    sleepParticlesPlaying = false;
    if (sleepParticles) sleepParticles->Stop(ParticleStop::StopEmittingAndClear);
}

// The address of the sprite is kept, so the argument has to outlive this call; the callers pass
// members of the royal. It is recorded even when there is no renderer.
void KV_RoyalDisplay::Show(const SpriteRef& sprite) {
    shownSprite = &sprite;
    if (spriteRenderer) KV_WorldArt::Show(*spriteRenderer, sprite);
}

void KV_RoyalDisplay::Mirror(bool on) {
    mirrored = on;
    if (spriteRenderer) spriteRenderer->flipX = on;
}
