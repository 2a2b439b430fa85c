/*
 * Builds tweens that read and write one Transform. Each call fills a TweenDef with accessors, a
 * target value and a duration, has Tween::Make create the tween, and then ties it to the
 * transform. Vector properties go through Whole or OneAxis, rotations use quaternions with the
 * Slerp kind, and shakes and punches share Motion. Whatever the property, values travel as
 * Vector4, so each getter, setter and end value must agree on the layout. The GameObject overloads
 * forward to the Transform ones.
 */
#include "platform/tween/TransformTween.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenDef.h"
#include "platform/tween/TweenValue.h"

// The accessors below hold a plain Transform* and nothing else: the tween is tied to the
// transform's GameObject and the manager never calls them once that object is being destroyed, and
// a capture that small is kept inside the tween's slot, so making a transform tween never allocates.

namespace {
using TweenValue::Pack;
using TweenValue::Unpack;

// SetTarget changes the tween's slot and returns the same handle, which is copied out here. If
// Make returned an empty handle because no runtime is running, the setting does nothing and the
// empty handle is passed on.
Tween Tied(Tween tween, Transform& t) { return tween.SetTarget(t); }

using Getter = Vector3 (*)(const Transform&);
using Setter = void (*)(Transform&, const Vector3&);

// World position goes through member functions while the local values are plain fields. The
// wrappers give both the same signature, so the templates below can take either.
Vector3 WorldPosition(const Transform& t) { return t.position(); }
void SetWorldPosition(Transform& t, const Vector3& v) { t.SetPosition(v); }
Vector3 LocalPosition(const Transform& t) { return t.localPosition; }
void SetLocalPosition(Transform& t, const Vector3& v) { t.localPosition = v; }
Vector3 LocalScale(const Transform& t) { return t.localScale; }
void SetLocalScale(Transform& t, const Vector3& v) { t.localScale = v; }

// Fills in the two fields that Whole, OneAxis and the rotation calls have in common. Tying comes
// last because the target is recorded in a slot that exists only after the tween is made.
Tween Make(Transform& t, TweenDef def, Vector4 end, float duration) {
    def.to = end;
    def.duration = duration;
    return Tied(Tween::Make(std::move(def)), t);
}

// A whole vector property.
template <Getter Get, Setter Set>
Tween Whole(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    TweenDef def;
    // The fourth component is padding: it is 0 here and in the end value, and the setter drops it.
    def.get = [p] { return Vector4(Get(*p), 0.0f); };
    def.set = [p](const Vector4& v) { Set(*p, Vector3(v)); };
    return Make(t, std::move(def), Vector4(end, 0.0f), duration);
}

// One axis of a vector property: the tween moves only that component.
template <Getter Get, Setter Set, int Axis>
Tween OneAxis(Transform& t, float end, float duration) {
    Transform* p = &t;
    TweenDef def;
    // The chosen component always travels in x, whichever axis it belongs to, so the end value is
    // placed in x as well.
    def.get = [p] { return Vector4(Get(*p)[Axis], 0.0f, 0.0f, 0.0f); };
    def.set = [p](const Vector4& v) {
        // The vector is read again on every write, so changes made to the other two axes meanwhile
        // are kept. MoveX to 5 on a transform at (1, 2, 3) ends at (5, 2, 3), and a MoveY can run
        // beside it.
        Vector3 value = Get(*p);
        value[Axis] = v.x;
        Set(*p, value);
    };
    return Make(t, std::move(def), Vector4(end, 0.0f, 0.0f, 0.0f), duration);
}

// Shakes and punches of a local vector, or of the local rotation (offsets in Euler degrees).
enum class Property { Position, Rotation, Scale };

// Adds the accessors to a definition whose kind and shape ShakeDef or PunchDef has already set.
// All three properties are local, so the offsets are relative to the parent.
Tween Motion(Transform& t, Property property, TweenDef def) {
    Transform* p = &t;
    switch (property) {
        case Property::Position:
            def.get = [p] { return Vector4(p->localPosition, 0.0f); };
            def.set = [p](const Vector4& v) { p->localPosition = Vector3(v); };
            break;
        case Property::Scale:
            def.get = [p] { return Vector4(p->localScale, 0.0f); };
            def.set = [p](const Vector4& v) { p->localScale = Vector3(v); };
            break;
        case Property::Rotation:
            // Here the accessors carry a packed quaternion while def.to holds Euler degrees. The
            // flag marks that difference; without it the definition would look like that of a
            // plain vector.
            def.rotation = true;
            def.get = [p] { return Pack(p->localRotation); };
            def.set = [p](const Vector4& v) { p->localRotation = Unpack<Quaternion>(v); };
            break;
    }
    return Tied(Tween::Make(std::move(def)), t);
}

// For a shake, def.to is not an end value: it carries the strength per axis. The accessors are
// left for Motion to add.
TweenDef ShakeDef(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    TweenDef def;
    def.kind = TweenDef::Kind::Shake;
    def.duration = duration;
    def.to = Vector4(strength, 0.0f);
    def.vibrato = vibrato;
    def.randomness = randomness;
    def.fadeOut = fadeOut;
    return def;
}

// As with a shake, def.to carries an offset, here the full punch. Elasticity takes the place of
// randomness and fadeOut.
TweenDef PunchDef(Vector3 punch, float duration, int vibrato, float elasticity) {
    TweenDef def;
    def.kind = TweenDef::Kind::Punch;
    def.duration = duration;
    def.to = Vector4(punch, 0.0f);
    def.vibrato = vibrato;
    def.elasticity = elasticity;
    return def;
}
}  // namespace

// ---- position ---------------------------------------------------------------------------------------

Tween TransformTween::Move(Transform& t, Vector3 end, float duration) {
    return Whole<WorldPosition, SetWorldPosition>(t, end, duration);
}
Tween TransformTween::MoveX(Transform& t, float end, float duration) {
    return OneAxis<WorldPosition, SetWorldPosition, 0>(t, end, duration);
}
Tween TransformTween::MoveY(Transform& t, float end, float duration) {
    return OneAxis<WorldPosition, SetWorldPosition, 1>(t, end, duration);
}
Tween TransformTween::LocalMove(Transform& t, Vector3 end, float duration) {
    return Whole<LocalPosition, SetLocalPosition>(t, end, duration);
}
Tween TransformTween::LocalMoveX(Transform& t, float end, float duration) {
    return OneAxis<LocalPosition, SetLocalPosition, 0>(t, end, duration);
}
Tween TransformTween::LocalMoveY(Transform& t, float end, float duration) {
    return OneAxis<LocalPosition, SetLocalPosition, 1>(t, end, duration);
}

// ---- rotation -----------------------------------------------------------------------------------------

Tween TransformTween::Rotate(Transform& t, Vector3 endEulerDeg, float duration) {
    // Only the final orientation survives the conversion to a quaternion, not the number of turns.
    // Going from 0 to 270 degrees about one axis therefore turns 90 degrees the other way, and an
    // end of 360 degrees gives no visible turn.
    return Rotate(t, Math::Euler(endEulerDeg), duration);
}
Tween TransformTween::Rotate(Transform& t, Quaternion end, float duration) {
    Transform* p = &t;
    TweenDef def;
    // The packed values are quaternion components, so the kind must ask for a rotation blend
    // instead of a component-wise one.
    def.kind = TweenDef::Kind::Slerp;
    def.get = [p] { return Pack(p->rotation()); };
    def.set = [p](const Vector4& v) { p->SetRotation(Unpack<Quaternion>(v)); };
    return Make(t, std::move(def), Pack(end), duration);
}
Tween TransformTween::LocalRotate(Transform& t, Vector3 endEulerDeg, float duration) {
    return LocalRotate(t, Math::Euler(endEulerDeg), duration);
}
// Differs from the world version only in its accessors: they use the localRotation field, so the
// end is given relative to the parent.
Tween TransformTween::LocalRotate(Transform& t, Quaternion end, float duration) {
    Transform* p = &t;
    TweenDef def;
    def.kind = TweenDef::Kind::Slerp;
    def.get = [p] { return Pack(p->localRotation); };
    def.set = [p](const Vector4& v) { p->localRotation = Unpack<Quaternion>(v); };
    return Make(t, std::move(def), Pack(end), duration);
}

// ---- scale ----------------------------------------------------------------------------------------------

Tween TransformTween::Scale(Transform& t, Vector3 end, float duration) {
    return Whole<LocalScale, SetLocalScale>(t, end, duration);
}
// One number sets all three axes, so 2 means (2, 2, 2), and any uneven scale is evened out by the
// end.
Tween TransformTween::Scale(Transform& t, float end, float duration) { return Scale(t, Vector3(end), duration); }
// Moves only the x component, so it can run together with ScaleY on the same transform.
Tween TransformTween::ScaleX(Transform& t, float end, float duration) {
    return OneAxis<LocalScale, SetLocalScale, 0>(t, end, duration);
}
Tween TransformTween::ScaleY(Transform& t, float end, float duration) {
    return OneAxis<LocalScale, SetLocalScale, 1>(t, end, duration);
}

// ---- shakes and punches -----------------------------------------------------------------------------------

Tween TransformTween::ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                                    bool fadeOut) {
    // ShakeDef takes the duration before the strength, while PunchDef takes the punch before the
    // duration, each in the order of its public callers.
    return Motion(t, Property::Position, ShakeDef(duration, strength, vibrato, randomness, fadeOut));
}
Tween TransformTween::ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                                    bool fadeOut) {
    // The strength is in degrees per Euler axis, although the property itself is read and written
    // as a quaternion.
    return Motion(t, Property::Rotation, ShakeDef(duration, strength, vibrato, randomness, fadeOut));
}
Tween TransformTween::ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                                 bool fadeOut) {
    return Motion(t, Property::Scale, ShakeDef(duration, strength, vibrato, randomness, fadeOut));
}
Tween TransformTween::PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Motion(t, Property::Position, PunchDef(punch, duration, vibrato, elasticity));
}
Tween TransformTween::PunchRotation(Transform& t, Vector3 punchDeg, float duration, int vibrato, float elasticity) {
    // punchDeg stays in Euler degrees inside the definition; it is not converted to a quaternion
    // here.
    return Motion(t, Property::Rotation, PunchDef(punchDeg, duration, vibrato, elasticity));
}
Tween TransformTween::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Motion(t, Property::Scale, PunchDef(punch, duration, vibrato, elasticity));
}

// ---- on a GameObject ------------------------------------------------------------------------------------------

Tween TransformTween::Move(GameObject& go, Vector3 end, float duration) { return Move(go.transform, end, duration); }
// Forwarding passes through Tied as well, so the tween is keyed by the transform exactly as if the
// caller had passed that.
Tween TransformTween::LocalMove(GameObject& go, Vector3 end, float duration) {
    return LocalMove(go.transform, end, duration);
}
Tween TransformTween::Rotate(GameObject& go, Vector3 endEulerDeg, float duration) {
    return Rotate(go.transform, endEulerDeg, duration);
}
Tween TransformTween::LocalRotate(GameObject& go, Vector3 endEulerDeg, float duration) {
    return LocalRotate(go.transform, endEulerDeg, duration);
}
Tween TransformTween::Scale(GameObject& go, Vector3 end, float duration) { return Scale(go.transform, end, duration); }
// Picks the single-number Transform overload, which widens the value to all three axes.
Tween TransformTween::Scale(GameObject& go, float end, float duration) { return Scale(go.transform, end, duration); }
