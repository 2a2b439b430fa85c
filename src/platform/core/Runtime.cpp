/*
 * Drives the game one frame at a time: it updates components, resumes routines, fires scheduled
 * calls, then carries out destruction and scene changes. Requests made during a frame are mostly
 * only marked or queued, and fixed points in Frame act on them, so the lists being walked stay
 * usable while callbacks run. Destruction has two steps: callbacks run and links are cut first,
 * and memory is released by a later sweep. Routine frames are swept before the objects they may
 * refer to are deleted.
 */
#include "platform/core/Runtime.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Spares.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

Runtime::Runtime() : base_(std::make_unique<Scene>("S_Base")) {
    if (current_) Log("A second Runtime was created; the newest one is current", LogLevel::Warning);
    current_ = this;
    // Room for the routines and delayed calls a scene keeps going, so the first busy moment of
    // play does not grow the lists.
    ReserveRoutines(64);
    // A crown counter schedules one call per crown still to count, and a burst of crowns (a chest,
    // a tower of royals broken at once) cancels and schedules them again within a frame.
    invokes_.reserve(1024);
    invokeNames_.reserve(64);
    Time::Reset();
    Input::Reset();
}

Runtime::~Runtime() {
    // Content scenes first, newest first, then the base scene; modules outlive every object.
    while (!scenes_.empty()) {
        // The scene is unloaded while still listed, so destroy callbacks can still find it by
        // name.
        UnloadNow(*scenes_.back());
        scenes_.pop_back();
    }
    UnloadNow(*base_);
    for (auto& r : routines_)
        if (r->root) r->root.destroy();
    routines_.clear();
    base_.reset();
    while (!modules_.empty()) modules_.pop_back();
    // A newer Runtime may have taken over as the current one; leave that alone.
    if (current_ == this) current_ = nullptr;
}

Runtime& Runtime::Current() { return *current_; }

// The order is part of the contract. Time advances first because routines and scheduled calls
// compare against it, and drawing comes last so that it sees the scenes after this frame's
// destruction, unloads and loads.
void Runtime::Frame(double realSeconds) {
    Time::BeginFrame(realSeconds);
    Input::BeginFrame();
    RunModules(FramePhase::Input);
    RunModules(FramePhase::Physics);
    UpdateComponents(false);
    RunRoutines(false);
    RunInvokes();
    RunModules(FramePhase::Tweens);
    UpdateComponents(true);
    RunRoutines(true);
    ProcessDestroyQueue();
    ProcessSceneQueue();
    RunModules(FramePhase::Draw);
}

void Runtime::RunModules(FramePhase phase) {
    for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->RunPhase(phase);
}

void Runtime::UpdateComponents(bool late) {
    // Components registered during this loop get their Start and first Update next frame: they are
    // the newest, at the end of the list.
    UpdateList& list = updateLists_[late];
    // Orders only grow and the list is sorted by them, so the first component above this value
    // ends the pass.
    const uint64_t last = lastOrder_;
    list.running = true;
    // The cursor lives in the list rather than in a local because TrackUpdates and Unlist shift it
    // when callbacks change the list. It is signed: unlisting index 0 while the cursor is 0 takes
    // it to -1, and the loop step brings it back to 0.
    for (list.cursor = 0; list.cursor < ptrdiff_t(list.items.size()); ++list.cursor) {
        Component* c = list.items[size_t(list.cursor)];
        if (c->order_ > last) break;
        if (!(late ? c->lateUpdates_ : c->updates_) || !c->isActiveAndEnabled()) {
            Unlist(*c, late);
            continue;
        }
        if (!c->started_) {
            if (late) continue;  // LateUpdate only after the first Update
            // Set before the call, so Start is not repeated if it leaves the component disabled
            // and it is enabled again later.
            c->started_ = true;
            c->Start();
            // Start may have disabled or destroyed its own component, which then gets no Update in
            // this pass.
            if (!c->isActiveAndEnabled()) continue;
        }
        if (late)
            c->LateUpdate();
        else
            c->Update();
        // The callback may have cleared its flag; dropping the component now saves visiting it
        // next frame.
        if (!(late ? c->lateUpdates_ : c->updates_)) Unlist(*c, late);
    }
    list.running = false;
}

void Runtime::RegisterComponent(Component* c) {
    // Orders begin at 1, so 0 marks a component not yet registered, which TrackUpdates refuses to
    // list.
    c->order_ = ++lastOrder_;
    components_.push_back(c);
}

// Brings both update lists in line with the component's present state. Calling it again without a
// change does nothing, because `listed_` already matches.
void Runtime::TrackUpdates(Component& c) {
    const bool on = c.isActiveAndEnabled() && c.order_ != 0;
    for (const bool late : {false, true}) {
        const bool wanted = on && (late ? c.lateUpdates_ : c.updates_);
        if (wanted == c.listed_[late]) continue;
        if (!wanted) {
            Unlist(c, late);
            continue;
        }
        UpdateList& list = updateLists_[late];
        // Inserting by order gives a re-enabled component its old place back instead of the end of
        // the list.
        const auto at = std::lower_bound(list.items.begin(), list.items.end(), c.order_,
                                         [](const Component* a, uint64_t order) { return a->order_ < order; });
        const ptrdiff_t index = at - list.items.begin();
        list.items.insert(at, &c);
        // Another component inserted at or before the cursor pushes the running one a place to the
        // right. With the cursor at 3 and an insert at 3, the running one is now at 4; without the
        // shift it would be visited twice.
        if (list.running && index <= list.cursor) ++list.cursor;
        c.listed_[late] = true;
    }
}

void Runtime::Unlist(Component& c, bool late) {
    if (!c.listed_[late]) return;
    UpdateList& list = updateLists_[late];
    const auto at = std::lower_bound(list.items.begin(), list.items.end(), c.order_,
                                     [](const Component* a, uint64_t order) { return a->order_ < order; });
    if (at == list.items.end() || *at != &c) return;
    const ptrdiff_t index = at - list.items.begin();
    list.items.erase(at);
    // Entries after the erased one slide left. If the cursor is 3 and index 3 goes, the cursor
    // becomes 2 and the loop step lands on the former entry 4, now at 3; otherwise that one would
    // be skipped.
    if (list.running && index <= list.cursor) --list.cursor;
    c.listed_[late] = false;
}

void Runtime::ForgetComponent(Component* c) {
    Unlist(*c, false);
    Unlist(*c, true);
    auto it = std::find(components_.begin(), components_.end(), c);
    // The slot is nulled, not erased, so positions hold until ProcessDestroyQueue or UnloadNow
    // drops the nulls.
    if (it != components_.end()) *it = nullptr;
}

// ---- routines ----------------------------------------------------------------------------------

RoutineId Runtime::StartRoutine(Component& owner, Routine routine) {
    auto root = routine.Release();
    // 0 stands for "not started"; real ids begin at 1.
    if (!root) return 0;
    if (!owner.isActiveAndEnabled()) {
        Log("Coroutine couldn't be started because the component " + owner.gameObject().name +
                " is inactive or disabled",
            LogLevel::Warning);
        root.destroy();
        return 0;
    }
    std::unique_ptr<RoutineEntry> entry = TakeSpare(spareRoutines_);
    entry->id = ++lastRoutineId_;
    entry->owner = &owner;
    entry->ownerKey = &owner;
    entry->root = root;
    entry->leaf = root;
    // Refers to the entry itself, not its slot: a routine started from inside this one may grow
    // the list and move the pointers, but the entry stays where it is.
    RoutineEntry& e = *entry;
    routines_.push_back(std::move(entry));
    ResumeRoutine(e);  // runs at once up to the first wait
    return e.id;
}

void Runtime::ResumeRoutine(RoutineEntry& e) {
    RoutineContext ctx{&e.wait, &e.leaf};
    // Resumes can nest, since a running routine may start another that runs at once. The outer
    // context and entry are put back afterwards.
    RoutineContext* savedCtx = RoutineContext::Current();
    RoutineEntry* savedRunning = runningRoutine_;
    RoutineContext::Current() = &ctx;
    runningRoutine_ = &e;
    // Execution continues at the leaf, while the entry ends only when the root is done.
    e.leaf.resume();
    RoutineContext::Current() = savedCtx;
    runningRoutine_ = savedRunning;
    if (e.root.done()) e.stopped = true;
}

void Runtime::RunRoutines(bool endOfFrame) {
    // Routines started during this pass have already run to their first wait, so they are left for
    // a later pass.
    const size_t n = routines_.size();
    const uint64_t frame = uint64_t(Time::frameCount());
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.stopped) continue;
        if (!e.owner || !e.owner->isActiveAndEnabled()) {
            // An inactive or disabled owner ends the routine for good; enabling it again does not
            // resume it.
            e.stopped = true;
            continue;
        }
        if (frame < e.wait.notBeforeFrame) continue;
        bool ready = false;
        switch (e.wait.kind) {
            case RoutineWait::Kind::EndOfFrame:
                ready = endOfFrame;
                break;
            case RoutineWait::Kind::NextFrame:
                ready = !endOfFrame;
                break;
            case RoutineWait::Kind::GameSeconds:
                // The small slack keeps a sum of frame times that falls just short through
                // rounding from costing one more frame.
                ready = !endOfFrame && Time::time() >= e.wait.until - 1e-9;
                break;
            case RoutineWait::Kind::RealSeconds:
                ready = !endOfFrame && Time::unscaledTime() >= e.wait.until - 1e-9;
                break;
            case RoutineWait::Kind::Until:
                // Without a condition this wait never becomes ready.
                ready = !endOfFrame && e.wait.condition && e.wait.condition();
                break;
        }
        if (ready) ResumeRoutine(e);
    }
    SweepRoutines();
}

void Runtime::SweepRoutines() {
    // Ended entries move to the spares first and their frames are destroyed after: a frame's
    // clean-up may start another routine, which must not find the list half compacted.
    const size_t firstSpare = spareRoutines_.size();
    // Compacts in place and keeps the order: from A, B (stopped), C, entry C moves to slot 1 and
    // `kept` ends at 2. Until something is removed, an entry is moved onto itself, which
    // unique_ptr allows.
    size_t kept = 0;
    for (size_t i = 0; i < routines_.size(); ++i) {
        std::unique_ptr<RoutineEntry>& e = routines_[i];
        // The frame of a routine that is executing must not be destroyed, so it waits for a later
        // sweep.
        if (e->stopped && e.get() != runningRoutine_)
            spareRoutines_.push_back(std::move(e));
        else
            routines_[kept++] = std::move(e);
    }
    routines_.resize(kept);
    for (size_t i = firstSpare; i < spareRoutines_.size(); ++i) {
        RoutineEntry& e = *spareRoutines_[i];
        // The entry is emptied before its frame is destroyed, so clean-up code does not meet a
        // spare that still holds the old handle.
        const Routine::Handle root = std::exchange(e.root, {});
        e = RoutineEntry{};
        if (root) root.destroy();
    }
}

void Runtime::ReserveRoutines(size_t count) {
    // Every entry is in one list or the other; either may come to hold all of them.
    const size_t entries = std::max(routines_.size() + spareRoutines_.size(), count);
    routines_.reserve(entries);
    spareRoutines_.reserve(entries);
    while (routines_.size() + spareRoutines_.size() < entries)
        spareRoutines_.push_back(std::make_unique<RoutineEntry>());
}

// Only marks the entry; the frame goes at the next sweep. This lets a routine stop itself while it
// runs.
void Runtime::StopRoutine(RoutineId id) {
    for (auto& e : routines_)
        if (e->id == id) e->stopped = true;
}

void Runtime::StopRoutinesOf(const Component& owner) {
    for (auto& e : routines_)
        if (e->ownerKey == &owner) e->stopped = true;
}

size_t Runtime::RunningRoutineCount() const {
    return size_t(std::count_if(routines_.begin(), routines_.end(), [](auto& e) { return !e->stopped; }));
}

// ---- scheduled calls -----------------------------------------------------------------------------

void Runtime::AddInvoke(Component& owner, std::string_view name, float delay, float repeat, InvokeCall call) {
    // Cancelled entries wait for the next run of the calls; when they would make the list grow,
    // drop them now instead (not while calls run: the loop holds an index into the list).
    if (invokes_.size() == invokes_.capacity() && invokesDirty_ && !runningInvokes_) {
        std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
        invokesDirty_ = false;
    }
    // The Ref tells whether the owner still exists, while the raw address beside it is only
    // compared. A negative delay counts as 0, and a repeat of 0 or less means the call runs once.
    invokes_.push_back({Ref<Component>(&owner), &owner, InternInvokeName(name), Time::time() + std::max(0.0f, delay),
                        repeat, std::move(call), false});
}

// Entries store an index instead of the text. Names are only ever appended, so an index stays
// valid.
uint32_t Runtime::InternInvokeName(std::string_view name) {
    const int64_t known = InvokeNameOf(name);
    if (known >= 0) return uint32_t(known);
    invokeNames_.emplace_back(name);
    return uint32_t(invokeNames_.size() - 1);
}

int64_t Runtime::InvokeNameOf(std::string_view name) const {
    for (size_t i = 0; i < invokeNames_.size(); ++i)
        if (invokeNames_[i] == name) return int64_t(i);
    return -1;
}

// A null name cancels every call of the owner. Entries are marked rather than erased because
// RunInvokes may be in the middle of the list.
void Runtime::CancelInvokes(const Component& owner, const std::string_view* name) {
    const int64_t id = name ? InvokeNameOf(*name) : -1;
    // A name that was never interned cannot belong to any entry.
    if (name && id < 0) return;
    for (auto& inv : invokes_)
        if (inv.ownerKey == &owner && (!name || inv.name == uint32_t(id))) {
            inv.cancelled = true;
            invokesDirty_ = true;
        }
}

bool Runtime::IsInvoking(const Component& owner, const std::string_view* name) const {
    const int64_t id = name ? InvokeNameOf(*name) : -1;
    if (name && id < 0) return false;
    // A one-time call is marked cancelled before it runs, so it no longer counts here from within
    // itself; a repeating one still does.
    for (auto& inv : invokes_)
        if (!inv.cancelled && inv.ownerKey == &owner && inv.owner && (!name || inv.name == uint32_t(id))) return true;
    return false;
}

void Runtime::RunInvokes() {
    const double now = Time::time();
    runningInvokes_ = true;
    // The size is read on each step, so a call scheduled by another call is looked at in the same
    // pass and runs there if already due.
    for (size_t i = 0; i < invokes_.size(); ++i) {
        if (invokes_[i].cancelled) continue;
        // Only deletion of the owner drops the call. Being disabled or inactive does not.
        if (!invokes_[i].owner) {
            invokes_[i].cancelled = true;
            invokesDirty_ = true;
            continue;
        }
        if (now < invokes_[i].due - 1e-9) continue;
        // Taken out while it runs: the call may schedule more (moving the entries) or cancel this
        // one. Entries are only dropped below, so index i still names it afterwards.
        InvokeCall call = std::move(invokes_[i].call);
        const bool repeats = invokes_[i].repeat > 0;
        if (repeats) {
            // Counted from the previous due time, not from now, so lateness does not add up: due
            // 1.0, repeat 0.5, run at 1.2 gives 1.5. An entry runs at most once per pass, so one
            // that is far behind catches up one call a frame.
            invokes_[i].due += invokes_[i].repeat;
        } else {
            invokes_[i].cancelled = true;
            invokesDirty_ = true;
        }
        call();
        // The call goes back only if it did not cancel itself while running.
        if (repeats && !invokes_[i].cancelled) invokes_[i].call = std::move(call);
    }
    runningInvokes_ = false;
    if (invokesDirty_) {
        std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
        invokesDirty_ = false;
    }
    // Timed destruction follows the calls, so a call due in the same frame still finds the object.
    // The index advances only when nothing was erased.
    for (size_t i = 0; i < delayedDestroys_.size();) {
        if (now >= delayedDestroys_[i].due) {
            if (Object* o = delayedDestroys_[i].object.Get()) RequestDestroy(o, 0.0f);
            delayedDestroys_.erase(delayedDestroys_.begin() + long(i));
        } else {
            ++i;
        }
    }
}

// ---- destruction ----------------------------------------------------------------------------------

void Runtime::RequestDestroy(Object* object, float delaySeconds) {
    // Repeated requests are ignored once the object is marked. A delayed request does not mark it,
    // so until then it keeps updating and can still be destroyed sooner.
    if (!object || object->destroying_) return;
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({Ref<Object>(object), Time::time() + delaySeconds});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // Mark the whole subtree at once so nothing in it updates again this frame.
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->destroying_ = true;
            for (auto& c : g->components_) c->destroying_ = true;
            for (Transform* t : g->transform.children()) stack.push_back(&t->gameObject());
        }
    } else {
        object->destroying_ = true;
    }
    // Only the object asked for is queued, since DestroyNow walks its subtree again.
    destroyQueue_.push_back(Ref<Object>(object));
}

void Runtime::DestroyComponentNow(Component& c) {
    // OnDisable goes only to a component with `enabledCalled_` set and OnDestroy only to one with
    // `awoken_` set. Both flags end up cleared, so a second pass over the component calls neither.
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
    StopRoutinesOf(c);
    if (c.awoken_) c.OnDestroy();
    c.awoken_ = false;
}

void Runtime::DestroyNow(GameObject& root) {
    // A child can be queued on its own as well as through its parent; the later visit stops here.
    if (root.deleted_) return;
    // Callbacks for the whole subtree, children after their parent.
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        order.push_back(g);
        for (Transform* t : g->transform.children()) stack.push_back(&t->gameObject());
    }
    for (GameObject* g : order) {
        g->destroying_ = true;
        // Walked by index with the size read again, so a component added by a callback is
        // destroyed too.
        for (size_t i = 0; i < g->components_.size(); ++i) {
            g->components_[i]->destroying_ = true;
            DestroyComponentNow(*g->components_[i]);
        }
    }
    // Links are cut after all callbacks, which therefore still see the hierarchy in place. Only
    // the root needs detaching from a surviving parent.
    root.transform.DetachFromParent();
    for (GameObject* g : order) {
        g->deleted_ = true;
        g->activeInHierarchy_ = false;
        g->transform.children_.clear();
        g->transform.parent_ = nullptr;
        for (auto& c : g->components_) ForgetComponent(c.get());
        // The object's memory stays until its scene sweeps, so pointers to it remain valid through
        // the remaining callbacks.
        g->scene().needsSweep_ = true;
    }
    componentsDirty_ = true;
}

void Runtime::ProcessDestroyQueue() {
    // Frames of ended routines go while the objects their locals may refer to still exist.
    SweepRoutines();
    // Destroy callbacks may queue more destruction; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        // Callbacks append to `destroyQueue_` while the other list is walked, so the walk is not
        // disturbed.
        destroying_.swap(destroyQueue_);  // both keep their memory
        destroyQueue_.clear();
        for (auto& ref : destroying_) {
            Object* o = ref.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                GameObject& owner = c->gameObject();
                // The whole object is already on its way out, and its component will be deleted
                // with it.
                if (owner.deleted_) continue;
                DestroyComponentNow(*c);
                ForgetComponent(c);
                componentsDirty_ = true;
                // The component's routines were just stopped; their frames must go before the
                // erase below deletes the component they may use.
                SweepRoutines();
                std::erase_if(owner.components_, [c](auto& p) { return p.get() == c; });
            }
        }
        SweepRoutines();
    }
    // Deletion waits until the queue is empty, so every destroy callback has run by then.
    base_->SweepDeleted();
    for (auto& s : scenes_) s->SweepDeleted();
    if (componentsDirty_) {
        std::erase(components_, nullptr);
        componentsDirty_ = false;
    }
}

// ---- scenes ------------------------------------------------------------------------------------------

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

std::shared_ptr<SceneLoad> Runtime::LoadSceneAdditive(const std::string& name) {
    auto op = std::make_shared<SceneLoad>();
    op->name = name;
    // Nothing is built yet. ProcessSceneQueue does that later and sets `isDone` on this shared
    // handle.
    pendingLoads_.push_back(op);
    return op;
}

void Runtime::CancelSceneLoad(const SceneLoad& load) {
    std::erase_if(pendingLoads_, [&](const std::shared_ptr<SceneLoad>& op) {
        if (op.get() != &load) return false;
        // A cancelled load counts as done, so code waiting on the handle does not wait forever.
        op->isDone = true;
        return true;
    });
}

void Runtime::UnloadScene(const std::string& name) {
    // Two screens leaving the same scene in one frame unload it once.
    if (std::find(pendingUnloads_.begin(), pendingUnloads_.end(), name) == pendingUnloads_.end())
        pendingUnloads_.push_back(name);
}

Scene* Runtime::FindScene(const std::string& name) const {
    if (base_ && base_->name() == name) return base_.get();
    for (auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> Runtime::AllScenes() const {
    std::vector<Scene*> out;
    if (base_) out.push_back(base_.get());
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

std::vector<GameObject*> Runtime::FindAllByPath(const std::string& path) const {
    std::vector<GameObject*> found;
    for (Scene* s : AllScenes()) {
        const std::string prefix = s->name() + "/";
        // A path may start with a scene name: "Arena/Door/Lock" is looked up as "Door/Lock" in
        // scene "Arena" and in full in the others.
        const std::string rest = path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
        if (GameObject* go = s->FindByPath(rest); go && !go->IsDestroying()) found.push_back(go);
    }
    return found;
}

GameObject* Runtime::FindByPath(const std::string& path) const {
    const std::vector<GameObject*> found = FindAllByPath(path);
    return found.empty() ? nullptr : found.front();
}

std::vector<Scene*> Runtime::ContentScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

// The most recently loaded content scene is the active one; the base scene stands in when there is
// none.
Scene& Runtime::ActiveScene() { return scenes_.empty() ? *base_ : *scenes_.back(); }

Scene& Runtime::CreationScene() { return building_ ? *building_ : ActiveScene(); }

void Runtime::UnloadNow(Scene& scene) {
    // A separate list, because destroying a root changes the scene's hierarchy during the walk.
    auto roots = scene.RootGameObjects();
    for (GameObject* go : roots) DestroyNow(*go);
    SweepRoutines();
    scene.SweepDeleted();
    std::erase(components_, nullptr);
}

// Unloads come before loads, so asking for both on one scene name in a frame reloads it.
void Runtime::ProcessSceneQueue() {
    // Both queues are taken over before any callback runs, so requests made by builders or
    // listeners wait for the next frame.
    auto unloads = std::move(pendingUnloads_);
    pendingUnloads_.clear();
    for (const std::string& name : unloads) {
        auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->name() == name; });
        if (it == scenes_.end()) {
            Log("Cannot unload scene " + name + ": it is not loaded", LogLevel::Warning);
            continue;
        }
        UnloadNow(**it);
        scenes_.erase(it);
        // Sent after the erase, when listeners no longer find this scene in the list.
        sceneUnloaded.Invoke(name);
    }
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (auto& op : loads) {
        auto b = builders_.find(op->name);
        if (b == builders_.end()) {
            Log("Scene '" + op->name + "' couldn't be loaded: no such scene is registered", LogLevel::Error);
            // A failed load is also marked done, so its waiters go on.
            op->isDone = true;
            continue;
        }
        // Listed before its builder runs, so the scene can be found and is the active one while it
        // is built.
        scenes_.push_back(std::make_unique<Scene>(op->name));
        Scene& scene = *scenes_.back();
        Scene* saved = building_;
        // CreationScene returns this scene while the builder runs; the former value is put back
        // afterwards.
        building_ = &scene;
        b->second(scene);
        building_ = saved;
        op->isDone = true;
        sceneLoaded.Invoke(scene);
    }
    // Destruction asked for while building or unloading runs now, not a frame late.
    if (!destroyQueue_.empty()) ProcessDestroyQueue();
}
