#pragma once
// A handle to one running tween: a small value that names a pooled slot of the TweenManager.
// The handle stays safe to use after its tween has ended (or its Runtime is gone): every setting
// is then ignored and IsActive() is false.
//
//   Tween::To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 1.0f)
//       .SetEase(Ease::InQuad).SetDelay(2).SetTarget(group).SetId("Fade");
//
// Timing: a tween's first frame is the frame after it was created (that frame moves it by zero
// time: it starts, reads its start value and shows it); from then on it advances by the frame's
// game time (or real time, with SetUpdate(true)). Value tweens ease OutQuad unless told
// otherwise; shakes and punches run linearly.

#include <cstdint>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/core/InlineFunction.h"
#include "platform/tween/TweenDef.h"

class Object;
class Transform;

/// What tweens take as accessors and callbacks: room for a capture of six pointers in place.
template <typename Signature>
using TweenFunction = InlineFunction<Signature, 48>;

enum class LoopType {
    Restart,  // every loop runs from the start value to the end value again
    Yoyo,     // loops alternate: start to end, then end back to start
};

class Tween {
public:
    Tween() = default;

    // ---- making tweens --------------------------------------------------------------------------
    /// Animates whatever `get`/`set` reach from its value at the start to `end` over `duration` s.
    static Tween To(TweenFunction<float()> get, TweenFunction<void(float)> set, float end, float duration);
    static Tween To(TweenFunction<Vector2()> get, TweenFunction<void(Vector2)> set, Vector2 end, float duration);
    static Tween To(TweenFunction<Vector3()> get, TweenFunction<void(Vector3)> set, Vector3 end, float duration);
    /// Also for colours (Color is a Vector4).
    static Tween To(TweenFunction<Vector4()> get, TweenFunction<void(Vector4)> set, Vector4 end, float duration);
    /// Rotation along the shortest arc.
    static Tween To(TweenFunction<Quaternion()> get, TweenFunction<void(Quaternion)> set, Quaternion end,
                    float duration);
    /// Animates a value that needs no reading: `set` gets `from` first and `to` last.
    static Tween Value(float from, float to, float duration, TweenFunction<void(float)> set);
    static Tween Value(Vector2 from, Vector2 to, float duration, TweenFunction<void(Vector2)> set);
    static Tween Value(Vector3 from, Vector3 to, float duration, TweenFunction<void(Vector3)> set);
    static Tween Value(Vector4 from, Vector4 to, float duration, TweenFunction<void(Vector4)> set);
    /// Counts from `from` to `to`; `set` gets each new whole number (rounded half to even) once.
    static Tween Counter(int from, int to, float duration, TweenFunction<void(int)> set);
    /// Shakes a vector around its start value; it is back on the start value at the end.
    /// `strength`: largest offset per axis; `vibrato`: swings per second; `randomness`: degrees
    /// (0..180) each swing may turn away from the way back; `fadeOut`: swings shrink to zero.
    static Tween Shake(TweenFunction<Vector3()> get, TweenFunction<void(Vector3)> set, float duration, Vector3 strength,
                       int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    /// Punches a vector by `punch` and lets it swing back to its start value: `vibrato` swings,
    /// `elasticity` 0..1 how far they go past the start.
    static Tween Punch(TweenFunction<Vector3()> get, TweenFunction<void(Vector3)> set, Vector3 punch, float duration,
                       int vibrato = 10, float elasticity = 1.0f);
    /// The general form the shortcuts share.
    static Tween Make(TweenDef def);

    // ---- settings (chainable) ---------------------------------------------------------------------
    Tween& SetEase(Ease ease);
    /// Seconds to wait before starting (on the tween's own clock, game or real).
    Tween& SetDelay(float seconds);
    /// Plays `count` times (-1 or any negative: without end); 0 counts as 1.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// A text tag for TweenManager::Complete / Kill / IsTweening.
    Tween& SetId(std::string_view tag);
    /// Ties the tween to an object: it is killed (without OnComplete) once the object is destroyed,
    /// and TweenManager::Kill/Complete/IsTweening find it by that object.
    Tween& SetTarget(Object& target);
    /// The same for a transform; its GameObject's life decides.
    Tween& SetTarget(Transform& target);
    /// true: advances on real time, so it plays while the game is paused (time scale 0).
    Tween& SetUpdate(bool realTime);
    /// Starts from this value instead of reading one, and shows it at once (also during a delay).
    Tween& From(float value);
    Tween& From(Vector2 value);
    Tween& From(Vector3 value);
    Tween& From(Vector4 value);
    Tween& From(Quaternion value);
    /// Called once when the delay is over, before the first value is set.
    Tween& OnStart(TweenFunction<void()> call);
    /// Called after every frame's value has been set.
    Tween& OnUpdate(TweenFunction<void()> call);
    /// Called once when the last loop ends or Complete() is asked for; not when killed.
    Tween& OnComplete(TweenFunction<void()> call);

    // ---- control ------------------------------------------------------------------------------------
    /// Stops the tween where it is; with `complete` it first jumps to its end as Complete() does.
    void Kill(bool complete = false);
    /// Jumps to the end value of the last loop (for an endless tween: of the current loop), then
    /// runs OnStart (if it never ran), OnUpdate and OnComplete.
    void Complete();
    /// From creation until the tween ends or is killed.
    bool IsActive() const;
    uint64_t id() const { return id_; }

private:
    friend class TweenManager;
    Tween(uint32_t index, uint64_t id) : index_(index), id_(id) {}
    template <typename Edit>
    Tween& Change(Edit edit);
    uint32_t index_ = 0;
    uint64_t id_ = 0;  // unique over the whole process; 0 for an empty handle
};
