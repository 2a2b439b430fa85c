#pragma once
// The frame loop and everything that lives for one game process: scenes, the components that
// receive lifecycle calls, routines, scheduled calls and the engine modules (physics, tweens,
// drawing ...). One frame runs in this order:
//   input -> physics step, then its contact callbacks -> Update -> routines -> scheduled calls
//   (and delayed destroys) -> tweens -> LateUpdate -> end-of-frame routines -> destroy queue ->
//   scene loads and unloads -> draw.
// Exactly one Runtime exists at a time; tests create their own.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/InvokeCall.h"
#include "platform/core/Object.h"
#include "platform/time/Routine.h"

class Component;
class GameObject;
class Scene;

/// Frame phases an engine module can take part in (see the order above).
enum class FramePhase { Input, Physics, Tweens, Draw };

/// An engine service owned by the runtime, created on first use with Runtime::Module<T>().
class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;
    virtual void RunPhase(FramePhase) {}
};

/// Progress of a queued additive scene load.
struct SceneLoad {
    std::string name;
    bool isDone = false;
};

class Runtime {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists() { return current_ != nullptr; }

    /// Runs one frame that lasted `realSeconds` of real time (capped; ignored with a fixed step).
    void Frame(double realSeconds);

    // ---- scenes -------------------------------------------------------------------------------
    /// The scene that lives for the whole process.
    Scene& BaseScene() { return *base_; }
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasSceneBuilder(const std::string& name) const { return builders_.count(name) != 0; }
    /// Queues an additive load; it is built in this frame's scene phase, then sceneLoaded fires.
    std::shared_ptr<SceneLoad> LoadSceneAdditive(const std::string& name);
    /// Takes back a queued load that has not been built yet (it never will be; isDone turns true).
    void CancelSceneLoad(const SceneLoad& load);
    /// Queues the unload of a loaded content scene (its objects are destroyed in the scene phase).
    void UnloadScene(const std::string& name);
    Scene* FindScene(const std::string& name) const;
    /// The base scene, then the content scenes in load order.
    std::vector<Scene*> AllScenes() const;
    /// The live objects at "Scene/Root/Child", or at "Root/Child" in every loaded scene (the base
    /// scene first).
    std::vector<GameObject*> FindAllByPath(const std::string& path) const;
    /// The first of them; null when there is none.
    GameObject* FindByPath(const std::string& path) const;
    /// Loaded content scenes in load order (the base scene excluded).
    std::vector<Scene*> ContentScenes() const;
    /// The last loaded content scene, or the base scene when none is loaded.
    Scene& ActiveScene();
    /// Where new root objects go: the scene being built, else the active scene.
    Scene& CreationScene();
    Event<Scene&> sceneLoaded;
    Event<const std::string&> sceneUnloaded;

    // ---- the application in the background ---------------------------------------------------
    /// The window lost its focus or was minimised, or the system is suspending the program (true);
    /// it is back (false). Raised only on a change; the frames keep running either way.
    void SetApplicationPaused(bool paused) {
        if (paused == applicationPaused_) return;
        applicationPaused_ = paused;
        applicationPauseChanged.Invoke(paused);
    }
    bool applicationPaused() const { return applicationPaused_; }
    Event<bool> applicationPauseChanged;

    // ---- modules ------------------------------------------------------------------------------
    template <typename T>
    T& Module() {
        auto key = std::type_index(typeid(T));
        auto it = moduleIndex_.find(key);
        if (it != moduleIndex_.end()) return static_cast<T&>(*modules_[it->second]);
        modules_.push_back(std::make_unique<T>());
        moduleIndex_[key] = modules_.size() - 1;
        return static_cast<T&>(*modules_.back());
    }
    template <typename T>
    T* FindModule() const {
        auto it = moduleIndex_.find(std::type_index(typeid(T)));
        return it == moduleIndex_.end() ? nullptr : static_cast<T*>(modules_[it->second].get());
    }

    // ---- objects ------------------------------------------------------------------------------
    /// All live components of every scene (null slots are swept once per frame).
    const std::vector<Component*>& Components() const { return components_; }
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // ---- used by Object, GameObject and Component ---------------------------------------------
    void RegisterComponent(Component* c);
    /// Puts `c` on or takes it off the per-frame call lists after a change that may have switched
    /// it on or off (enabled, its object's activity, being attached).
    void TrackUpdates(Component& c);
    void RequestDestroy(Object* object, float delaySeconds);
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component& owner);
    void AddInvoke(Component& owner, std::string_view name, float delay, float repeat, InvokeCall call);
    void CancelInvokes(const Component& owner, const std::string_view* name);
    bool IsInvoking(const Component& owner, const std::string_view* name) const;
    /// Makes room for `count` routines at once, so that starting that many allocates nothing.
    void ReserveRoutines(size_t count);
    size_t RunningRoutineCount() const;

private:
    struct RoutineEntry {
        RoutineId id = 0;
        Ref<Component> owner;
        const Component* ownerKey = nullptr;
        Routine::Handle root;
        std::coroutine_handle<> leaf;
        RoutineWait wait;
        bool stopped = false;
    };
    struct InvokeEntry {
        Ref<Component> owner;
        const Component* ownerKey = nullptr;
        uint32_t name = 0;  // into invokeNames_
        double due = 0;
        float repeat = 0;
        InvokeCall call;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Ref<Object> object;
        double due;
    };

    void RunModules(FramePhase phase);
    void UpdateComponents(bool late);
    void RunRoutines(bool endOfFrame);
    void ResumeRoutine(RoutineEntry& e);
    void SweepRoutines();
    void RunInvokes();
    /// The number of an invoke name, learning it the first time; NameOf only looks (-1: unknown).
    uint32_t InternInvokeName(std::string_view name);
    int64_t InvokeNameOf(std::string_view name) const;
    void ProcessDestroyQueue();
    void DestroyNow(GameObject& go);
    void DestroyComponentNow(Component& c);
    void Unlist(Component& c, bool late);
    void ForgetComponent(Component* c);
    void ProcessSceneQueue();
    void UnloadNow(Scene& scene);

    static inline Runtime* current_ = nullptr;
    bool applicationPaused_ = false;

    std::unique_ptr<Scene> base_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::shared_ptr<SceneLoad>> pendingLoads_;
    std::vector<std::string> pendingUnloads_;
    Scene* building_ = nullptr;

    std::vector<std::unique_ptr<RuntimeModule>> modules_;
    std::map<std::type_index, size_t> moduleIndex_;

    std::vector<Component*> components_;
    bool componentsDirty_ = false;
    // The components whose Update (0) or LateUpdate (1) may have to run, in registration order:
    // every one that is active and enabled and has not shown its call to be the empty one, and
    // perhaps some that are no longer (they leave when the loop next meets them). The frame walks
    // these instead of every component, most of which sit switched off in pools. `cursor` is the
    // loop's place while it runs, kept right as entries come and go under it.
    struct UpdateList {
        std::vector<Component*> items;
        ptrdiff_t cursor = 0;
        bool running = false;
    };
    UpdateList updateLists_[2];
    uint64_t lastOrder_ = 0;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<std::unique_ptr<RoutineEntry>> spareRoutines_;  // ended entries, reused by the next start
    RoutineEntry* runningRoutine_ = nullptr;
    RoutineId lastRoutineId_ = 0;
    std::vector<InvokeEntry> invokes_;
    std::vector<std::string> invokeNames_;  // every name an invoke used, so a name is copied once
    bool invokesDirty_ = false;
    bool runningInvokes_ = false;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Ref<Object>> destroying_;  // the batch being destroyed; swaps with the queue
    std::vector<DelayedDestroy> delayedDestroys_;

    friend class Component;
};

#include "platform/core/GameObject.h"

template <typename T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
    for (Component* c : components_)
        if (c && !c->IsDestroying() && (includeInactive || c->isActiveAndEnabled()))
            if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : components_)
        if (c && !c->IsDestroying() && (includeInactive || c->isActiveAndEnabled()))
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

/// Look-up by type over every loaded scene.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectOfType<T>(includeInactive);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectsOfType<T>(includeInactive);
}

/// The object `kept` holds, else the first of type T found now, kept for the next call: how a
/// component reaches an object that may be made after it (in a later scene or build step), without
/// searching again once it is found. As with FindObjectOfType, a kept object that is switched off
/// answers null unless `includeInactive`; it stays kept and answers again once it is back on.
template <typename T>
T* FindOnce(Ref<T>& kept, bool includeInactive = false) {
    if (!kept || kept->IsDestroying()) kept = FindObjectOfType<T>(true);
    T* found = kept.Get();
    return found && (includeInactive || found->isActiveAndEnabled()) ? found : nullptr;
}
