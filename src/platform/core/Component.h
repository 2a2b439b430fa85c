#pragma once
// A behaviour attached to a GameObject. The runtime calls the lifecycle methods in this order:
// Awake (once, when the object is first active), OnEnable (each time it becomes active and
// enabled), Start (once, before its first Update), Update and LateUpdate (every frame while active
// and enabled), OnDisable, OnDestroy (once, when destroyed after having woken).

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/time/Routine.h"
#include "platform/core/InvokeCall.h"

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component that has nothing to do each frame keeps these: once they have run, the runtime
    // stops calling them (so an override must not call them).
    virtual void Update() { updates_ = false; }
    virtual void LateUpdate() { lateUpdates_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Contact callbacks, dispatched after the physics step (never during it).
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}

    template <typename T>
    T* GetComponent() const;

    // Routines run after Update; they stop when this component is disabled or destroyed.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Calls scheduled by name on game time; dropped when this component is destroyed.
    void Invoke(std::string_view name, float delaySeconds, InvokeCall call);
    void InvokeRepeating(std::string_view name, float delaySeconds, float repeatSeconds, InvokeCall call);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;                // OnEnable has run without a matching OnDisable
    bool updates_ = true, lateUpdates_ = true;  // false once the empty Update / LateUpdate ran
    bool listed_[2] = {false, false};           // in the runtime's Update / LateUpdate list
    uint64_t order_ = 0;                        // when it was registered: the frame's call order
};

// GameObject.h completes Component::GetComponent.
#include "platform/core/GameObject.h"
