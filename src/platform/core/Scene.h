#pragma once
// A named set of GameObjects. The scene owns its objects; the Transform links give their tree.

#include <memory>
#include <string>
#include <vector>

class GameObject;
class Transform;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    /// Creates an object at the root of this scene (or under `parent`, which must be in this scene).
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    const std::vector<Transform*>& RootTransforms() const { return roots_; }
    std::vector<GameObject*> RootGameObjects() const;
    /// All objects of the scene, parents before children; includes inactive ones.
    const std::vector<std::unique_ptr<GameObject>>& AllObjects() const { return objects_; }
    /// An object by path from a root ("Canvas/Panel/Button"); null when absent.
    GameObject* FindByPath(const std::string& path) const;

private:
    friend class Transform;
    friend class GameObject;
    friend class Runtime;
    int RootIndex(const Transform& t) const;
    void SetRootIndex(Transform& t, int index);
    void AddRoot(Transform& t) { roots_.push_back(&t); }
    void RemoveRoot(Transform& t);
    void MoveSubtreeTo(GameObject& root, Scene& other);
    /// Deletes objects whose destruction has run (called by the runtime once per frame).
    void SweepDeleted();

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    bool needsSweep_ = false;
};
