#pragma once
// Position, rotation and scale of a GameObject relative to its parent, and the parent/children
// links of the scene hierarchy. Every GameObject owns exactly one Transform.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 localPosition{0.0f};
    Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale{1.0f};

    GameObject& gameObject() const { return gameObject_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(size_t(index)); }
    /// Room for `count` children, for a parent that children move in and out of while the game runs.
    void ReserveChildren(size_t count) { children_.reserve(count); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(int(1u << 30)); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    /// Re-parents this transform (null = scene root). With worldPositionStays the world pose is kept.
    /// A parent in another scene moves the object (and its subtree) into that scene.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& other) const;
    /// Finds a descendant by a slash-separated path of names ("Panel/Button").
    Transform* Find(std::string_view path) const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return Math::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& deg) { SetRotation(Math::Euler(deg)); }
    Vector3 localEulerAngles() const { return Math::EulerAngles(localRotation); }
    void SetLocalEulerAngles(const Vector3& deg) { localRotation = Math::Euler(deg); }
    /// World scale, ignoring rotation skew.
    Vector3 lossyScale() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    void Translate(const Vector3& delta) { localPosition += delta; }
    /// Rotates about the local axes by Euler angles in degrees.
    void Rotate(const Vector3& deg) { localRotation = localRotation * Math::Euler(deg); }

    /// "Root/Child/Grandchild" — the path the driver and tests use to name objects.
    std::string Path() const;

private:
    friend class GameObject;
    friend class Scene;
    friend class Runtime;
    void DetachFromParent();

    GameObject& gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};
