#include "dragon/KV_Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>

#include "dragon/KV_AutopilotSearch.h"
#include "dragon/KV_CameraFollow.h"
#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "flow/KV_GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/ColliderFilter.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"
#include "platform/tween/Ease.h"

namespace {
using pilot::kSafeTier;
constexpr float kBand = KV_DragonController::kDeathHeight;
// The plan already flown is kept unless another is clearly better, so the finger does not dither.
constexpr float kKeepBonus = 0.01f;
// Every plan is searched again at least this often (more often while the kept plan comes too near a
// tower), whenever a column or a rift comes into view or leaves it, whenever a column's gap or
// place or a rift is more than kSightTolerance off where the last search foresaw it (towers and
// rifts seen moving are foreseen moving on, give or take the doubt the forecast allows them), and
// whenever the kept plan is worth kWorthDrop less than when it was chosen (it comes nearer a tower,
// a rift or a gap it cannot reach in time).
constexpr int kReplanFrames = 12;
constexpr int kUnsafeReplanFrames = 3;
constexpr float kSightTolerance = 0.02f;
constexpr float kWorthDrop = 0.05f;
// The forecast runs until the next tower comes into view, at least this long past the last tower
// in view, and at least kMinForecast.
constexpr float kTail = 0.2f;
constexpr float kMinForecast = 0.6f;

const std::string kTowerTag[] = {"Tower"};
const std::string kPortalTag[] = {"Portal"};

bool Idle(GameState s) { return s == GameState::Home || s == GameState::Revived; }
GameState State() { return KV_GameManager::instance ? KV_GameManager::instance->gameState : GameState::Boot; }

/// The lowest and highest point of a convex outline between the verticals x = a and x = b.
bool SlabSpan(const std::array<Vector2, 4>& corner, float a, float b, float& low, float& high) {
    low = std::numeric_limits<float>::max();
    high = std::numeric_limits<float>::lowest();
    for (size_t i = 0; i < corner.size(); ++i) {
        Vector2 p = corner[i], q = corner[(i + 1) % corner.size()];
        if (p.x > q.x) std::swap(p, q);
        if (q.x < a || p.x > b) continue;
        const float dx = q.x - p.x;
        if (dx <= 1e-6f) {
            low = std::min({low, p.y, q.y});
            high = std::max({high, p.y, q.y});
            continue;
        }
        for (float x : {std::max(p.x, a), std::min(q.x, b)}) {
            const float y = p.y + (q.y - p.y) * (x - p.x) / dx;
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    return low <= high;
}

float BodyRadius(const KV_DragonController& d) {
    const auto* body = dynamic_cast<const CircleCollider2D*>(d.dragonCollider2D.Get());
    if (!body) return 0.2f;
    const Vector3 scale = body->transform().lossyScale();
    return body->radius() * std::max(std::abs(scale.x), std::abs(scale.y));
}

float HalfViewWidth(const CameraView& view) {
    return view.orthographicSize * float(Renderer::kCanvasWidth) / float(Renderer::kCanvasHeight);
}

/// Colliders with `tag` that may be in view: a circle about the view's middle that holds the view's
/// width over the whole height band.
int InView(const CameraView& view, const std::string (&tag)[1], bool triggers, std::span<Collider2D*> found) {
    ColliderFilter filter;
    filter.includeTriggers = triggers;
    filter.tags = tag;
    const float radius = std::hypot(HalfViewWidth(view), kBand) + 1.0f;
    return PhysicsWorld::Get().OverlapCircle({view.position.x, 0.0f}, radius, found, filter);
}
}  // namespace

void KV_Autopilot::Start() {
    if (!dragonController) dragonController = FindObjectOfType<KV_DragonController>();
    belief_.to = kUnknown;
}

void KV_Autopilot::LateUpdate() {
    KV_DragonController* dragon = dragonController.Get();
    if (!dragon || !dragon->dragon) return;
    if (fingerDown && ModelOf(dragon->dragon->controlType).taps) Release();  // a tap lasts one frame
    const GameState state = State();
    if (Idle(state) && dragon->canStart)
        StartRun();
    else if (state == GameState::Gameplay && !dragon->isDead)
        Fly();
    else if (dragon->isDead && fingerDown)
        Release();
}

void KV_Autopilot::StartRun() {
    if (fingerDown) return;
    Press(dragonController->transform().position().y);
    belief_.since = 0.0f;
    belief_.to = kUnknown;
}

void KV_Autopilot::Fly() {
    KV_DragonController& d = *dragonController;
    dt_ = float(Time::deltaTime());
    if (dt_ <= 0.0f) return;  // paused: nothing moves, nothing to answer
    model_ = &ModelOf(d.dragon->controlType);
    gravity_ = std::max(d.dragon->gravity, 0.1f);
    verticalSpeed_ = d.verticalSpeed;
    radius_ = BodyRadius(d);
    flap_ = verticalSpeed_ * verticalSpeed_ / (2.0f * gravity_);
    neutral_ = model_->Neutral(*this);

    const Vector3 at = d.transform().position();
    // A dragon brought to a stop (the thunder cloud's end does that) flies on at the next touch.
    if (d.velocity.x <= 0.0f && !fingerDown) {
        Press(at.y);
        belief_.since = 0.0f;
        return;
    }
    const CameraView view = Camera::CurrentView();
    viewSize_ = view.orthographicSize;
    viewAhead_ = view.position.x + HalfViewWidth(view) - at.x;
    belief_.since += dt_;
    FollowTween(at.y);
    belief_.y = at.y;
    belief_.vy = d.velocity.y;
    belief_.held = fingerDown;
    belief_.cameraY = view.position.y;

    See(at.x);
    Forecast(at.x, d.velocity.x);
    PlanTargets();
    // Once the first gap is passed, the plan's second gap becomes its first.
    if (columnCount_ > 0 && std::abs(columns_[0].left - planColumn_) < 0.01f) {
        plan_.level0 = plan_.level1;
        plan_.level1 = kLevels / 2;
    }
    planColumn_ = columnCount_ > 1 ? columns_[1].left : 0.0f;

    const int levels0 = columnCount_ > 0 ? kLevels : 1, levels1 = columnCount_ > 1 ? kLevels : 1;
    const int leads = columnCount_ > 0 ? int(kLeads.size()) : 1;
    Plan best{std::min(plan_.level0, levels0 - 1), std::min(plan_.level1, levels1 - 1),
              std::min(plan_.lead, leads - 1)};
    float bestScore = model_->Score(*this, best) + kKeepBonus;
    // The kept plan is flown on while what is in view goes as foreseen when it was chosen and the
    // plan is worth about as much as then: searching every plan on every frame would cost most of
    // the frame.
    ++framesSincePlan_;
    const bool safe = bestScore >= kSafeTier;
    const bool dropped = bestScore < plannedScore_ - kWorthDrop;
    const bool due = safe ? framesSincePlan_ >= kReplanFrames : framesSincePlan_ >= kUnsafeReplanFrames;
    const bool changed = SightChanged() || dropped;
    if (!due && !changed) {
        plan_ = best;
        targetHeight = TargetAt(plan_, at.x);
        Act(Decide(belief_, targetHeight));
        lastY_ = at.y;
        return;
    }
    framesSincePlan_ = 0;
    plannedColumns_ = columns_;
    plannedColumnCount_ = columnCount_;
    plannedRifts_ = rifts_;
    plannedRiftCount_ = riftCount_;
    // While the kept plan stays clear and nothing in view is other than foreseen, the search only
    // tries the heights next to the kept plan's in each gap: the plan drifts to a better one near
    // it, and the whole search waits for a change.
    Levels around0{0, levels0}, around1{0, levels1};
    if (!changed && safe) {
        around0 = {std::max(best.level0 - 1, 0), std::min(best.level0 + 2, levels0)};
        around1 = {std::max(best.level1 - 1, 0), std::min(best.level1 + 2, levels1)};
    }
    model_->Search(*this, around0, around1, leads, best, bestScore);
    plannedScore_ = bestScore;
    plan_ = best;
    targetHeight = TargetAt(plan_, at.x);
    Act(Decide(belief_, targetHeight));
    lastY_ = at.y;
}

bool KV_Autopilot::SightChanged() const {
    // A rift to be gone through is hit by a narrow margin: every plan is weighed while one is in view.
    if (takeRifts && riftCount_ > 0) return true;
    if (columnCount_ != plannedColumnCount_ || riftCount_ != plannedRiftCount_) return true;
    const float elapsed = dt_ * float(framesSincePlan_);
    const auto off = [elapsed](float now, float then, float speed) {
        return std::abs(now - (then + speed * elapsed)) > kSightTolerance + pilot::Doubt(speed, elapsed);
    };
    for (int i = 0; i < columnCount_; ++i) {
        const Column &now = columns_[size_t(i)], &then = plannedColumns_[size_t(i)];
        if (off(now.left, then.left, 0.0f) || off(now.low, then.low, then.speed) ||
            off(now.high, then.high, then.speed))
            return true;
    }
    for (int i = 0; i < riftCount_; ++i) {
        const Rift &now = rifts_[size_t(i)], &then = plannedRifts_[size_t(i)];
        if (off(now.at.x, then.at.x, 0.0f) || off(now.at.y, then.at.y, then.speed)) return true;
    }
    return false;
}

// ---- what the pilot sees ------------------------------------------------------------------

void KV_Autopilot::See(float x) {
    // Every tower outline at least partly in view and not yet behind the dragon.
    const CameraView view = Camera::CurrentView();
    const float viewRight = view.position.x + HalfViewWidth(view);
    const int count = InView(view, kTowerTag, false, found_);
    lastBoxes_ = boxes_;
    lastBoxCount_ = boxCount_;
    boxCount_ = 0;
    for (int i = 0; i < count && boxCount_ < kMaxBoxes; ++i) {
        const auto* outline = dynamic_cast<const BoxCollider2D*>(found_[size_t(i)]);
        if (!outline) continue;
        const glm::mat4 toWorld = outline->transform().LocalToWorldMatrix();
        const Vector2 half = outline->size() * 0.5f, o = outline->offset();
        Box b{};
        b.left = b.low = std::numeric_limits<float>::max();
        b.right = b.high = std::numeric_limits<float>::lowest();
        const std::array<Vector2, 4> local{Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)};
        for (size_t k = 0; k < local.size(); ++k) {
            const Vector3 c(toWorld * glm::vec4(o.x + local[k].x * half.x, o.y + local[k].y * half.y, 0.0f, 1.0f));
            b.corner[k] = {c.x, c.y};
            b.left = std::min(b.left, c.x);
            b.right = std::max(b.right, c.x);
            b.low = std::min(b.low, c.y);
            b.high = std::max(b.high, c.y);
        }
        if (b.right + radius_ < x || b.left > viewRight) continue;
        // A tower reaches from its gap out past the deadly height: its gap end is the one nearer
        // the middle of the course. The two corners there bound what the dragon has to pass.
        b.floor = b.low + b.high < 0.0f;
        std::array<Vector2, 4> byHeight = b.corner;
        std::sort(byHeight.begin(), byHeight.end(),
                  [&](const Vector2& p, const Vector2& q) { return b.floor ? p.y > q.y : p.y < q.y; });
        b.gapLeft = std::min(byHeight[0].x, byHeight[1].x);
        b.gapRight = std::max(byHeight[0].x, byHeight[1].x);
        b.speed = 0.0f;
        for (int k = 0; k < lastBoxCount_; ++k) {
            const Box& last = lastBoxes_[size_t(k)];
            if (last.floor == b.floor && std::abs(last.left - b.left) < 0.05f)
                b.speed = ((b.low + b.high) - (last.low + last.high)) * 0.5f / dt_;
        }
        boxes_[size_t(boxCount_++)] = b;
    }
    SeeRifts(x, viewRight);
    // The first two columns, front to back, with the free heights for the dragon's middle between
    // their towers; the forecast keeps to the towers of these.
    std::sort(boxes_.begin(), boxes_.begin() + boxCount_,
              [](const Box& a, const Box& b) { return a.gapLeft < b.gapLeft; });
    columnCount_ = 0;
    for (int i = 0; i < boxCount_; ++i) {
        const Box& b = boxes_[size_t(i)];
        if (columnCount_ == 0 || b.gapLeft > columns_[size_t(columnCount_ - 1)].right) {
            if (columnCount_ == int(columns_.size())) {
                boxCount_ = i;
                break;
            }
            columns_[size_t(columnCount_++)] = {b.gapLeft, b.gapRight, -kBand, kBand};
        }
        Column& c = columns_[size_t(columnCount_ - 1)];
        c.right = std::max(c.right, b.gapRight);
        if (std::abs(b.speed) > std::abs(c.speed)) c.speed = b.speed;
        if (b.floor)
            c.low = std::max(c.low, b.high + radius_);
        else
            c.high = std::min(c.high, b.low - radius_);
    }
}

void KV_Autopilot::SeeRifts(float x, float viewRight) {
    const int count = InView(Camera::CurrentView(), kPortalTag, true, found_);
    lastRifts_ = rifts_;
    lastRiftCount_ = riftCount_;
    riftCount_ = 0;
    for (int i = 0; i < count && riftCount_ < kMaxRifts; ++i) {
        const auto* ring = dynamic_cast<const CircleCollider2D*>(found_[size_t(i)]);
        if (!ring) continue;
        const Vector3 c = ring->transform().position(), scale = ring->transform().lossyScale();
        if (c.x < x - 1.0f || c.x > viewRight) continue;
        Rift r{{c.x, c.y}, ring->radius() * std::max(std::abs(scale.x), std::abs(scale.y)) + radius_, 0.0f};
        for (int k = 0; k < lastRiftCount_; ++k)
            if (const Rift& last = lastRifts_[size_t(k)]; std::abs(last.at.x - r.at.x) < 0.05f)
                r.speed = (r.at.y - last.at.y) / dt_;
        rifts_[size_t(riftCount_++)] = r;
    }
}

void KV_Autopilot::Forecast(float x, float vx) {
    // The free heights at each frame ahead, where the dragon will be then.
    planX_ = x;
    planStep_ = std::max(vx, 0.0f) * dt_;
    float seconds = kMinForecast, ready = kMinForecast, exit = kMinForecast;
    if (columnCount_ > 1) spacing_ = columns_[1].left - columns_[0].left;
    if (columnCount_ > 0 && vx > 0.0f) {
        const Column& last = columns_[size_t(columnCount_ - 1)];
        ready = std::max(0.0f, (last.left + spacing_ - viewAhead_ - x) / vx);
        exit = (last.right + radius_ - x) / vx;
        seconds = std::max({seconds, exit + kTail, ready});
        // The highest and lowest gaps that may come next are as tall as the last one.
        extreme_ = std::max(0.0f, kBand - std::min(last.high - last.low, kBand));
    }
    frames_ = std::clamp(int(std::ceil(seconds / dt_)), 1, kMaxFrames);
    readyFrame_ = std::clamp(int(std::ceil(ready / dt_)), 1, frames_) - 1;
    exitFrame_ = std::clamp(int(std::ceil(exit / dt_)), 1, frames_) - 1;
    for (int t = 0; t < frames_; ++t) {
        const float at = x + planStep_ * float(t + 1), ahead = dt_ * float(t + 1);
        float low = -kBand, high = kBand;
        for (int i = 0; i < boxCount_; ++i) {
            const Box& b = boxes_[size_t(i)];
            float spanLow, spanHigh;
            if (b.right < at - radius_ || b.left > at + radius_) continue;
            if (!SlabSpan(b.corner, at - radius_, at + radius_, spanLow, spanHigh)) continue;
            const float shift = b.speed * ahead, doubt = pilot::Doubt(b.speed, ahead);
            if (b.floor)
                low = std::max(low, spanHigh + shift + doubt + radius_);
            else
                high = std::min(high, spanLow + shift - doubt - radius_);
        }
        low_[size_t(t)] = low;
        high_[size_t(t)] = high;
    }
}

// ---- plans --------------------------------------------------------------------------------

void KV_Autopilot::PlanTargets() {
    // What TargetAt answers for each column in view, worked out once for every plan.
    for (int i = 0; i < columnCount_; ++i) {
        const Column& c = columns_[size_t(i)];
        for (size_t lead = 0; lead < kLeads.size(); ++lead)
            columnUntil_[size_t(i)][lead] = c.right + radius_ - kLeads[lead] * (planStep_ / dt_);
        float low = c.low, high = c.high;
        if (c.high > c.low) model_->Band(*this, c, low, high);
        for (int level = 0; level < kLevels; ++level)
            columnTarget_[size_t(i)][size_t(level)] =
                c.high <= c.low ? (c.low + c.high) * 0.5f : low + (high - low) * (float(level) + 0.5f) / float(kLevels);
    }
}

// ---- the dragon's controller, as the pilot models it ---------------------------------------

KV_Autopilot::Touch KV_Autopilot::Decide(const Sim& s, float target) const {
    Touch touch;
    touch.height = target;
    model_->Decide(*this, s, target, touch);
    return touch;
}

void KV_Autopilot::FollowTween(float y) { model_->Track(*this, y); }

// ---- the finger ---------------------------------------------------------------------------

void KV_Autopilot::Act(const Touch& touch) {
    model_->Act(*this, touch);
    if (touch.tap || touch.hold != belief_.held) belief_.since = 0.0f;
}

Vector2 KV_Autopilot::FingerAt(float worldHeight) const {
    const CameraView view = Camera::CurrentView();
    const Vector2 canvas = WorldToCanvas(view, {view.position.x, worldHeight});
    return {fingerX, std::clamp(canvas.y, pilot::kFingerTop, pilot::kFingerBottom)};
}

void KV_Autopilot::Press(float height) {
    const Vector2 at = FingerAt(height);
    Input::QueuePointerDown(at);
    lastFingerY_ = at.y;
    fingerDown = true;
}

void KV_Autopilot::Release() {
    Input::QueuePointerUp(FingerAt(targetHeight));
    fingerDown = false;
}
