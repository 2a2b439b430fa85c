#pragma once
// Base of everything that lives in a scene, and Ref<T>, the only way to keep a pointer to such a
// thing past the current frame: a Ref reads as null once its object has been deleted.

#include <cstdint>
#include <memory>

class Object;

/// Shared between an object and every Ref to it; the object clears it when it is deleted.
struct ObjectLife {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t InstanceId() const { return id_; }
    /// True once Destroy() has been asked for; the object is deleted at the end of the frame.
    bool IsDestroying() const { return destroying_; }
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }

    /// Deferred destruction of a GameObject (with its children and components) or of one Component.
    static void Destroy(Object* object);
    /// Destroy after `delaySeconds` of game time.
    static void Destroy(Object* object, float delaySeconds);

protected:
    friend class Runtime;
    bool destroying_ = false;

private:
    std::shared_ptr<ObjectLife> life_;
    uint64_t id_;
};

/// A weak reference to an Object (or a class derived from it).
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : life_(object ? object->Life() : nullptr) {}
    Ref(T& object) : life_(object.Life()) {}
    template <typename U>
    Ref(const Ref<U>& other) : life_(other.Get() ? other.Get()->Life() : nullptr) {}

    T* Get() const { return life_ && life_->object ? static_cast<T*>(life_->object) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { life_.reset(); }

private:
    std::shared_ptr<ObjectLife> life_;
};
