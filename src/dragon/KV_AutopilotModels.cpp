// The kinds of flight as the pilot models them: one model per kind (a reversed kind shares its
// twin's model with the other sign), each the controller's own rule for that kind written again
// for the forecast, and the finger's part in it.

#include <algorithm>
#include <cmath>

#include "dragon/KV_Autopilot.h"
#include "dragon/KV_AutopilotSearch.h"
#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/Ease.h"

namespace {
// A finger taps at most about ten times a second, and holds or lifts for a few frames at least.
constexpr float kTapInterval = 0.1f;
constexpr float kSwitchInterval = 0.08f;
// A move-to-touch dragon is touched again when its target moves this far...
constexpr float kRetapDistance = 0.2f;
// ...or when it is this far off the path the last touch sent it on (the view moved under the finger).
constexpr float kOffPath = 0.08f;

float OutQuad(float t) { return Easing::Evaluate(Ease::OutQuad, std::min(t, 1.0f)); }

/// Seconds to rise by `rise` from speed `v` under a steady pull `a` (up positive); a rise the pull
/// never makes takes an age.
float TimeToRise(float rise, float v, float a) {
    if (rise <= 0.0f) return 0.0f;
    if (std::abs(a) < 1e-4f) return v > 0.0f ? rise / v : 1e3f;
    const float d = v * v + 2.0f * a * rise;
    if (d < 0.0f) return 1e3f;
    // The first of the two times the height is passed that lies ahead.
    const float root = std::sqrt(d), t1 = (-v + root) / a, t2 = (-v - root) / a;
    const float first = std::min(t1, t2), second = std::max(t1, t2);
    return first >= 0.0f ? first : second;
}

/// A move-to-touch dragon gets anywhere in about its move time; nearer is still sooner.
float MoveToTouchReadiness(float verticalSpeed, float extreme, float y) {
    const float duration = std::max(KV_Dragon::MoveToTouchTime(verticalSpeed), 0.05f);
    return duration * std::max(extreme - y, y + extreme) / (2.0f * KV_DragonController::kDeathHeight);
}
}  // namespace

/// Taps lift the dragon by its vertical speed; gravity pulls it back between them.
struct KV_Autopilot::TapModel final : SearchedModel<TapModel> {
    using SearchedModel::SearchedModel;

    // A tapped dragon swings between its tap height and a flap above it: beyond the towers in
    // view it swings about the middle.
    float Neutral(const KV_Autopilot& p) const override { return -sign * p.flap_ * 0.5f; }
    void Band(const KV_Autopilot& p, const Column& c, float& low, float& high) const override {
        // It swings a flap past its target: the targets leave room for the swing.
        low = sign < 0.0f ? std::min(c.low + p.flap_, c.high) : c.low;
        high = sign > 0.0f ? std::max(c.high - p.flap_, c.low) : c.high;
    }
    void Decide(const KV_Autopilot& p, const Sim& s, float target, Touch& touch) const override {
        // Tap as soon as the next frame would fall past the target.
        const float next = s.y + (s.vy - sign * p.gravity_ * p.dt_) * p.dt_;
        // Both tests are made and the touch is chosen without a jump: the forecast flies this some
        // thousand times a frame, and which way a test goes cannot be foretold.
        touch.tap = (s.since >= kTapInterval) & (sign * (next - target) < 0.0f);
    }
    void Advance(const KV_Autopilot& p, Sim& s, const Touch& touch) const override {
        s.vy = touch.tap ? sign * p.verticalSpeed_ : s.vy;
        s.since = touch.tap ? 0.0f : s.since;
        s.vy -= sign * p.gravity_ * p.dt_;
        s.y += s.vy * p.dt_;
    }
    float Readiness(const KV_Autopilot& p, const Sim& s, const Column* last, float inside) const override {
        // Taps at the finger's pace climb at about a flap's speed; the other way is a fall.
        const float extreme = p.extreme_, gravity = p.gravity_;
        const float climb = std::max(p.verticalSpeed_ - gravity * kTapInterval * 0.5f, 0.1f);
        const float y = sign * s.y, vy = sign * s.vy;  // measured the way taps lift
        float rise = std::max(0.0f, extreme - y) / climb, fall = TimeToRise(y + extreme, -vy, gravity);
        if (last && inside > 0.0f) {
            const float low = sign > 0.0f ? last->low : -last->high, high = sign > 0.0f ? last->high : -last->low;
            if (extreme > high && (high - y) / climb < inside) rise = inside + (extreme - high) / climb;
            if (-extreme < low && TimeToRise(y - low, -vy, gravity) < inside)
                fall = inside + TimeToRise(low + extreme, 0.0f, gravity);
        }
        return std::max(rise, fall);
    }
    void Act(KV_Autopilot& p, const Touch& touch) const override {
        if (touch.tap) p.Press(touch.height);
    }
};

/// A held finger pulls the dragon up, a lifted one lets it fall, both with its gravity.
struct KV_Autopilot::HoldModel final : SearchedModel<HoldModel> {
    using SearchedModel::SearchedModel;

    void Decide(const KV_Autopilot& p, const Sim& s, float target, Touch& touch) const override {
        // Let gravity pull towards the target until the speed alone would carry the dragon there.
        const float ahead = target - (s.y + s.vy * p.dt_);
        const bool up = ahead > s.vy * std::abs(s.vy) / (2.0f * p.gravity_);
        touch.hold = s.since >= kSwitchInterval ? up == (sign > 0.0f) : s.held;
    }
    void Advance(const KV_Autopilot& p, Sim& s, const Touch& touch) const override {
        s.since = touch.hold != s.held ? 0.0f : s.since;
        s.held = touch.hold;
        s.vy += p.gravity_ * (s.held ? sign : -sign) * p.dt_;
        s.y += s.vy * p.dt_;
    }
    float Readiness(const KV_Autopilot& p, const Sim& s, const Column* last, float inside) const override {
        const float extreme = p.extreme_, gravity = p.gravity_;
        float rise = TimeToRise(extreme - s.y, s.vy, gravity), fall = TimeToRise(s.y + extreme, -s.vy, gravity);
        if (last && inside > 0.0f) {
            if (extreme > last->high && TimeToRise(last->high - s.y, s.vy, gravity) < inside)
                rise = inside + TimeToRise(extreme - last->high, 0.0f, gravity);
            if (-extreme < last->low && TimeToRise(s.y - last->low, -s.vy, gravity) < inside)
                fall = inside + TimeToRise(last->low + extreme, 0.0f, gravity);
        }
        return std::max(rise, fall);
    }
    void Act(KV_Autopilot& p, const Touch& touch) const override {
        if (touch.hold == p.fingerDown) return;
        if (touch.hold)
            p.Press(touch.height);
        else
            p.Release();
    }
};

/// A touch sends the dragon to the touch's height in its move time, easing out.
struct KV_Autopilot::GoToTapModel final : SearchedModel<GoToTapModel> {
    using SearchedModel::SearchedModel;

    void Decide(const KV_Autopilot& p, const Sim& s, float target, Touch& touch) const override {
        // NaN (no known target) never compares near: it asks for a touch.
        touch.tap = s.since >= kTapInterval && !(std::abs(p.Reach(s, target) - s.to) <= kRetapDistance);
    }
    void Advance(const KV_Autopilot& p, Sim& s, const Touch& touch) const override {
        const float duration = KV_Dragon::MoveToTouchTime(p.verticalSpeed_);
        if (touch.tap) {
            // The new tween starts from here and first moves on the frame after.
            s.from = s.y;
            s.to = p.Reach(s, touch.height);
            s.tweenTime = 0.0f;
            s.since = 0.0f;
            if (duration <= 0.0f) s.y = s.to;
        } else if (!std::isnan(s.to)) {
            s.tweenTime += p.dt_;
            s.y = duration > 0.0f ? s.from + (s.to - s.from) * OutQuad(s.tweenTime / duration) : s.to;
        }
    }
    float Readiness(const KV_Autopilot& p, const Sim& s, const Column*, float) const override {
        return MoveToTouchReadiness(p.verticalSpeed_, p.extreme_, s.y);
    }
    void Act(KV_Autopilot& p, const Touch& touch) const override {
        if (!touch.tap) return;
        p.Press(touch.height);
        p.tapPending_ = true;
        p.tapHeight_ = CanvasToWorld(Camera::CurrentView(), p.FingerAt(touch.height)).y;
    }
    void Track(KV_Autopilot& p, float y) const override {
        // Where the last touch sent the dragon; forgotten once the dragon strays from it.
        Sim& belief = p.belief_;
        const float duration = KV_Dragon::MoveToTouchTime(p.verticalSpeed_);
        if (p.tapPending_) {
            belief.from = p.lastY_;
            belief.to = p.tapHeight_;
            belief.tweenTime = 0.0f;
            p.tapPending_ = false;
        } else if (!std::isnan(belief.to)) {
            belief.tweenTime += p.dt_;
        }
        if (std::isnan(belief.to)) return;
        const float share = duration > 0.0f ? OutQuad(belief.tweenTime / duration) : 1.0f;
        const float expected = belief.from + (belief.to - belief.from) * share;
        if (std::abs(expected - y) > kOffPath) belief.to = kUnknown;
    }
};

/// A finger kept down draws the dragon towards its height, a move time's share each frame.
struct KV_Autopilot::FollowModel final : SearchedModel<FollowModel> {
    using SearchedModel::SearchedModel;

    void Decide(const KV_Autopilot&, const Sim&, float, Touch& touch) const override { touch.hold = true; }
    void Advance(const KV_Autopilot& p, Sim& s, const Touch& touch) const override {
        const float duration = KV_Dragon::MoveToTouchTime(p.verticalSpeed_);
        const float finger = p.Reach(s, touch.height);
        s.y += duration > 0.0f ? (finger - s.y) * OutQuad(p.dt_ / duration) : finger - s.y;
    }
    float Readiness(const KV_Autopilot& p, const Sim& s, const Column*, float) const override {
        return MoveToTouchReadiness(p.verticalSpeed_, p.extreme_, s.y);
    }
    void Act(KV_Autopilot& p, const Touch& touch) const override {
        if (!p.fingerDown) {
            p.Press(touch.height);
        } else if (const Vector2 at = p.FingerAt(touch.height); std::abs(at.y - p.lastFingerY_) >= 1.0f) {
            Input::QueuePointerMove(at);  // a still finger sends nothing
            p.lastFingerY_ = at.y;
        }
    }
};

const KV_Autopilot::FlightModel& KV_Autopilot::ModelOf(ControllerType kind) {
    static const TapModel tap(1.0f, true), reversedTap(-1.0f, true);
    static const HoldModel hold(1.0f, false), reversedHold(-1.0f, false);
    static const GoToTapModel goToTap(1.0f, true);
    static const FollowModel follow(1.0f, false);
    switch (kind) {
        case ControllerType::Tap:
            return tap;
        case ControllerType::RTap:
            return reversedTap;
        case ControllerType::Hold:
            return hold;
        case ControllerType::RHold:
            return reversedHold;
        case ControllerType::GoToTap:
            return goToTap;
        case ControllerType::Follow:
            return follow;
    }
    return tap;
}
