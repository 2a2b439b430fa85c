/*
 * Keeps the links of the object tree and converts between local and world space. Only local
 * position, rotation and scale are stored; world values are worked out by walking up the parents
 * on each call, so they follow a change above at once and cost more the deeper the object sits. A
 * transform without a parent is listed in its scene's roots instead, which is why sibling order
 * and detaching branch on parent_.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

int Transform::GetSiblingIndex() const {
    if (!parent_) return gameObject_.scene().RootIndex(*this);
    auto& s = parent_->children_;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        gameObject_.scene().SetRootIndex(*this, index);
        return;
    }
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the removal: with three siblings, index 9 becomes 2, the last place.
    index = std::clamp(index, 0, int(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::DetachFromParent() {
    if (parent_) {
        auto& s = parent_->children_;
        s.erase(std::remove(s.begin(), s.end(), this), s.end());
        parent_ = nullptr;
    } else {
        gameObject_.scene().RemoveRoot(*this);
    }
}

// Counts a transform as its own child, so SetParent also refuses to put it under itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // Read before detaching, as these values depend on the old parent chain.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = gameObject_.activeInHierarchy();
    // Must come before MoveSubtreeTo, which changes the scene whose root list a parentless
    // transform is removed from.
    DetachFromParent();
    if (newParent) {
        if (&newParent->gameObject().scene() != &gameObject_.scene())
            gameObject_.scene().MoveSubtreeTo(gameObject_, newParent->gameObject().scene());
        parent_ = newParent;
        newParent->children_.push_back(this);
    } else {
        gameObject_.scene().AddRoot(*this);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Worked out per axis: world scale 6 under parent scale 2 gives 3, and a zero parent scale
        // gives 0 instead of a division by zero.
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1.0f);
        localScale = Vector3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                             ps.z != 0 ? worldScale.z / ps.z : 0);
    }
    gameObject_.HierarchyActiveChanged(wasActive);
}

// Starts at the children and takes the first name match at each step without backtracking: with
// two children named Panel, a Button under the second is not found by "Panel/Button".
Transform* Transform::Find(std::string_view path) const {
    // "a//b", "/a" and "a/" have an empty part, which names no object: they find nothing.
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find("//") != std::string_view::npos)
        return nullptr;
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->gameObject().name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A point is scaled first, then rotated, then moved.
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    glm::mat4 m = LocalMatrix();
    for (const Transform* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition;
    return Vector3(parent_->LocalToWorldMatrix() * glm::vec4(localPosition, 1.0f));
}

void Transform::SetPosition(const Vector3& world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation;
    for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation * q;
    return q;
}

void Transform::SetRotation(const Quaternion& world) {
    localRotation = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

// Multiplies axis by axis without regard to rotation, so under a turned, unevenly scaled parent it
// is only approximate.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale;
    return s;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

// Needs a non-zero scale on every axis up the chain, or the matrix has no inverse.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(glm::inverse(LocalToWorldMatrix()) * glm::vec4(world, 1.0f));
}

// Built from this object upwards to its root; the scene name is left out.
std::string Transform::Path() const {
    std::string path = gameObject_.name;
    for (const Transform* p = parent_; p; p = p->parent_) path = p->gameObject().name + "/" + path;
    return path;
}
