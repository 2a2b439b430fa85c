#pragma once
// A named, tagged object in a scene: a Transform and a list of Components.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class Scene;

class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    Transform transform{*this};

    Scene& scene() const { return *scene_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activating runs Awake/OnEnable down the hierarchy; deactivating runs OnDisable.
    void SetActive(bool active);
    bool CompareTag(const std::string& t) const { return tag == t; }

    /// Adds a component; Awake and OnEnable run at once when the object is active.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        return out;
    }
    /// First T on this object or a descendant (depth first); inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform.children())
            if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Creates an object under `parent` (its scene), or at the root of the active scene.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    /// First active object with that name / tag in any loaded scene; null when none.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);

private:
    friend class Transform;
    friend class Component;
    friend class Scene;
    friend class Runtime;
    void Attach(std::unique_ptr<Component> component);
    void RefreshActive(bool parentActive);
    /// Called after a re-parenting may have changed activeInHierarchy.
    void HierarchyActiveChanged(bool wasActive);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (Transform* c : transform.children()) c->gameObject().CollectInChildren(out, includeInactive);
    }

    Scene* scene_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool deleted_ = false;  // destruction callbacks ran; the scene deletes it at its next sweep
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
