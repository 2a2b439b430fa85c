/*
 * Attaches components to game objects, switches objects on and off, and finds active ones by name
 * or tag. An object is active in the hierarchy only if its own flag and its parent's state allow
 * it; RefreshActive caches that result and carries changes down the tree. Attach and RefreshActive
 * both wake components, and the per-component flags keep Awake to one run and pair OnEnable with
 * OnDisable.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    // A child is created in its parent's scene; only an object without a parent uses the runtime's
    // creation scene.
    Scene& scene = parent ? parent->gameObject().scene() : Runtime::Current().CreationScene();
    return scene.CreateGameObject(std::move(name), parent);
}

void GameObject::Attach(std::unique_ptr<Component> owned) {
    Component* c = owned.get();
    c->gameObject_ = this;
    components_.push_back(std::move(owned));
    Runtime& runtime = Runtime::Current();
    // Registration comes before Awake, so the runtime already knows the component when its own
    // code first runs.
    runtime.RegisterComponent(c);
    runtime.TrackUpdates(*c);
    if (!activeInHierarchy_) return;  // woken when the object first becomes active
    c->awoken_ = true;
    c->Awake();
    // Everything is tested again because Awake may have disabled or destroyed the component,
    // deactivated the object, or already caused OnEnable to run.
    if (c->enabled_ && !c->destroying_ && activeInHierarchy_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform.parent();
    RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

// The argument is ignored: the state is worked out afresh from the current parent, and an object
// without one counts as having an active parent.
void GameObject::HierarchyActiveChanged(bool) {
    Transform* p = transform.parent();
    RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive && !deleted_;
    // Children depend on this object only through activeInHierarchy_, so an unchanged value ends
    // the walk here. Switching on a child under an inactive parent, for instance, calls nothing
    // until the parent becomes active.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Runtime& runtime = Runtime::Current();
    // Index loops: a callback may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        // The pointer is to the component itself, so it stays valid when a callback adds another
        // and the vector reallocates.
        Component* c = components_[i].get();
        runtime.TrackUpdates(*c);
        if (c->destroying_) continue;
        if (now) {
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            // Awake may have switched the object off again, so the member is read here and not the
            // local now.
            if (c->enabled_ && activeInHierarchy_ && !c->enabledCalled_) {
                c->enabledCalled_ = true;
                c->OnEnable();
            }
        } else if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
            c->StopAllCoroutines();
        }
    }
    // Passes on the member, not now, since a callback above may have changed the state in the
    // meantime.
    for (int i = 0; i < transform.childCount(); ++i)
        transform.GetChild(i)->gameObject().RefreshActive(activeInHierarchy_);
}

namespace {
// Searches the base scene first, then the content scenes in their order, and returns the first
// match or null. Inactive objects and those being destroyed are never found.
template <typename Pred>
GameObject* FindFirst(Pred pred) {
    Runtime& rt = Runtime::Current();
    std::vector<Scene*> scenes{&rt.BaseScene()};
    for (Scene* s : rt.ContentScenes()) scenes.push_back(s);
    for (Scene* s : scenes)
        for (auto& go : s->AllObjects())
            if (go->activeInHierarchy() && !go->IsDestroying() && pred(*go)) return go.get();
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(const std::string& name) {
    return FindFirst([&](const GameObject& go) { return go.name == name; });
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    return FindFirst([&](const GameObject& go) { return go.tag == tag; });
}
