/*
 * Creates, finds, reorders and hands over the objects of one scene. Ownership lives in objects_,
 * while roots_ only points at the transforms without a parent, so moving an object to another
 * scene changes the two lists in separate steps. Objects marked deleted stay owned until
 * SweepDeleted erases them.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

Scene::~Scene() {
    // Children first, so no Transform outlives its parent's bookkeeping.
    while (!objects_.empty()) objects_.pop_back();
}

// A parent from another scene is ignored and the object becomes a root here. The returned
// reference survives growth of objects_, since the vector holds pointers.
GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& go = *objects_.back();
    if (parent && &parent->gameObject().scene() == this) {
        go.transform.parent_ = parent;
        parent->children_.push_back(&go.transform);
        go.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
    } else {
        roots_.push_back(&go.transform);
    }
    return go;
}

std::vector<GameObject*> Scene::RootGameObjects() const {
    std::vector<GameObject*> out;
    for (Transform* t : roots_) out.push_back(&t->gameObject());
    return out;
}

// Splits "Canvas/Panel/Button" into the root name "Canvas" and the rest for Transform::Find. Roots
// may share a name, so a miss below one moves on to the next.
GameObject* Scene::FindByPath(const std::string& path) const {
    size_t slash = path.find('/');
    if (path.empty() || slash == 0) return nullptr;
    std::string first = path.substr(0, slash);
    for (Transform* t : roots_) {
        if (t->gameObject().name != first || t->gameObject().IsDestroying()) continue;
        if (slash == std::string::npos) return &t->gameObject();
        if (Transform* found = t->Find(path.substr(slash + 1))) return &found->gameObject();
    }
    return nullptr;
}

int Scene::RootIndex(const Transform& t) const {
    return int(std::find(roots_.begin(), roots_.end(), &t) - roots_.begin());
}

// The index counts the list without t: moving A to 1 in A, B, C gives B, A, C.
void Scene::SetRootIndex(Transform& t, int index) {
    RemoveRoot(t);
    index = std::clamp(index, 0, int(roots_.size()));
    roots_.insert(roots_.begin() + index, &t);
}

void Scene::RemoveRoot(Transform& t) { roots_.erase(std::remove(roots_.begin(), roots_.end(), &t), roots_.end()); }

void Scene::MoveSubtreeTo(GameObject& root, Scene& other) {
    std::vector<GameObject*> subtree;
    std::vector<Transform*> stack{&root.transform};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        subtree.push_back(&t->gameObject());
        for (Transform* c : t->children()) stack.push_back(c);
    }
    // The walk listed each parent before its children, and appending keeps that order. roots_ is
    // left to the caller.
    for (GameObject* go : subtree) {
        auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == go; });
        if (it == objects_.end()) continue;
        other.objects_.push_back(std::move(*it));
        objects_.erase(it);
        go->scene_ = &other;
    }
}

void Scene::SweepDeleted() {
    if (!needsSweep_) return;
    needsSweep_ = false;
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& go) { return !go || go->deleted_; });
}
