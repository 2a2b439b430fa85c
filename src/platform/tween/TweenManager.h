#pragma once
// Runs every tween once per frame in the Tweens phase (after scheduled calls, before LateUpdate)
// and answers the bulk controls by tag and by target. Tweens live in a pool of slots that is
// reused: once the pool has grown to the number of tweens a game keeps alive at a time, neither
// making, running nor ending tweens allocates memory for the pool.
//
// Tweens run in the order they were made, so of two tweens on one value the newer one wins.
// A tween made during the tween phase (from a callback) first runs in the next frame.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Ease.h"
#include "platform/tween/ShakeMotion.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenDef.h"

class Transform;

class TweenManager : public RuntimeModule {
public:
    /// The current Runtime's manager (made on first use).
    static TweenManager& Get() { return Runtime::Current().Module<TweenManager>(); }

    void RunPhase(FramePhase phase) override;

    /// Jumps every tween with this tag to its end (OnComplete runs); returns how many.
    int Complete(std::string_view tag);
    /// Stops every tween with this tag where it is (or completes them first); returns how many.
    int Kill(std::string_view tag, bool complete = false);
    bool IsTweening(std::string_view tag) const;

    /// The same by target. A GameObject also matches the tweens of its transform.
    int Complete(const Object& target);
    int Kill(const Object& target, bool complete = false);
    bool IsTweening(const Object& target) const;
    int Complete(const Transform& target);
    int Kill(const Transform& target, bool complete = false);
    bool IsTweening(const Transform& target) const;

    int KillAll(bool complete = false);
    /// Tweens made and not yet ended.
    int ActiveCount() const;
    /// Slots in the pool, used or free.
    size_t PoolSize() const { return slots_.size(); }
    /// Grows the pool to at least `slots`, so that keeping that many tweens at once never allocates.
    void Reserve(size_t slots);

private:
    friend class Tween;
    enum class State { Free, Active, Dead };

    struct Slot {
        uint64_t id = 0;
        State state = State::Free;
        TweenDef def;
        Ease ease = Ease::OutQuad;
        double delayLeft = 0;
        double position = 0;  // seconds into the current loop
        int loops = 1;        // negative: endless
        int loopsDone = 0;
        LoopType loopType = LoopType::Restart;
        bool realTime = false;
        bool fresh = true;  // not yet run: its first frame moves it by zero time
        bool started = false;
        bool hasTarget = false;
        Ref<Object> life;
        const void* key = nullptr;  // the object or transform the tween was tied to
        std::string tag;
        TweenFunction<void()> onStart, onUpdate, onComplete;
        ShakeMotion shake;
        int shownInt = 0;
        bool intShown = false;
    };

    Tween Create(TweenDef&& def);
    Slot* Find(const Tween& handle);
    const Slot* Find(const Tween& handle) const;
    bool TargetGone(const Slot& s) const;
    void Advance(Slot& s, double dt);
    void Start(Slot& s);
    /// Shows the value at `t` (0..1) of loop `loop`.
    void Apply(Slot& s, double t, int loop);
    void Finish(Slot& s);
    void Sweep();
    template <typename Match>
    int KillWhere(Match match, bool complete);
    template <typename Match>
    bool AnyWhere(Match match) const;

    std::deque<Slot> slots_;        // a deque keeps slots in place while callbacks add more
    std::vector<uint32_t> active_;  // slot indices in creation order
    std::vector<uint32_t> free_;
    bool needsSweep_ = false;
};
