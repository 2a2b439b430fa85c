/*
 * Implements the Tween handle and the functions that make tweens. The factories pack typed values
 * into a TweenDef and hand it to the TweenManager, which owns the running state. Each later
 * setting or control call looks up the slot again through Find, so the handle can outlive its
 * tween and calls on it then do nothing. Start value and delay are accepted only until the tween
 * has started; the other settings have no such check.
 */
#include "platform/tween/Tween.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenValue.h"

namespace {
// Exists is tested first so that Current is asked only while a runtime is running. Callers then
// have a single pointer to check.
TweenManager* CurrentManager() { return Runtime::Exists() ? Runtime::Current().FindModule<TweenManager>() : nullptr; }

using TweenValue::Pack;
using TweenValue::Unpack;

template <typename T>
void SetAccessors(TweenDef& def, TweenFunction<T()> get, TweenFunction<void(T)> set) {
    // An empty function leaves the field unset. Wrapping it anyway would make def.get look
    // callable and fail only when called. ValueDef relies on this by passing nullptr as its
    // getter.
    if (get) def.get = [get = std::move(get)] { return Pack(get()); };
    if (set) def.set = [set = std::move(set)](const Vector4& v) { set(Unpack<T>(v)); };
}

// Sets no start value; the packed getter is what can supply one.
template <typename T>
Tween ToDef(TweenDef::Kind kind, TweenFunction<T()> get, TweenFunction<void(T)> set, T end, float duration) {
    TweenDef def;
    def.kind = kind;
    SetAccessors<T>(def, std::move(get), std::move(set));
    def.to = Pack(end);
    def.duration = duration;
    return Tween::Make(std::move(def));
}

// The start is given by the caller, so there is no getter and hasFrom marks def.from as filled in.
// The kind stays at the TweenDef default.
template <typename T>
Tween ValueDef(T from, T to, float duration, TweenFunction<void(T)> set) {
    TweenDef def;
    SetAccessors<T>(def, nullptr, std::move(set));
    def.from = Pack(from);
    def.hasFrom = true;
    def.to = Pack(to);
    def.duration = duration;
    return Tween::Make(std::move(def));
}
}  // namespace

// ---- making tweens ------------------------------------------------------------------------------------

Tween Tween::Make(TweenDef def) {
    // The empty handle returned here matches no slot, so settings chained onto it are harmless
    // no-ops.
    if (!Runtime::Exists()) {
        Log("<b><color=red>TWEEN ► </color></b>No runtime is running; the tween was not made", LogLevel::Error);
        return {};
    }
    return TweenManager::Get().Create(std::move(def));
}

Tween Tween::To(TweenFunction<float()> get, TweenFunction<void(float)> set, float end, float duration) {
    return ToDef<float>(TweenDef::Kind::Lerp, std::move(get), std::move(set), end, duration);
}
Tween Tween::To(TweenFunction<Vector2()> get, TweenFunction<void(Vector2)> set, Vector2 end, float duration) {
    return ToDef<Vector2>(TweenDef::Kind::Lerp, std::move(get), std::move(set), end, duration);
}
Tween Tween::To(TweenFunction<Vector3()> get, TweenFunction<void(Vector3)> set, Vector3 end, float duration) {
    return ToDef<Vector3>(TweenDef::Kind::Lerp, std::move(get), std::move(set), end, duration);
}
Tween Tween::To(TweenFunction<Vector4()> get, TweenFunction<void(Vector4)> set, Vector4 end, float duration) {
    return ToDef<Vector4>(TweenDef::Kind::Lerp, std::move(get), std::move(set), end, duration);
}
Tween Tween::To(TweenFunction<Quaternion()> get, TweenFunction<void(Quaternion)> set, Quaternion end, float duration) {
    // Quaternions ask for Slerp, while the number and vector overloads above use Lerp on each
    // component.
    return ToDef<Quaternion>(TweenDef::Kind::Slerp, std::move(get), std::move(set), end, duration);
}

Tween Tween::Value(float from, float to, float duration, TweenFunction<void(float)> set) {
    return ValueDef<float>(from, to, duration, std::move(set));
}
Tween Tween::Value(Vector2 from, Vector2 to, float duration, TweenFunction<void(Vector2)> set) {
    return ValueDef<Vector2>(from, to, duration, std::move(set));
}
Tween Tween::Value(Vector3 from, Vector3 to, float duration, TweenFunction<void(Vector3)> set) {
    return ValueDef<Vector3>(from, to, duration, std::move(set));
}
Tween Tween::Value(Vector4 from, Vector4 to, float duration, TweenFunction<void(Vector4)> set) {
    return ValueDef<Vector4>(from, to, duration, std::move(set));
}

Tween Tween::Counter(int from, int to, float duration, TweenFunction<void(int)> set) {
    TweenDef def;
    def.kind = TweenDef::Kind::Counter;
    // Stored directly instead of through SetAccessors, because the callback takes an int and not a
    // value unpacked from a Vector4.
    def.setInt = std::move(set);
    // Both ends are carried as float, which holds every whole number exactly up to 16,777,216 in
    // size.
    def.from = Pack(float(from));
    def.to = Pack(float(to));
    def.hasFrom = true;
    def.duration = duration;
    return Make(std::move(def));
}

Tween Tween::Shake(TweenFunction<Vector3()> get, TweenFunction<void(Vector3)> set, float duration, Vector3 strength,
                   int vibrato, float randomness, bool fadeOut) {
    TweenDef def;
    def.kind = TweenDef::Kind::Shake;
    SetAccessors<Vector3>(def, std::move(get), std::move(set));
    // For this kind def.to holds the largest offset per axis, not a value to end on.
    def.to = Pack(strength);
    def.duration = duration;
    def.vibrato = vibrato;
    def.randomness = randomness;
    def.fadeOut = fadeOut;
    return Make(std::move(def));
}

Tween Tween::Punch(TweenFunction<Vector3()> get, TweenFunction<void(Vector3)> set, Vector3 punch, float duration,
                   int vibrato, float elasticity) {
    TweenDef def;
    def.kind = TweenDef::Kind::Punch;
    SetAccessors<Vector3>(def, std::move(get), std::move(set));
    // Again an offset: the full punch, measured from the start value.
    def.to = Pack(punch);
    def.duration = duration;
    def.vibrato = vibrato;
    def.elasticity = elasticity;
    return Make(std::move(def));
}

// ---- settings -------------------------------------------------------------------------------------------

template <typename Edit>
Tween& Tween::Change(Edit edit) {
    // An ended tween or a gone runtime makes every setting a no-op.
    if (TweenManager* m = CurrentManager())
        if (TweenManager::Slot* s = m->Find(*this)) edit(*s);
    // Returned even when nothing was changed, so a chain of settings works on an ended tween too.
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    return Change([&](auto& s) { s.ease = ease; });
}
Tween& Tween::SetDelay(float seconds) {
    return Change([&](auto& s) {
        // Replaces the remaining delay and does not add to it. Negative values become 0, and once
        // the tween has started the call has no effect.
        if (!s.started) s.delayLeft = seconds > 0 ? seconds : 0;
    });
}
Tween& Tween::SetLoops(int count, LoopType type) {
    return Change([&](auto& s) {
        // Any negative count is stored as -1 and 0 is raised to 1, so -5 gives -1, 0 gives 1 and 3
        // stays 3.
        s.loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        s.loopType = type;
    });
}
Tween& Tween::SetId(std::string_view tag) {
    return Change([&](auto& s) { s.tag.assign(tag); });
}
// Two things are recorded: life follows whether the object still exists, and key is the address by
// which the tween can be looked up.
Tween& Tween::SetTarget(Object& target) {
    return Change([&](auto& s) {
        s.hasTarget = true;
        s.life = Ref<Object>(&target);
        s.key = &target;
    });
}
Tween& Tween::SetTarget(Transform& target) {
    return Change([&](auto& s) {
        s.hasTarget = true;
        // The lifetime comes from the GameObject but the key is the transform itself, so the two
        // differ here, unlike in the overload above.
        s.life = Ref<Object>(&target.gameObject());
        s.key = &target;
    });
}
Tween& Tween::SetUpdate(bool realTime) {
    return Change([&](auto& s) { s.realTime = realTime; });
}

// The typed overloads only pack their value; the Vector4 one does the work.
Tween& Tween::From(float value) { return From(Pack(value)); }
Tween& Tween::From(Vector2 value) { return From(Pack(value)); }
Tween& Tween::From(Vector3 value) { return From(Pack(value)); }
Tween& Tween::From(Quaternion value) { return From(Pack(value)); }
Tween& Tween::From(Vector4 value) {
    // Does its own lookup instead of using Change, because it needs the manager as well as the
    // slot in order to apply the value.
    TweenManager* m = CurrentManager();
    TweenManager::Slot* s = m ? m->Find(*this) : nullptr;
    // After the start the tween is already running from its old start value, so a new one is
    // ignored.
    if (!s || s->started) return *this;
    s->def.from = value;
    s->def.hasFrom = true;
    // Shown at once so a delayed "grow from 0" does not flash the old value first.
    if (!m->TargetGone(*s)) m->Apply(*s, 0.0, 0);
    return *this;
}

// The callback is moved into the slot only if the tween is still there, and a second call replaces
// the first callback.
Tween& Tween::OnStart(TweenFunction<void()> call) {
    return Change([&](auto& s) { s.onStart = std::move(call); });
}
Tween& Tween::OnUpdate(TweenFunction<void()> call) {
    return Change([&](auto& s) { s.onUpdate = std::move(call); });
}
// Kill without complete does not run this callback; it only marks the slot.
Tween& Tween::OnComplete(TweenFunction<void()> call) {
    return Change([&](auto& s) { s.onComplete = std::move(call); });
}

// ---- control ---------------------------------------------------------------------------------------------

void Tween::Kill(bool complete) {
    // An ended tween has no slot, so killing or completing it again does nothing.
    TweenManager* m = CurrentManager();
    TweenManager::Slot* s = m ? m->Find(*this) : nullptr;
    if (!s) return;
    if (complete) {
        m->Finish(*s);
    } else {
        // The slot is only marked here and needsSweep_ asks the manager to remove it later. The
        // setter is not called, so the animated value stays where it was.
        s->state = TweenManager::State::Dead;
        m->needsSweep_ = true;
    }
}

void Tween::Complete() { Kill(true); }

// True while the handle still finds a slot; an empty handle or a missing manager gives false.
bool Tween::IsActive() const {
    const TweenManager* m = CurrentManager();
    return m && m->Find(*this) != nullptr;
}
