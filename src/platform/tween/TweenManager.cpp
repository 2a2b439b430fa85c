/*
 * Moves pooled tween slots through Free, Active and Dead. Create takes a slot and appends its
 * index to active_; each frame RunPhase hands it to Advance, which uses up the delay, calls Start,
 * adds to position and lets Apply turn that into a value for the setter. Finish and KillWhere only
 * mark slots Dead, because callbacks can call them while active_ is being walked; Sweep then frees
 * the slots once the walk is over.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <utility>

#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "platform/tween/PunchMotion.h"
#include "platform/tween/TweenValue.h"

namespace {
using TweenValue::Pack;
using TweenValue::Unpack;

// Float sums of frame times land a hair short of round numbers; this much counts as arrived.
constexpr double kSlack = 1e-6;

// Room for a tag in every new slot, so that tagging a reused slot does not allocate.
constexpr size_t kTagRoom = 32;

// Pre-increment makes the first id 1, which leaves 0 for empty handles.
uint64_t NextTweenId() {
    static uint64_t next = 0;
    return ++next;
}

// Calls a stored callback through a local copy of its state, so the callback may safely
// replace or clear itself (or end its tween) while it runs.
void Call(TweenFunction<void()>& slotCall, bool keep) {
    if (!slotCall) return;
    TweenFunction<void()> call = std::move(slotCall);
    // Cleared explicitly because the keep test below reads an empty slotCall as "no replacement
    // was set", and a move alone need not leave it empty.
    slotCall = nullptr;
    call();
    if (keep && !slotCall) slotCall = std::move(call);
}
}  // namespace

// ---- running --------------------------------------------------------------------------------------

void TweenManager::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;
    const double gameDt = Time::deltaTime(), realDt = Time::unscaledDeltaTime();
    const size_t n = active_.size();  // tweens made by callbacks below wait for the next frame
    // Walked by index, since a callback that makes a tween may reallocate active_. The Slot
    // reference survives that, as the deque only grows at its end.
    for (size_t i = 0; i < n; ++i) {
        Slot& s = slots_[active_[i]];
        if (s.state == State::Active) Advance(s, s.realTime ? realDt : gameDt);
    }
    Sweep();
}

bool TweenManager::TargetGone(const Slot& s) const {
    // Tested first, so that the null life of a tween without a target does not count as a
    // destroyed one.
    if (!s.hasTarget) return false;
    const Object* o = s.life.Get();
    return !o || o->IsDestroying();
}

void TweenManager::Advance(Slot& s, double dt) {
    if (TargetGone(s)) {
        s.state = State::Dead;
        needsSweep_ = true;
        return;
    }
    if (s.fresh) {
        s.fresh = false;
        dt = 0;
    }
    if (!s.started) {
        // Time beyond the delay is passed on to the first loop: with 0.010 s left and a 0.016 s
        // frame, delayLeft becomes -0.006 and the tween starts 0.006 s in.
        s.delayLeft -= dt;
        if (s.delayLeft > kSlack) return;
        dt = std::max(0.0, -s.delayLeft);
        s.delayLeft = 0;
        Start(s);
        // OnStart may have killed or completed the tween; going on would set a value after its
        // end.
        if (s.state != State::Active) return;
    }
    const double duration = s.def.duration;
    s.position += dt;
    // A tween without length ends on the frame it starts, which also keeps zero out of the
    // division below.
    if (duration <= 0) {
        Finish(s);
        return;
    }
    // One long frame may cover several loops. With duration 0.5, three loops and position 1.2, two
    // passes leave loopsDone 2 and position 0.2, so Apply gets t = 0.4. With two loops the second
    // pass finishes instead.
    while (s.position >= duration - kSlack) {
        if (s.loops >= 0 && s.loopsDone + 1 >= s.loops) {
            Finish(s);
            return;
        }
        ++s.loopsDone;
        // Within kSlack of the end the difference can be slightly negative, hence the clamp.
        s.position = std::max(0.0, s.position - duration);
        if (s.def.kind == TweenDef::Kind::Shake)
            s.shake.Begin(Vector3(s.def.to), s.def.duration, s.def.vibrato, s.def.randomness, s.def.fadeOut);
    }
    Apply(s, s.position / duration, s.loopsDone);
    Call(s.onUpdate, true);
}

void TweenManager::Start(Slot& s) {
    // Set before the callback, so that completing the tween from OnStart does not make Finish
    // start it again.
    s.started = true;
    // Read ahead of OnStart, so a change that callback makes to the animated value does not alter
    // the start value.
    if (!s.def.hasFrom && s.def.get) s.def.from = s.def.get();
    if (s.def.kind == TweenDef::Kind::Shake)
        s.shake.Begin(Vector3(s.def.to), s.def.duration, s.def.vibrato, s.def.randomness, s.def.fadeOut);
    Call(s.onStart, false);
}

void TweenManager::Apply(Slot& s, double t, int loop) {
    const TweenDef& def = s.def;
    // Loops count from 0, so the odd ones run back. Time is mirrored before easing: t = 0.25 on
    // the way back gives p = 0.75 and shows what the way out showed at 0.75.
    const bool backwards = s.loopType == LoopType::Yoyo && loop % 2 == 1;
    const float p = float(backwards ? 1.0 - t : t);
    const float e = Easing::Evaluate(s.ease, p);
    switch (def.kind) {
        case TweenDef::Kind::Lerp:
            if (def.set) def.set(glm::mix(def.from, def.to, e));  // exact at both ends
            break;
        case TweenDef::Kind::Slerp:
            if (def.set) def.set(Pack(glm::slerp(Unpack<Quaternion>(def.from), Unpack<Quaternion>(def.to), e)));
            break;
        case TweenDef::Kind::Counter: {
            int value = Random::RoundToInt(double(def.from.x) + double(def.to.x - def.from.x) * double(e));
            // Without intShown, a counter whose first value is 0 would match the reset shownInt
            // and never report it.
            if (!s.intShown || value != s.shownInt) {
                s.intShown = true;
                s.shownInt = value;
                if (def.setInt) def.setInt(value);
            }
            break;
        }
        case TweenDef::Kind::Shake:
        case TweenDef::Kind::Punch: {
            // A shake is random, so a yoyo loop simply shakes again forwards.
            // At the end both are home; a shake cut short draws none of its remaining swings.
            Vector3 offset(0.0f);
            // Sampling waits for started because Start is what calls Begin; until then a shake
            // shows its plain start value.
            if (t < 1.0 && s.started && def.kind == TweenDef::Kind::Shake)
                offset = s.shake.Sample(Easing::Evaluate(s.ease, float(t)));
            else if (t < 1.0 && def.kind == TweenDef::Kind::Punch)
                offset = Vector3(def.to) * PunchMotion::Factor(e, def.vibrato, def.elasticity);
            if (!def.set) break;
            if (def.rotation)
                def.set(Pack(Unpack<Quaternion>(def.from) * Math::Euler(offset)));
            else
                def.set(def.from + Vector4(offset, 0.0f));
            break;
        }
    }
}

void TweenManager::Finish(Slot& s) {
    if (s.state != State::Active) return;
    if (TargetGone(s)) {
        s.state = State::Dead;
        needsSweep_ = true;
        return;
    }
    // A tween completed during its delay still needs its start value read and OnStart run before
    // the end is shown.
    if (!s.started) Start(s);
    if (s.state != State::Active) return;  // OnStart ended it
    // The last loop of a counted tween; an endless one ends with the loop it is in.
    const int last = s.loops >= 0 ? std::max(0, s.loops - 1) : s.loopsDone;
    // Two yoyo loops give last = 1, a backward loop, so t = 1 becomes p = 0 and the tween ends on
    // its start value.
    Apply(s, 1.0, last);
    // Marked before the callbacks, so completing or killing the same tween from them does nothing.
    // The slot is not Free yet, so a tween they create cannot take it over.
    s.state = State::Dead;
    needsSweep_ = true;
    Call(s.onUpdate, false);
    Call(s.onComplete, false);
}

void TweenManager::Sweep() {
    if (!needsSweep_) return;
    needsSweep_ = false;
    // erase_if keeps the order of the remaining indices, and with it the creation order in which
    // tweens run.
    std::erase_if(active_, [this](uint32_t index) {
        Slot& s = slots_[index];
        if (s.state != State::Dead) return false;
        // Drop the callbacks now: they may hold references the game wants released.
        s.def = TweenDef{};
        s.onStart = nullptr;
        s.onUpdate = nullptr;
        s.onComplete = nullptr;
        s.life.Reset();
        s.key = nullptr;
        s.tag.clear();
        // The id stays behind. Find rejects an old handle by the state now, and by the new id once
        // the slot is reused.
        s.state = State::Free;
        free_.push_back(index);  // capacity reserved when the slot was made
        return true;
    });
}

// ---- making and finding ---------------------------------------------------------------------------

void TweenManager::Reserve(size_t slots) {
    if (slots <= slots_.size()) return;
    // Both lists get room for the whole pool, since all slots may be free at one time and active
    // at another.
    free_.reserve(slots);
    active_.reserve(slots);
    // Taken from the back of the free list, so the lowest new slot goes first.
    for (size_t index = slots; index-- > slots_.size();) free_.push_back(uint32_t(index));
    while (slots_.size() < slots) slots_.emplace_back().tag.reserve(kTagRoom);
}

Tween TweenManager::Create(TweenDef&& def) {
    uint32_t index;
    if (free_.empty()) {
        slots_.emplace_back().tag.reserve(kTagRoom);
        index = uint32_t(slots_.size() - 1);
        free_.reserve(slots_.size());
    } else {
        index = free_.back();
        free_.pop_back();
    }
    // Callbacks, tag, key and life are not reset here: Sweep emptied them before the slot became
    // free, and a new slot starts with them empty.
    Slot& s = slots_[index];
    s.id = NextTweenId();
    s.state = State::Active;
    s.def = std::move(def);
    s.def.duration = std::max(0.0f, s.def.duration);
    const bool motion = s.def.kind == TweenDef::Kind::Shake || s.def.kind == TweenDef::Kind::Punch;
    s.ease = motion ? Ease::Linear : Ease::OutQuad;
    s.delayLeft = 0;
    s.position = 0;
    s.loops = 1;
    s.loopsDone = 0;
    s.loopType = LoopType::Restart;
    s.realTime = false;
    s.fresh = true;
    s.started = false;
    s.hasTarget = false;
    s.intShown = false;
    s.shownInt = 0;
    active_.push_back(index);
    return Tween(index, s.id);
}

TweenManager::Slot* TweenManager::Find(const Tween& h) {
    if (h.id_ == 0 || h.index_ >= slots_.size()) return nullptr;
    Slot& s = slots_[h.index_];
    return s.id == h.id_ && s.state == State::Active ? &s : nullptr;
}

// The cast is sound because the other overload changes nothing in the manager.
const TweenManager::Slot* TweenManager::Find(const Tween& h) const { return const_cast<TweenManager*>(this)->Find(h); }

// ---- bulk controls ----------------------------------------------------------------------------------

template <typename Match>
int TweenManager::KillWhere(Match match, bool complete) {
    int count = 0;
    const size_t n = active_.size();  // completion callbacks may start new tweens: leave those be
    for (size_t i = 0; i < n; ++i) {
        Slot& s = slots_[active_[i]];
        // Dead slots stay listed until the next Sweep, so they must be skipped or a second call
        // would count them again.
        if (s.state != State::Active || !match(s)) continue;
        ++count;
        if (complete) {
            Finish(s);
        } else {
            s.state = State::Dead;
            needsSweep_ = true;
        }
    }
    return count;
}

template <typename Match>
bool TweenManager::AnyWhere(Match match) const {
    for (uint32_t index : active_) {
        const Slot& s = slots_[index];
        if (s.state == State::Active && match(s)) return true;
    }
    return false;
}

int TweenManager::Complete(std::string_view tag) { return Kill(tag, true); }
int TweenManager::Kill(std::string_view tag, bool complete) {
    return KillWhere([tag](const Slot& s) { return s.tag == tag; }, complete);
}
bool TweenManager::IsTweening(std::string_view tag) const {
    return AnyWhere([tag](const Slot& s) { return s.tag == tag; });
}

int TweenManager::Complete(const Object& target) { return Kill(target, true); }
int TweenManager::Kill(const Object& target, bool complete) {
    const void* key = &target;
    // A transform's tween has the transform as key and the GameObject as life, so the second test
    // lets the GameObject find it.
    return KillWhere([key](const Slot& s) { return s.key == key || (s.hasTarget && s.life.Get() == key); }, complete);
}
bool TweenManager::IsTweening(const Object& target) const {
    const void* key = &target;
    return AnyWhere([key](const Slot& s) { return s.key == key || (s.hasTarget && s.life.Get() == key); });
}

int TweenManager::Complete(const Transform& target) { return Kill(target, true); }
int TweenManager::Kill(const Transform& target, bool complete) {
    const void* key = &target;
    // Only key is compared, so tweens tied to the GameObject itself are not matched.
    return KillWhere([key](const Slot& s) { return s.key == key; }, complete);
}
bool TweenManager::IsTweening(const Transform& target) const {
    const void* key = &target;
    return AnyWhere([key](const Slot& s) { return s.key == key; });
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const Slot&) { return true; }, complete);
}

int TweenManager::ActiveCount() const {
    // active_.size() would be too high between a kill and the next Sweep.
    return int(
        std::count_if(active_.begin(), active_.end(), [this](uint32_t i) { return slots_[i].state == State::Active; }));
}
