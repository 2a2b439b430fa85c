#pragma once
// A built-in pilot for demonstrations, soak runs and benchmarks. It sees what a player sees (the
// dragon, the towers and rifts in view, the camera) and answers with the one thing a player has:
// the finger, at a human pace. It forecasts the flight past the towers in view under some two
// hundred plans and keeps the best, weighs the kept plan again after every frame, and searches
// again when what it sees goes other than foreseen or the kept plan loses worth. A plan is a height to steer for in
// each gap in view and how early to leave one gap for the next, flown the way a player flies the dragon's kind: taps
// that keep it above the height, a finger held until the speed would carry it past, a touch at the height, a finger
// kept on it. The best plan keeps clear of the towers and the deadly heights and leaves the dragon where the next gap,
// wherever it comes into view, is soonest reached. Rifts are steered around unless `takeRifts` is set: each one speeds
// the run up for good. The pilot starts the run as soon as the dragon may be started.

#include <array>
#include <limits>

#include "dragon/ControllerType.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Collider2D;
class KV_DragonController;

class KV_Autopilot : public Component {
public:
    /// Set by --autoplay: the run's builder then gives the dragon a pilot.
    static inline bool autoplay = false;

    /// Canvas x of the finger (the middle of the screen, clear of the interface's edges).
    float fingerX = 620.0f;
    /// Fly through rifts instead of around them (new worlds, but a faster run each time).
    bool takeRifts = false;

    Ref<KV_DragonController> dragonController;

    /// The height the chosen plan steers for now.
    float targetHeight = 0.0f;
    bool fingerDown = false;

    void Start() override;
    void LateUpdate() override;

private:
    static constexpr int kMaxBoxes = 16;
    static constexpr int kMaxRifts = 4;
    static constexpr int kMaxFrames = 200;
    static constexpr int kLevels = 7;
    static constexpr int kMaxFlights = 8;  ///< forecast flights flown side by side
    /// How many seconds before leaving a gap a plan may already steer for the next one.
    static constexpr std::array<float, 4> kLeads{0.0f, 0.15f, 0.3f, 0.45f};
    static constexpr int kLeadCount = int(kLeads.size());
    static constexpr float kSpacingGuess = 4.6f;  ///< tower spacing until two columns are seen
    static constexpr float kUnknown = std::numeric_limits<float>::quiet_NaN();  ///< a height not known

    /// A tower outline in view: its corners, which side of its gap it stands on, and how fast it
    /// was seen to move up or down.
    struct Box {
        std::array<Vector2, 4> corner;
        float left, right;        ///< the whole outline
        float gapLeft, gapRight;  ///< the end that faces the gap
        float low, high;
        bool floor;  ///< stands below its gap
        float speed;
    };
    /// A column of towers ahead and the free heights for the dragon's middle between them.
    struct Column {
        float left, right, low, high;
        float speed = 0.0f;  ///< how fast its towers were seen to move up or down
    };
    /// A rift in view: its middle, how near the dragon's middle takes it, and its vertical speed.
    struct Rift {
        Vector2 at;
        float reach, speed;
    };
    /// The forecast flight: what the dragon does and what the finger did.
    struct Sim {
        float y, vy;
        float since;  ///< seconds since the finger last changed
        bool held;
        float from, to, tweenTime;  ///< the move-to-touch tween (to is NaN when unknown)
        float cameraY;
    };
    /// What the finger does on the next frame.
    struct Touch {
        bool tap = false;
        bool hold = false;
        float height = 0.0f;
    };
    struct Plan {
        int level0, level1, lead;
    };
    /// The levels a search tries in one gap: first up to (not including) end.
    struct Levels {
        int first, end;
    };
    /// A forecast flight under way: the dragon, the least room it has left so far, whether it went
    /// through a rift, and its readiness once it has reached the frame the next tower comes into view.
    struct Flight {
        Sim s;
        int t = 0;  ///< frames flown
        float worst;
        bool rift = false;
        bool readyKnown = false;
        float readiness = 0.0f;
    };
    /// How the pilot flies one kind of flight: how the finger moves the dragon (Advance), when
    /// the finger acts (Decide, Act), how soon the dragon reaches any gap (Readiness) and the
    /// room it needs in a gap. One model serves a kind and its reversed twin (KV_AutopilotModels.cpp).
    struct FlightModel {
        FlightModel(float sign, bool taps) : sign(sign), taps(taps) {}
        virtual ~FlightModel() = default;

        /// +1 for the kinds a touch lifts, -1 for the reversed ones.
        const float sign;
        /// A press lasts one frame: the finger lifts again on the next.
        const bool taps;

        /// Where to head beyond the last tower in view.
        virtual float Neutral(const KV_Autopilot&) const { return 0.0f; }
        /// Narrows a column's free heights (`low`..`high`, the column's own on entry) to those the
        /// plans steer between.
        virtual void Band(const KV_Autopilot&, const Column&, float&, float&) const {}
        /// What the finger does on the next frame to steer for `target` (the touch's height is set).
        virtual void Decide(const KV_Autopilot& p, const Sim& s, float target, Touch& touch) const = 0;
        /// One frame of the dragon under the touch: its height, speed and what the finger last did.
        virtual void Advance(const KV_Autopilot& p, Sim& s, const Touch& touch) const = 0;
        /// Seconds until the highest and the lowest gap that may come next are both reached.
        virtual float Readiness(const KV_Autopilot& p, const Sim& s, const Column* last, float inside) const = 0;
        /// Puts the decided touch on the screen.
        virtual void Act(KV_Autopilot& p, const Touch& touch) const = 0;
        /// Checks, with the dragon now at `y`, what the pilot believes the last touch set going.
        virtual void Track(KV_Autopilot&, float) const {}
        /// A plan's worth over the forecast, flown by this model (KV_AutopilotSearch.h).
        virtual float Score(const KV_Autopilot& p, const Plan& plan) const = 0;
        /// Weighs every other plan against `best` and keeps the better in `best` and `bestScore`.
        virtual void Search(const KV_Autopilot& p, Levels levels0, Levels levels1, int leads, Plan& best,
                            float& bestScore) const = 0;
    };
    template <class M>
    struct SearchedModel;
    struct TapModel;
    struct HoldModel;
    struct GoToTapModel;
    struct FollowModel;
    static const FlightModel& ModelOf(ControllerType kind);

    void StartRun();
    void Fly();
    void See(float x);
    void SeeRifts(float x, float viewRight);
    void Forecast(float x, float vx);
    bool SightChanged() const;
    void PlanTargets();
    float TargetAt(const Plan& plan, float x) const;
    Touch Decide(const Sim& s, float target) const;
    float Reach(const Sim& s, float height) const;
    // The forecast flown under one model (KV_AutopilotSearch.h).
    template <class M>
    float ScoreWith(const M& model, const Plan& plan) const;
    template <class M>
    void SearchWith(const M& model, Levels levels0, Levels levels1, int leads, Plan& best, float& bestScore) const;
    template <class M>
    [[gnu::always_inline]] inline void Step(const M& model, Flight& f, float target) const;
    template <class M>
    void FlyOn(const M& model, Flight* flights, const Plan* plans, int count, float bound, float* scores) const;
    Flight Takeoff() const;
    float Final(const Flight& f) const;
    void FollowTween(float y);
    void Act(const Touch& touch);
    void Press(float height);
    void Release();
    Vector2 FingerAt(float worldHeight) const;

    // What was seen this frame and the last.
    std::array<Collider2D*, 64> found_{};
    std::array<Box, kMaxBoxes> boxes_{}, lastBoxes_{};
    int boxCount_ = 0, lastBoxCount_ = 0;
    std::array<Column, 2> columns_{};
    int columnCount_ = 0;
    std::array<Rift, kMaxRifts> rifts_{}, lastRifts_{};
    int riftCount_ = 0, lastRiftCount_ = 0;

    // The forecast: free heights along the path, one entry per frame ahead, and the frames on which
    // the next column comes into view and the dragon leaves the last one in view.
    std::array<float, kMaxFrames> low_{}, high_{};
    int frames_ = 0, readyFrame_ = 0, exitFrame_ = 0;
    float planX_ = 0.0f, planStep_ = 0.0f;
    // What a plan steers for in each column in view, by its level, and the x from which the
    // column's target gives way to the next, by the plan's lead.
    std::array<std::array<float, kLevels>, 2> columnTarget_{};
    std::array<std::array<float, kLeadCount>, 2> columnUntil_{};
    float spacing_ = kSpacingGuess;
    float extreme_ = 3.7f;  ///< the highest gap that may come next starts this high (the lowest, as low)

    // The dragon as the pilot knows it, read on each frame.
    const FlightModel* model_ = nullptr;  ///< the dragon's kind of flight
    float gravity_ = 9.8f, verticalSpeed_ = 5.0f, dt_ = 1.0f / 60.0f, radius_ = 0.2f;
    float flap_ = 1.0f;     ///< how far one flap lifts a tapped dragon
    float neutral_ = 0.0f;  ///< where to head beyond the last tower in view
    float viewSize_ = 5.0f, viewAhead_ = 3.7f;

    Plan plan_{kLevels / 2, kLevels / 2, 0};
    float planColumn_ = 0.0f;  ///< where the second column of the plan starts
    Sim belief_{};             ///< the finger's own story: when it last moved, where the dragon was sent
    // What was in view when every plan was last searched, and what the chosen plan was worth then.
    std::array<Column, 2> plannedColumns_{};
    int plannedColumnCount_ = -1, framesSincePlan_ = 0;
    std::array<Rift, kMaxRifts> plannedRifts_{};
    int plannedRiftCount_ = 0;
    float plannedScore_ = 0.0f;
    bool tapPending_ = false;
    float tapHeight_ = 0.0f, lastY_ = 0.0f, lastFingerY_ = -1.0f;
};
