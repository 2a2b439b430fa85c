#include "dragon/KV_Autopilot.h"

#include <algorithm>
#include <cmath>

#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "flow/KV_GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/ColliderFilter.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace {
// The pilot keeps this far inside the deadly height band.
constexpr float kBand = KV_DragonController::kDeathHeight - 0.8f;
// A free span taller than this is flown at this distance from the tower that bounds it.
constexpr float kComfort = 2.4f;
// The dragon's own half width: a column counts as passed once its right edge is this far behind.
constexpr float kDragonHalfWidth = 0.3f;
// The dragon's body radius, and how much room the pilot leaves beyond it.
constexpr float kRadius = 0.2f;
constexpr float kClearance = 0.1f;
// Towers of one tile start within this horizontal distance of each other.
constexpr float kColumnWidth = 0.9f;
constexpr float kHoldDamping = 0.45f;
constexpr float kHoldDeadZone = 0.3f;
constexpr float kRetapDistance = 0.25f;
constexpr float kRetapTime = 0.6f;

const std::string kTowerTag[] = {"Tower"};

bool Idle(GameState s) { return s == GameState::Home || s == GameState::Revived; }
GameState State() { return KV_GameManager::instance ? KV_GameManager::instance->gameState : GameState::Boot; }
}  // namespace

void KV_Autopilot::Start() {
    if (!dragonController) dragonController = FindObjectOfType<KV_DragonController>();
}

void KV_Autopilot::LateUpdate() {
    KV_DragonController* dragon = dragonController.Get();
    if (!dragon || !dragon->dragon) return;
    if (fingerDown && dragon->dragon->controlType != ControllerType::Hold &&
        dragon->dragon->controlType != ControllerType::RHold && dragon->dragon->controlType != ControllerType::Follow)
        Release();  // a tap lasts one frame
    const GameState state = State();
    if (Idle(state) && dragon->canStart)
        StartRun();
    else if (state == GameState::Gameplay && !dragon->isDead)
        Fly();
    else if (dragon->isDead && fingerDown)
        Release();
}

void KV_Autopilot::StartRun() {
    if (!fingerDown) Press();
}

void KV_Autopilot::Fly() {
    KV_DragonController& d = *dragonController;
    const KV_Dragon& record = *d.dragon;
    const Vector3 at = d.transform().position();
    const float vy = d.velocity.y;
    // Where the dragon is when the touch arrives (input is read on the next frame).
    const float ahead = at.y + vy * float(Time::kFixedStep);
    // The height a flap gains before it falls again.
    const float apex = d.verticalSpeed * d.verticalSpeed / (2.0f * std::max(record.gravity, 0.1f));
    const bool taps = record.controlType == ControllerType::Tap || record.controlType == ControllerType::RTap;
    targetHeight = Target(at.x, kRadius + (taps ? apex * 0.5f + 0.1f : 0.5f));
    const float holdError = targetHeight - at.y - kHoldDamping * vy;
    // Too near the gap's edges: below the floor a flap is due at once; a flap whose peak would
    // reach the ceiling is not.
    const float floor = gapLow_ + kRadius + kClearance, ceiling = gapHigh_ - kRadius - kClearance;
    switch (record.controlType) {
        case ControllerType::Tap: {
            const bool due = ahead < floor ||
                             (ahead < targetHeight - apex * 0.5f && (vy <= 0.5f || ahead < targetHeight - 2.0f * apex));
            if (!fingerDown && due && ahead + apex < ceiling + kClearance) Press();
            break;
        }
        case ControllerType::RTap: {
            const bool due = ahead > ceiling ||
                             (ahead > targetHeight + apex * 0.5f && (vy >= -0.5f || ahead > targetHeight + 2.0f * apex));
            if (!fingerDown && due && ahead - apex > floor - kClearance) Press();
            break;
        }
        case ControllerType::Hold:  // held: gravity lifts
        case ControllerType::RHold: {  // held: gravity pulls down
            // Outside the gap's safe band the way back is forced; inside it a damped aim at the
            // target, with a dead zone so the finger does not chatter.
            bool lift = fingerDown == (record.controlType == ControllerType::Hold);
            if (ahead < floor)
                lift = true;
            else if (ahead > ceiling)
                lift = false;
            else if (holdError > kHoldDeadZone)
                lift = true;
            else if (holdError < -kHoldDeadZone)
                lift = false;
            const bool hold = lift == (record.controlType == ControllerType::Hold);
            if (hold && !fingerDown) Press();
            if (!hold && fingerDown) Release();
            break;
        }
        case ControllerType::GoToTap:
            sinceTap_ += Time::deltaTime();
            if (!fingerDown && (std::abs(targetHeight - lastTapHeight_) > kRetapDistance || sinceTap_ > kRetapTime)) {
                Press();
                lastTapHeight_ = targetHeight;
                sinceTap_ = 0.0f;
            }
            break;
        case ControllerType::Follow:
            if (!fingerDown) Press();
            MoveFinger();
            break;
    }
}

int KV_Autopilot::Gaps(float x, std::array<Gap, 2>& gaps) {
    // Every tower outline near the course ahead, as world boxes.
    PhysicsWorld& physics = Runtime::Current().Module<PhysicsWorld>();
    ColliderFilter filter;
    filter.includeTriggers = false;
    filter.tags = kTowerTag;
    const int count = physics.OverlapCircle({x + lookAhead * 0.5f, 0.0f}, lookAhead, found_, filter);
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const auto* box = dynamic_cast<const BoxCollider2D*>(found_[size_t(i)]);
        if (!box) continue;
        const Transform& t = box->transform();
        const Vector2 half = box->size() * 0.5f, o = box->offset();
        Box b{1e9f, -1e9f, 1e9f, -1e9f};
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f}) {
                const Vector3 c = t.TransformPoint(Vector3(o.x + sx * half.x, o.y + sy * half.y, 0.0f));
                b = {std::min(b.left, c.x), std::max(b.right, c.x), std::min(b.low, c.y), std::max(b.high, c.y)};
            }
        if (b.right < x - kDragonHalfWidth) continue;  // already behind the dragon
        boxes_[size_t(n++)] = b;
    }
    // Columns front to back: towers of one tile start within kColumnWidth of each other.
    std::sort(boxes_.begin(), boxes_.begin() + n, [](const Box& a, const Box& b) { return a.left < b.left; });
    int columns = 0;
    for (int first = 0; first < n && columns < 2;) {
        int last = first;
        while (last < n && boxes_[size_t(last)].left < boxes_[size_t(first)].left + kColumnWidth) ++last;
        gaps[size_t(columns++)] = WidestGap(first, last);
        first = last;
    }
    return columns;
}

KV_Autopilot::Gap KV_Autopilot::WidestGap(int first, int last) {
    // Towers of the column bottom to top; the free spans lie between them.
    std::sort(boxes_.begin() + first, boxes_.begin() + last, [](const Box& a, const Box& b) { return a.low < b.low; });
    Gap best{0.0f, -1.0f, boxes_[size_t(first)].left, false, false};
    float from = -kBand;
    bool fromTower = false;
    auto consider = [&](float to, bool toTower) {
        if (to - from > best.high - best.low) best = {from, to, best.left, fromTower, toTower};
    };
    for (int i = first; i < last; ++i) {
        const Box& b = boxes_[size_t(i)];
        if (b.low > from) consider(std::min(b.low, kBand), true);
        if (b.high > from) {
            from = b.high;
            fromTower = true;
        }
    }
    if (from < kBand) consider(kBand, false);
    // A span open on one side is flown near the tower that bounds it.
    if (best.high - best.low > 2.0f * kComfort) {
        if (best.towerBelow && !best.towerAbove) best.high = best.low + 2.0f * kComfort;
        if (best.towerAbove && !best.towerBelow) best.low = best.high - 2.0f * kComfort;
    }
    return best;
}

float KV_Autopilot::Target(float x, float margin) {
    std::array<Gap, 2> gaps{};
    const int n = Gaps(x, gaps);
    gapLow_ = -kBand;
    gapHigh_ = kBand;
    if (n == 0) return targetHeight;
    const Gap& next = gaps[0];
    gapLow_ = next.low;
    gapHigh_ = next.high;
    const float middle = (next.low + next.high) * 0.5f;
    if (next.high < next.low) return middle;
    // Inside the next gap, as close as it allows to the gap after it.
    const float low = std::min(next.low + margin, middle), high = std::max(next.high - margin, middle);
    const float wanted = n > 1 && gaps[1].high >= gaps[1].low ? (gaps[1].low + gaps[1].high) * 0.5f : middle;
    return std::clamp(wanted, low, high);
}

Vector2 KV_Autopilot::FingerAt(float worldHeight) const {
    const Camera* camera = Camera::main();
    const CameraView view = camera ? camera->View() : CameraView{};
    const Vector2 canvas = WorldToCanvas(view, {view.position.x, worldHeight});
    return {fingerX, std::clamp(canvas.y, 40.0f, 1880.0f)};
}

void KV_Autopilot::Press() {
    lastFingerY_ = FingerAt(targetHeight).y;
    Input::QueuePointerDown(FingerAt(targetHeight));
    fingerDown = true;
}

void KV_Autopilot::Release() {
    Input::QueuePointerUp(FingerAt(targetHeight));
    fingerDown = false;
}

void KV_Autopilot::MoveFinger() {
    // Only a noticeable change moves the finger (as a still finger sends nothing).
    const Vector2 at = FingerAt(targetHeight);
    if (std::abs(at.y - lastFingerY_) < 2.0f) return;
    Input::QueuePointerMove(at);
    lastFingerY_ = at.y;
}
