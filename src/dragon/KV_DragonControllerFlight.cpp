// The six flight controllers, the glide before a run and the run start.

#include <cmath>

#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "dragon/KV_Skill.h"
#include "dragon/SkillId.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenManager.h"
#include "powerups/KV_PowerUpManager.h"
#include "presentation/KV_TweenIds.h"
#include "world/KV_Tile.h"

namespace {
// Speed-up per portal: 10 % a level for the tap, go-to-tap and follow kinds, 25 % for the hold kinds.
constexpr float kFlapSpeedUp = 0.1f;
constexpr float kHoldSpeedUp = 0.25f;
constexpr float kHoldTurnTime = 1.0f;
constexpr float kLevelOutTime = 1.0f;

// w is the cosine of half the angle, and q and -q are the same rotation, hence the inner abs. The
// tolerance accepts tilts up to about 0.16 degrees, so a nearly finished turn counts as level.
bool IsLevel(const Quaternion& q) { return std::abs(std::abs(q.w) - 1.0f) < 1e-6f; }

// Without a game mode the level is 0, which makes the speed factors below 1.
int Difficulty() { return KV_GameMode::instance ? KV_GameMode::instance->difficulty : 0; }
}  // namespace

// Handles the time before a run and the run itself. PreRun glides and waits for the touch,
// StartStep gives the first impulse once, and after that the controller for the dragon's control
// type runs.
void KV_DragonController::RunController(GameState state) {
    if (PreRun(state)) StartStep();
    // PreRun may just have started the game, so the state is read again instead of trusting the
    // argument. If it is Gameplay by now, the controller runs in the same frame as StartStep.
    if (CurrentState() != GameState::Gameplay) return;
    switch (dragon->controlType) {
        case ControllerType::Tap:
            return TapController(false);
        case ControllerType::RTap:
            return TapController(true);
        case ControllerType::Hold:
            return HoldController(false);
        case ControllerType::RHold:
            return HoldController(true);
        case ControllerType::GoToTap:
            return GoToTapController();
        case ControllerType::Follow:
            return FollowController();
    }
}

// Returns true only in the frame whose touch starts the run. A pause stops the glide, while the
// touch is still tested below.
bool KV_DragonController::PreRun(GameState state) {
    if (state == GameState::Gameplay) return false;
    const KV_GameMode* mode = KV_GameMode::instance;
    if (!(mode && mode->isPaused)) {
        velocity.x = horizontalSpeed;
        MoveByVelocity();
    }
    // The follow kind reacts to a held finger, the others to a new touch.
    const bool touch = dragon->controlType == ControllerType::Follow ? Input::GetPointer() : Input::GetPointerDown();
    if (!touch || !canStart || !InputAllowed()) return false;
    if (KV_GameManager::instance) KV_GameManager::instance->Gameplay();
    if (powerUpManager) powerUpManager->Start();
    return true;
}

void KV_DragonController::StartStep() {
    const ControllerType type = dragon->controlType;
    const bool reverse = type == ControllerType::RTap || type == ControllerType::RHold;
    switch (type) {
        case ControllerType::Tap:
        case ControllerType::RTap:
            goingUp = true;
            transform().localRotation = ForwardPose();
            velocity.x = horizontalSpeed;
            velocity.y = reverse ? -verticalSpeed : verticalSpeed;
            // A positive sign lifts and a negative one pulls down. The normal tap is thrown up and
            // falls back; the reverse one is thrown down and rises again.
            gravitySign = reverse ? 1.0f : -1.0f;
            ShowSprite(dragonUpSprite);
            FlyAnimation();
            Fly();
            if (SkillId() == SkillId::Heartbound) {
                ShowSkillName();
                if (powerUpManager) powerUpManager->SetPowerUp(KV_PowerUp::DragonHeart, 0.0f);
            }
            break;
        case ControllerType::Hold:
        case ControllerType::RHold:
            // Same direction and gravity as a released finger in HoldController: the normal kind
            // sinks and the reverse kind rises until a press turns it.
            goingUp = reverse;
            velocity.x = horizontalSpeed;
            velocity.y = 0.0f;
            gravitySign = reverse ? 1.0f : -1.0f;
            ShowSprite(dragonUpSprite);
            FlyAnimation();
            Fly();
            break;
        case ControllerType::GoToTap:
            goingUp = true;
            transform().localRotation = ForwardPose();
            velocity.x = horizontalSpeed;
            ShowSprite(dragonUpSprite);
            FlyAnimation();
            GoToTap();
            if (goingUp && dragon->canRotate) TurnStep();
            // Height belongs to the MoveY tween from GoToTap. Any vertical speed left here would
            // be added on top of it by MoveByVelocity.
            velocity.y = 0.0f;
            MoveByVelocity();
            break;
        case ControllerType::Follow:
            velocity.x = horizontalSpeed;
            ShowSprite(dragonUpSprite);
            GoToTap();
            velocity.y = 0.0f;
            MoveByVelocity();
            break;
    }
}

// A flap replaces velocity.y instead of adding to it, so quick taps do not pile up speed. A higher
// rift level is felt at the next flap, because FlapSpeed is read only then.
void KV_DragonController::TapController(bool isReverse) {
    if (Input::GetPointerDown() && InputAllowed() && !isDead) {
        goingUp = true;
        transform().localRotation = ForwardPose();
        velocity.x = FlapSpeed();
        velocity.y = isReverse ? -verticalSpeed : verticalSpeed;
        gravitySign = isReverse ? 1.0f : -1.0f;
        // Must follow the line that sets velocity.x, since HeartyHunter multiplies that value.
        CheckSkillsWhenFlapping();
        FlyAnimation();
    }
    CheckDeath();
    Fly();
}

// Press and release turn gravity around and leave velocity.y as it is. Both act only in the frame
// of the change, so the turn tween is not restarted while the finger rests.
void KV_DragonController::HoldController(bool isReverse) {
    if (InputAllowed() && !isDead) {
        if (Input::GetPointerDown()) {
            goingUp = !isReverse;
            TransformTween::LocalRotate(transform(), ForwardPose(), kHoldTurnTime);
            gravitySign = isReverse ? -1.0f : 1.0f;  // gravity now lifts the dragon
            // At difficulty 2 this gives 1.5 times the base speed. It is set on a press and kept
            // after the release.
            velocity.x = horizontalSpeed * (1.0f + float(Difficulty()) * kHoldSpeedUp);
            FlyAnimation();
        } else if (Input::GetPointerUp()) {
            goingUp = isReverse;
            gravitySign = isReverse ? 1.0f : -1.0f;
            const Quaternion down = dragon->canRotate ? dragon->qDown : Quaternion(1, 0, 0, 0);
            TransformTween::LocalRotate(transform(), down, kHoldTurnTime);
            FlyAnimation();
        }
    }
    CheckDeath();
    Fly();
}

void KV_DragonController::GoToTapController() {
    if (Input::GetPointerDown() && InputAllowed() && !isDead) {
        goingUp = true;
        transform().localRotation = ForwardPose();
        // At difficulty 3 this gives 1.3 times the base speed.
        velocity.x = horizontalSpeed * (1.0f + float(Difficulty()) * kFlapSpeedUp);
        FlyAnimation();
        GoToTap();
    }
    CheckDeath();
    if (goingUp && dragon->canRotate) TurnStep();
    velocity.y = 0.0f;
    MoveByVelocity();
}

void KV_DragonController::FollowController() {
    TweenManager& tweens = TweenManager::Get();
    if (Input::GetPointer() && InputAllowed() && !isDead) {
        velocity.x = horizontalSpeed * (1.0f + float(Difficulty()) * kFlapSpeedUp);
        // The finger steers the rotation directly below, and a levelling tween still running would
        // pull against it.
        tweens.Kill(TweenId::FollowRotation);
        GoToTap(true);
        if (dragon->canRotate) {
            // Face the finger, measured on the screen (canvas y grows downwards).
            const Vector2 finger = Input::pointerPosition();
            const Camera* camera = Camera::main();
            const CameraView view = camera ? camera->View() : CameraView{};
            const Vector3 at = transform().position();
            const Vector2 self = WorldToCanvas(view, {at.x, at.y});
            // The y difference is taken as self minus finger because canvas y grows downwards. A
            // finger 100 to the right and 100 above gives atan2(100, 100), a nose 45 degrees up.
            const float angle = std::atan2(self.y - finger.y, finger.x - self.x) * 57.29578f;
            transform().localRotation = Math::AngleAxis(angle, Vector3(0, 0, 1));
        }
    }
    CheckDeath();
    velocity.y = 0.0f;
    MoveByVelocity();
    // Starts levelling out only if no such tween runs, otherwise each frame would restart it.
    // While the finger is held, the tween begun here is killed again in the next frame.
    if (!tweens.IsTweening(TweenId::FollowRotation) && !IsLevel(transform().localRotation))
        TransformTween::LocalRotate(transform(), Quaternion(1, 0, 0, 0), kLevelOutTime).SetId(TweenId::FollowRotation);
}

void KV_DragonController::GoToTap(bool stepNow) {
    // The previous height tween has to go first, or two of them would pull towards different
    // heights.
    TweenManager::Get().Kill(TweenId::GoToTap);
    const float target = PointerWorldHeight();
    const float duration = KV_Dragon::MoveToTouchTime(verticalSpeed);
    if (stepNow && duration > 0.0f) {
        // A tween made anew every frame would never get past its first, motionless frame: take
        // this frame's step of it here, then let the new one carry on from there.
        Vector3 at = transform().position();
        // With a duration of 0.5 s and a frame of 0.05 s the tween is at 0.1, where OutQuad gives
        // 0.19, so 19 % of the remaining height is covered now.
        at.y += (target - at.y) * Easing::Evaluate(Ease::OutQuad, Time::deltaTime() / duration);
        transform().SetPosition(at);
    }
    TransformTween::MoveY(transform(), target, duration).SetId(TweenId::GoToTap);
}

// Crescendo swaps the source of the speed-up: the score counts and k = 0 switches the rift level
// off. A primary value of 2 at score 10 gives p = 20 and 1.2 times the base speed at any
// difficulty.
float KV_DragonController::FlapSpeed() const {
    float p = 0.0f, k = 1.0f;
    if (SkillId() == SkillId::Crescendo) {
        const int score = KV_GameMode::instance ? KV_GameMode::instance->currentScore : 0;
        p = SkillPrimaryValue() * float(score);
        k = 0.0f;
    }
    return (1.0f + p / 100.0f) * horizontalSpeed * (1.0f + k * float(Difficulty()) * kFlapSpeedUp);
}

Quaternion KV_DragonController::ForwardPose() const {
    return dragon->canRotate ? dragon->qForward : Quaternion(1, 0, 0, 0);
}

// A frame of 0.02 s closes 2 % of the angle still left to qDown.
void KV_DragonController::TurnStep() {
    // Weighted by the frame time, so the nose falls off exponentially.
    transform().localRotation = glm::slerp(transform().localRotation, dragon->qDown, Time::deltaTime());
}

void KV_DragonController::MoveByVelocity() { transform().localPosition += velocity * Time::deltaTime(); }

// Call only while a power-up is active, since its radius is read directly from the manager. Fills
// the shared results buffer, of which only the first `found` entries belong to this query.
void KV_DragonController::OpenGapsAround() {
    const KV_PowerUp* spoon = powerUpManager->activePowerUp;
    const Vector3 at = transform().position();
    PhysicsWorld& physics = PhysicsWorld::Get();
    const int found = physics.OverlapCircle({at.x, at.y}, float(spoon->radius), results);
    for (int i = 0; i < found; ++i) {
        Collider2D* collider = results[size_t(i)];
        if (!collider || !collider->CompareTag("Tower")) continue;
        if (KV_Tile* tile = collider->gameObject().GetComponentInParent<KV_Tile>()) tile->MoveTile();
    }
}
