#pragma once
// The process-wide manager rule: the first instance registers itself as T::instance; a later one
// destroys its own object at once and must do nothing else. Use in Awake:
//     void Awake() override { if (!RegisterSingleton()) return; ... }

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

template <typename T>
class Singleton : public Component {
public:
    static inline T* instance = nullptr;

    ~Singleton() override {
        // Compared as the base object: the derived part is already gone here.
        if (registered_ == this) {
            instance = nullptr;
            registered_ = nullptr;
        }
    }

protected:
    /// True when this is (now) the instance; false when another one exists (this object is destroyed).
    bool RegisterSingleton() {
        if (instance && instance != static_cast<T*>(this)) {
            Object::Destroy(&gameObject());
            return false;
        }
        instance = static_cast<T*>(this);
        registered_ = this;
        return true;
    }

private:
    static inline const Singleton* registered_ = nullptr;
};
