#pragma once
// The pilot's plan search: how a plan is scored, and the forecast flown under the dragon's own
// model. The flight is compiled once per model (SearchedModel), so that the model's rules for a
// frame are inlined into it: the search flies some ten thousand frames each time it runs.
// Plans that steer for the same height in the first gap fly alike until they leave it, so that
// stretch is flown once per height and every plan goes on from where its lead leaves the gap. A
// plan is given up as soon as it can no longer beat the best so far; such a plan is never chosen,
// so the choice is the one every plan flown to the end would give.

#include <algorithm>
#include <cmath>
#include <limits>

#include "dragon/KV_Autopilot.h"
#include "dragon/KV_CameraFollow.h"
#include "platform/render/Renderer.h"

namespace pilot {
// A plan that keeps this much room from every tower and the deadly heights is safe, and any safe
// plan beats every unsafe one. Among safe plans the readiest wins: the one from which the highest
// and the lowest gap that may come into view next are both soonest reached. Room up to kRoom
// earns a little on top, and going through a rift costs (or, when rifts are wanted, earns) more
// than any difference in readiness.
constexpr float kSafe = 0.12f;
constexpr float kRoom = 0.6f;
constexpr float kSafeTier = 10.0f;
constexpr float kRoomWeight = 0.05f;
constexpr float kReadyWeight = 0.2f;  // per second
constexpr float kRiftWorth = 1.0f;
constexpr float kRiftRoom = 0.1f;
// Something seen moving faster than kMovingSpeed may speed up or slow down by kMoveDoubt (units/s²).
constexpr float kMovingSpeed = 0.05f;
constexpr float kMoveDoubt = 0.8f;
// The score of a plan given up because it cannot win.
constexpr float kBeaten = -std::numeric_limits<float>::infinity();
// Canvas heights the finger keeps to, clear of the interface's edges.
constexpr float kFingerTop = 40.0f, kFingerBottom = 1880.0f;

/// How far something seen moving may be off its course after `ahead` seconds.
inline float Doubt(float speed, float ahead) {
    return std::abs(speed) > kMovingSpeed ? 0.5f * kMoveDoubt * ahead * ahead : 0.0f;
}

/// A plan's worth from the least room it leaves and the seconds the next gap may take to reach;
/// with no seconds, the most it can still be worth. It never grows with less room or more seconds.
inline float Worth(float room, float seconds) {
    if (room < kSafe) return room;
    return kSafeTier + kSafe + kRoomWeight * (std::min(room, kRoom) - kSafe) - kReadyWeight * seconds;
}
}  // namespace pilot

/// A model whose plans are flown by code compiled for it alone (the model is final).
template <class M>
struct KV_Autopilot::SearchedModel : FlightModel {
    using FlightModel::FlightModel;
    float Score(const KV_Autopilot& p, const Plan& plan) const final {
        return p.ScoreWith(static_cast<const M&>(*this), plan);
    }
    void Search(const KV_Autopilot& p, Levels levels0, Levels levels1, int leads, Plan& best,
                float& bestScore) const final {
        p.SearchWith(static_cast<const M&>(*this), levels0, levels1, leads, best, bestScore);
    }
};

inline float KV_Autopilot::TargetAt(const Plan& plan, float x) const {
    const int levels[2] = {plan.level0, plan.level1};
    for (int i = 0; i < columnCount_; ++i)
        if (x < columnUntil_[size_t(i)][size_t(plan.lead)]) return columnTarget_[size_t(i)][size_t(levels[i])];
    return neutral_;
}

inline float KV_Autopilot::Reach(const Sim& s, float height) const {
    const float perUnit = float(Renderer::kCanvasHeight) / (2.0f * viewSize_);
    const float middle = float(Renderer::kCanvasHeight) * 0.5f;
    return std::clamp(height, s.cameraY - (pilot::kFingerBottom - middle) / perUnit,
                      s.cameraY + (middle - pilot::kFingerTop) / perUnit);
}

inline KV_Autopilot::Flight KV_Autopilot::Takeoff() const {
    Flight f;
    f.s = belief_;
    f.worst = pilot::kRoom;
    return f;
}

inline float KV_Autopilot::Final(const Flight& f) const {
    const float worth = pilot::Worth(f.worst, f.readiness);
    if (worth < pilot::kSafeTier || !f.rift) return worth;
    return worth + (takeRifts ? pilot::kRiftWorth : -pilot::kRiftWorth);
}

template <class M>
void KV_Autopilot::Step(const M& model, Flight& f, float target) const {
    // One frame of the dragon's controller as the finger leaves it, and what that frame risks.
    const size_t t = size_t(f.t);
    const float x = planX_ + planStep_ * float(f.t);
    Sim& s = f.s;
    Touch touch;
    touch.height = target;
    model.Decide(*this, s, target, touch);
    model.Advance(*this, s, touch);
    s.since += dt_;
    // The view keeps the dragon near its middle, and so moves the heights the finger can reach.
    const float band = KV_CameraFollow::kHeightDeadBand, top = KV_CameraFollow::kMaxViewHeight;
    s.cameraY = std::clamp(std::clamp(s.cameraY, s.y - band, s.y + band), -top, top);
    f.worst = std::min({f.worst, s.y - low_[t], high_[t] - s.y});
    if (f.t == readyFrame_) {
        // How ready the dragon is when the next tower comes into view, given that it has to stay
        // inside the last gap in view until it leaves it.
        const Column* last = columnCount_ > 0 ? &columns_[size_t(columnCount_ - 1)] : nullptr;
        const float inside = float(exitFrame_ - readyFrame_) * dt_;
        f.readiness = model.Readiness(*this, s, last, inside);
        f.readyKnown = true;
    }
    const float ahead = dt_ * float(f.t + 1);
    for (int i = 0; i < riftCount_ && !f.rift; ++i) {
        const Rift& r = rifts_[size_t(i)];
        const float y = r.at.y + r.speed * ahead;
        // A rift counts as taken only well inside it, and as missed only well clear of it.
        const float spare = pilot::kRiftRoom + pilot::Doubt(r.speed, ahead);
        const float reach = takeRifts ? r.reach - spare : r.reach + spare;
        f.rift = std::hypot(r.at.x - (x + planStep_), y - s.y) < reach;
    }
    ++f.t;
}

template <class M>
float KV_Autopilot::ScoreWith(const M& model, const Plan& plan) const {
    Flight f = Takeoff();
    while (f.t < frames_) Step(model, f, TargetAt(plan, planX_ + planStep_ * float(f.t)));
    return Final(f);
}

template <class M>
void KV_Autopilot::FlyOn(const M& model, Flight* flights, const Plan* plans, int count, float bound,
                         float* scores) const {
    // The flights are flown side by side, a frame of each in turn: each frame waits on the one
    // before it, and the processor overlaps the frames of different flights. A flight stops as soon
    // as it can no longer beat `bound`: its least room only shrinks, and once the dragon has reached
    // the frame that decides its readiness that is known too.
    const float riftGain = takeRifts ? pilot::kRiftWorth : 0.0f;
    const auto beaten = [&](const Flight& f) {
        return pilot::Worth(f.worst, f.readyKnown ? std::max(f.readiness, 0.0f) : 0.0f) + riftGain <= bound;
    };
    std::array<bool, kMaxFlights> going{};
    int left = 0;
    for (int k = 0; k < count; ++k) {
        scores[k] = pilot::kBeaten;
        going[size_t(k)] = !beaten(flights[k]);
        left += going[size_t(k)];
    }
    while (left > 0)
        for (int k = 0; k < count; ++k) {
            if (!going[size_t(k)]) continue;
            Flight& f = flights[k];
            if (f.t < frames_) {
                Step(model, f, TargetAt(plans[k], planX_ + planStep_ * float(f.t)));
                if (!beaten(f)) continue;
            } else {
                scores[k] = Final(f);
            }
            going[size_t(k)] = false;
            --left;
        }
}

template <class M>
void KV_Autopilot::SearchWith(const M& model, Levels levels0, Levels levels1, int leads, Plan& best,
                              float& bestScore) const {
    if (columnCount_ == 0) return;  // one plan only: the one kept
    const Plan kept = best;
    // The stretch in the first gap for every height there, up to where each lead leaves it (the
    // latest lead leaves first).
    std::array<std::array<Flight, kLeadCount>, kLevels> leaving;
    std::array<Flight, kLevels> stretch;
    for (int i0 = levels0.first; i0 < levels0.end; ++i0) stretch[size_t(i0)] = Takeoff();
    int t = 0;
    for (int lead = leads - 1; lead >= 0; --lead) {
        for (const float until = columnUntil_[0][size_t(lead)]; t < frames_ && planX_ + planStep_ * float(t) < until;
             ++t)
            for (int i0 = levels0.first; i0 < levels0.end; ++i0)
                Step(model, stretch[size_t(i0)], columnTarget_[0][size_t(i0)]);
        for (int i0 = levels0.first; i0 < levels0.end; ++i0) leaving[size_t(i0)][size_t(lead)] = stretch[size_t(i0)];
    }
    // Every plan in the order of its levels and lead, a few at a time: a plan that cannot beat the
    // best before its group cannot beat the best at its turn either.
    std::array<Flight, kMaxFlights> flights;
    std::array<Plan, kMaxFlights> plans;
    std::array<float, kMaxFlights> scores;
    const int perGroup = kMaxFlights / leads;
    for (int i0 = levels0.first; i0 < levels0.end; ++i0)
        for (int first = levels1.first; first < levels1.end; first += perGroup) {
            int count = 0;
            for (int i1 = first; i1 < std::min(first + perGroup, levels1.end); ++i1)
                for (int lead = 0; lead < leads; ++lead) {
                    const Plan plan{i0, i1, lead};
                    // The plan kept is already weighed, with its bonus; once another has beaten
                    // that it cannot win without it.
                    if (plan.level0 == kept.level0 && plan.level1 == kept.level1 && plan.lead == kept.lead) continue;
                    plans[size_t(count)] = plan;
                    flights[size_t(count++)] = leaving[size_t(i0)][size_t(lead)];
                }
            FlyOn(model, flights.data(), plans.data(), count, bestScore, scores.data());
            for (int k = 0; k < count; ++k)
                if (scores[size_t(k)] > bestScore) {
                    best = plans[size_t(k)];
                    bestScore = scores[size_t(k)];
                }
        }
}
