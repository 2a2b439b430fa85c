/*
 * Keeps a component's enabled state in step with its callbacks, and passes coroutines and named
 * calls to the current Runtime with the component as their owner. SetEnabled shares the
 * enabledCalled_ flag with GameObject, which runs the same callbacks when the object's activity
 * changes. That flag keeps OnEnable and OnDisable strictly paired, whichever side acts first.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform; }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // order_ stays 0 until the component is registered, so before that there is no update tracking
    // to refresh.
    if (order_ != 0 && Runtime::Exists()) Runtime::Current().TrackUpdates(*this);
    // On an inactive object only the flag changes; GameObject::RefreshActive reads it once the
    // object becomes active.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled && !enabledCalled_) {
        // Set before the callback, so that an OnEnable which disables its own component still gets
        // the matching OnDisable.
        enabledCalled_ = true;
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
        StopAllCoroutines();
    }
}

RoutineId Component::StartCoroutine(Routine routine) {
    return Runtime::Current().StartRoutine(*this, std::move(routine));
}
void Component::StopCoroutine(RoutineId id) { Runtime::Current().StopRoutine(id); }
void Component::StopAllCoroutines() {
    if (Runtime::Exists()) Runtime::Current().StopRoutinesOf(*this);
}

void Component::Invoke(std::string_view name, float delaySeconds, InvokeCall call) {
    // A repeat interval of 0 marks a call that runs once.
    Runtime::Current().AddInvoke(*this, name, delaySeconds, 0.0f, std::move(call));
}
void Component::InvokeRepeating(std::string_view name, float delaySeconds, float repeatSeconds, InvokeCall call) {
    Runtime::Current().AddInvoke(*this, name, delaySeconds, repeatSeconds, std::move(call));
}
// A null name stands for every call of this component.
void Component::CancelInvoke() { Runtime::Current().CancelInvokes(*this, nullptr); }
void Component::CancelInvoke(std::string_view name) { Runtime::Current().CancelInvokes(*this, &name); }
bool Component::IsInvoking() const { return Runtime::Current().IsInvoking(*this, nullptr); }
bool Component::IsInvoking(std::string_view name) const { return Runtime::Current().IsInvoking(*this, &name); }
