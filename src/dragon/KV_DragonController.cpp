/*
 * Sets the dragon up from its record and runs the parts of its behaviour common to the flight
 * kinds: flapping, the gravity step, the death check and the skill lookups. Awake finds the
 * object's own components, Start picks the dragon and its partners in the scene, and SetupDragon
 * copies the record into them. Update starts the idle flapping once, then hands the frame to
 * RunController. While idle, flapping keeps itself going through named scheduled calls:
 * FlyAnimation schedules WingsUp, which schedules the next FlyAnimation.
 */
#include "dragon/KV_DragonController.h"

#include "dragon/KV_DeathParticlesSystem.h"
#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonManager.h"
#include "dragon/KV_Skill.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_UIGameplay.h"
#include "flow/KV_UIManager.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenManager.h"
#include "powerups/KV_PowerUpManager.h"
#include "presentation/KV_LogTags.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_TweenIds.h"
#include "presentation/KV_VibrationManager.h"
#include "dragon/KV_CameraShake.h"
#include "world/KV_LootParticlesSystem.h"
#include "presentation/KV_Cues.h"

namespace {
constexpr float kIdleFirstFlap = 0.5f;   // seconds after the home screen opens
constexpr float kWingsDownTime = 0.25f;  // game seconds the wings stay down per flap
constexpr float kIdleFlapMin = 0.5f, kIdleFlapMax = 2.5f;

bool IsIdle(GameState s) { return s == GameState::Home || s == GameState::Revived; }
}  // namespace

void KV_DragonController::Awake() {
    spriteRenderer = GetComponent<SpriteRenderer>();
    tailTrail = gameObject().GetComponentInChildren<TrailRenderer>(true);
    dragonCollider2D = GetComponent<Collider2D>();
}

void KV_DragonController::Start() {
    // The game mode's choice replaces whatever was set before, even when it is null. Dragon 1 is
    // the fallback, and with neither SetupDragon hides the sprite.
    if (KV_GameMode::instance) dragon = KV_GameMode::instance->currentDragon;
    if (!dragon && KV_DragonManager::instance) dragon = KV_DragonManager::instance->GetDragon(1);
    if (!UIManager) UIManager = FindObjectOfType<KV_UIManager>();
    if (!powerUpManager) powerUpManager = FindObjectOfType<KV_PowerUpManager>();
    if (!cameraShake) cameraShake = FindObjectOfType<KV_CameraShake>();
    if (!lootParticlesSystem) lootParticlesSystem = FindObjectOfType<KV_LootParticlesSystem>();
    // Comes after the searches, because setup passes this controller to the loot particles found
    // just above.
    SetupDragon();
}

// Only the address is kept, so the record must outlive its use here.
void KV_DragonController::UseDragon(const KV_Dragon& record) {
    dragon = &record;
    SetupDragon();
}

void KV_DragonController::SetupDragon() {
    if (!dragon) {
        Log(LogTag::Dragon, "No current dragon: the dragon stays hidden", LogLevel::Error);
        if (spriteRenderer) spriteRenderer->SetEnabled(false);
        return;
    }
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
    // Taken from the record because dragonUpSprite is not filled until the end of this method.
    ShowSprite(dragon->dragonUp);
    if (TrailRenderer* trail = tailTrail.Get()) {
        trail->transform().localPosition = dragon->tailPosition;
        trail->widthCurve = dragon->tailShape;
        trail->time = dragon->tailTime;
        trail->minVertexDistance = dragon->tailMinVertexDistance;
        trail->colorGradient = dragon->tailColor;
    }
    // Running setup again also drops any change made to these working speeds since the last one.
    horizontalSpeed = dragon->horizontalSpeed;
    verticalSpeed = dragon->verticalSpeed;
    if (dragonCollider2D) dragonCollider2D->SetEnabled(true);
    if (deathParticlesSystem) deathParticlesSystem->SetupDeathParticles(*this);
    if (lootParticlesSystem) lootParticlesSystem->SetupLootParticles(*this);
    dragonUpSprite = dragon->dragonUp;
    dragonDownSprite = dragon->dragonDown;
}

void KV_DragonController::Update() {
    const GameState state = CurrentState();
    if (IsIdle(state) && !initialized) {
        // Single-game quest progress is cleared on the home screen but not after a revive, where
        // the same run goes on.
        if (state == GameState::Home && KV_PersistenceManager::instance)
            KV_PersistenceManager::instance->ResetSingleGameQuestsProgress();
        initialized = true;
        Invoke("FlyAnimation", kIdleFirstFlap, [this] { FlyAnimation(); });
    }
    // The flight code uses the dragon without checking it, so a missing record must stop the frame
    // here.
    if (!dragon) return;
    if (IsIdle(state) || state == GameState::Gameplay || state == GameState::DragonSelection) RunController(state);
    if (powerUpManager && powerUpManager->GetCurrentPowerUp() == KV_PowerUp::CurvedSpoon) OpenGapsAround();
}

void KV_DragonController::Fly() {
    const KV_GameMode* mode = KV_GameMode::instance;
    if (mode && mode->isPaused) return;
    const float dt = Time::deltaTime();
    // Speed changes before the move, so this frame already travels at the new speed. With gravity
    // 9.8, sign -1 and a frame of 0.02 s, velocity.y drops by 0.196.
    velocity.y += dragon->gravity * gravitySign * dt;
    if (goingUp && dragon->canRotate) TurnStep();
    MoveByVelocity();
}

void KV_DragonController::CheckDeath() {
    const float y = transform().position().y;
    // The limits are inclusive: exactly 8 or -8 kills. The flag is set before Death runs, so a
    // later check cannot start a second death.
    if ((y >= kDeathHeight || y <= -kDeathHeight) && !isDead) {
        isDead = true;
        Death();
    }
}

void KV_DragonController::FlyAnimation() {
    // Only the flap's own calls: a pending "CheckRevives" after a death must survive a flap.
    CancelInvoke("WingsUp");
    CancelInvoke("FlyAnimation");
    const GameState state = CurrentState();
    PlaySound(Sound::DragonWingFlap);
    if (state == GameState::Gameplay && KV_VibrationManager::instance)
        KV_VibrationManager::instance->HapticFeedback(Haptic::Fly);
    ShowSprite(dragonDownSprite);
    TweenManager& tweens = TweenManager::Get();
    if (IsIdle(state) && tailTrail) {
        tweens.Complete(TweenId::Tail);
        TransformTween::ShakePosition(tailTrail->transform(), 2.5f, Vector3(0.0f, 0.25f, 0.0f), 3, 90.0f, true)
            .SetId(TweenId::Tail);
    }
    // Ends the previous shake at its resting scale before a new one begins; otherwise quick flaps
    // could start from a distorted size and let it drift.
    tweens.Complete(TweenId::Shake);
    TransformTween::ShakeScale(transform(), 0.25f, Vector3(0.015f), 3, 90.0f, true).SetId(TweenId::Shake);
    // The wings come up after the last flap's 0.25 s (a scheduled call rather than a routine, so a
    // run of flaps costs no allocation; a newer flap cancels the older one's call above).
    Invoke("WingsUp", kWingsDownTime, [this] {
        ShowSprite(dragonUpSprite);
        // The state is read again when the wings come up, so a run started in the meantime ends
        // the idle chain. Otherwise the next flap follows 0.75 to 2.75 s after this one: the 0.25
        // s wait plus the random 0.5 to 2.5 s.
        if (IsIdle(CurrentState()))
            Invoke("FlyAnimation", Random::Range(kIdleFlapMin, kIdleFlapMax), [this] { FlyAnimation(); });
    });
}

float KV_DragonController::PointerWorldHeight() {
    const Vector2 canvas = Input::pointerPosition();
    if (Camera* camera = Camera::main()) return camera->CanvasToWorldPoint(canvas).y;
    // Without a main camera a default view does the conversion, so callers still get a height.
    return CanvasToWorld(CameraView{}, canvas).y;
}

bool KV_DragonController::InputAllowed() {
    const KV_GameMode* mode = KV_GameMode::instance;
    // A missing game mode counts as not paused.
    return !Input::IsPointerOverUI() && !(mode && mode->isPaused);
}

GameState KV_DragonController::CurrentState() {
    // Boot is neither an idle state nor one in which Update runs the flight controller, so without
    // a manager the dragon stays put.
    return KV_GameManager::instance ? KV_GameManager::instance->gameState : GameState::Boot;
}

const KV_Skill* KV_DragonController::Skill() const { return dragon ? dragon->skill : nullptr; }

// 0 means no skill, so it cannot serve as the id of a real one.
int KV_DragonController::SkillId() const { return Skill() ? Skill()->id : 0; }

int KV_DragonController::SkillLevel() const {
    const KV_PersistenceManager* persistence = KV_PersistenceManager::instance;
    // Without a dragon or a save the level is 0, and the skill values are then those for level 0.
    return dragon && persistence ? persistence->saveData.GetDragonShards(dragon->id) : 0;
}

float KV_DragonController::SkillPrimaryValue() const {
    // Worked out anew on each call, so shards gained count from the next lookup.
    return Skill() ? Skill()->GetSkillPrimaryValue(SkillLevel()) : 0.0f;
}

float KV_DragonController::SkillSecondaryValue() const {
    return Skill() ? Skill()->GetSkillSecondaryValue(SkillLevel()) : 0.0f;
}

void KV_DragonController::ShowSkillName() const {
    if (UIManager && UIManager->UIGameplay) UIManager->UIGameplay->ShowSkillName();
}

void KV_DragonController::ShowSprite(const SpriteRef& sprite) {
    SpriteRenderer* renderer = spriteRenderer.Get();
    // An empty sprite leaves the current picture in place instead of blanking the dragon.
    if (!renderer || sprite.empty()) return;
    renderer->sprite = sprite.path;
    // Replacements belong to their picture and must change with it, or the old ones would apply to
    // the new sprite.
    renderer->replacements = sprite.replacements;
}
