/*
 * Drives the object runtime frame by frame and compares the order of lifecycle calls with a
 * written list. Probe components append to one shared vector, which each test clears whenever it
 * wants to see just what follows. Creation and activation call into components at once, while
 * Start, the updates, destruction and scene changes wait for Frame. Further tests cover
 * references, lookup, transforms, scenes and singletons on the same fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/Singleton.h"

namespace {

// Shared by all the component types below, so its order is the order across components and not
// just within one.
std::vector<std::string> calls;

// Records every lifecycle call as "name:Method".
class Probe : public Component {
public:
    explicit Probe(std::string n) : n_(std::move(n)) {}
    void Awake() override { calls.push_back(n_ + ":Awake"); }
    void OnEnable() override { calls.push_back(n_ + ":OnEnable"); }
    void Start() override { calls.push_back(n_ + ":Start"); }
    void Update() override { calls.push_back(n_ + ":Update"); }
    void LateUpdate() override { calls.push_back(n_ + ":LateUpdate"); }
    void OnDisable() override { calls.push_back(n_ + ":OnDisable"); }
    void OnDestroy() override { calls.push_back(n_ + ":OnDestroy"); }

private:
    std::string n_;
};

// The test framework builds a new fixture for each test, so each has its own Runtime and an empty
// base scene. GameObject::Create takes no runtime argument; the rt member has to exist before
// objects are made.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    void Frame() { rt.Frame(1.0 / 60.0); }
    Runtime rt;
};

using Calls = std::vector<std::string>;

TEST_F(CoreTest, LifecycleOrderOfAnActiveObject) {
    GameObject& go = GameObject::Create("A");
    go.AddComponent<Probe>("a");
    // Both calls come from inside AddComponent, before any frame has run. Start is left to the
    // next frame.
    EXPECT_EQ(calls, (Calls{"a:Awake", "a:OnEnable"}));
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (Calls{"a:Start", "a:Update", "a:LateUpdate"}));
    calls.clear();
    Object::Destroy(&go);
    EXPECT_TRUE(calls.empty()) << "destruction is deferred to the end of the frame";
    Frame();
    EXPECT_EQ(calls, (Calls{"a:OnDisable", "a:OnDestroy"}));
}

TEST_F(CoreTest, InactiveObjectWakesWhenFirstActivated) {
    GameObject& parent = GameObject::Create("P");
    GameObject& child = GameObject::Create("C", &parent.transform);
    parent.SetActive(false);
    // The child is active itself, but its parent is not, so even Awake is held back until the
    // whole chain is active.
    child.AddComponent<Probe>("c");
    Frame();
    EXPECT_TRUE(calls.empty());
    parent.SetActive(true);
    EXPECT_EQ(calls, (Calls{"c:Awake", "c:OnEnable"}));
    calls.clear();
    parent.SetActive(false);
    // The two flags differ on purpose: switching off a parent leaves the child's own flag alone,
    // which is how the child comes back with the parent.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(calls, (Calls{"c:OnDisable"}));
    calls.clear();
    parent.SetActive(true);
    EXPECT_EQ(calls, (Calls{"c:OnEnable"})) << "reactivation re-runs OnEnable, not Awake";
}

TEST_F(CoreTest, DisabledComponentSkipsUpdatesButStillWakes) {
    GameObject& go = GameObject::Create("A");
    auto& p = go.AddComponent<Probe>("a");
    p.SetEnabled(false);
    // Drops Awake and OnEnable, which ran on adding, and OnDisable from the line above. Start has
    // not run yet and stays due until the first frame in which the component is enabled.
    calls.clear();
    Frame();
    EXPECT_TRUE(calls.empty());
    p.SetEnabled(true);
    Frame();
    EXPECT_EQ(calls, (Calls{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

// Components that keep the empty Update or LateUpdate, which the runtime stops calling once they
// have run, still get their Start once and what they do have, on every frame and after a pause.
class OnlyStart : public Component {
    void Start() override { calls.push_back("s:Start"); }
};
class OnlyUpdate : public Component {
    void Update() override { calls.push_back("u:Update"); }
};
class OnlyLateUpdate : public Component {
    void LateUpdate() override { calls.push_back("l:LateUpdate"); }
};

TEST_F(CoreTest, ComponentsGetWhatTheyHaveOnEveryFrame) {
    GameObject& go = GameObject::Create("A");
    go.AddComponent<OnlyStart>();
    go.AddComponent<OnlyUpdate>();
    go.AddComponent<OnlyLateUpdate>();
    Frame();
    Frame();
    // Within a frame all Update calls come before any LateUpdate. The second frame has no Start,
    // as that runs once in a component's life.
    EXPECT_EQ(calls, (Calls{"s:Start", "u:Update", "l:LateUpdate", "u:Update", "l:LateUpdate"}));
    calls.clear();
    go.SetActive(false);
    Frame();
    EXPECT_TRUE(calls.empty());
    go.SetActive(true);
    Frame();
    // Start does not come again after the pause. A component dropped from a call list for having
    // nothing to do there must not lose its other calls.
    EXPECT_EQ(calls, (Calls{"u:Update", "l:LateUpdate"}));
}

TEST_F(CoreTest, RefReadsNullAfterDestruction) {
    GameObject& go = GameObject::Create("A");
    GameObject& child = GameObject::Create("B", &go.transform);
    Probe& probe = child.AddComponent<Probe>("b");
    Ref<GameObject> ref(go);
    Ref<Probe> probeRef(probe);
    // Only the parent is named; the child and its probe have to follow, or probeRef would still
    // read as alive.
    Object::Destroy(&go);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probeRef) << "children and their components go with the parent";
    EXPECT_EQ(rt.BaseScene().AllObjects().size(), 0u);
}

TEST_F(CoreTest, DestroyedObjectStopsUpdatingAtOnce) {
    GameObject& go = GameObject::Create("A");
    go.AddComponent<Probe>("a");
    Frame();
    calls.clear();
    Object::Destroy(&go);
    Frame();
    // No Update or LateUpdate in between: the object is skipped from the moment Destroy is called,
    // though its removal waits for the end of the frame.
    EXPECT_EQ(calls, (Calls{"a:OnDisable", "a:OnDestroy"}));
}

TEST_F(CoreTest, DestroyingOneComponentKeepsTheObject) {
    GameObject& go = GameObject::Create("A");
    auto& a = go.AddComponent<Probe>("a");
    go.AddComponent<Probe>("b");
    Object::Destroy(&a);
    Frame();
    EXPECT_EQ(go.components().size(), 1u);
    // The probe found now is "b", since "a" has been removed.
    EXPECT_NE(go.GetComponent<Probe>(), nullptr);
}

TEST_F(CoreTest, FindByNameTagTypeAndPath) {
    GameObject& root = GameObject::Create("Canvas");
    GameObject& panel = GameObject::Create("Panel", &root.transform);
    GameObject& button = GameObject::Create("Button", &panel.transform);
    button.tag = "Player";
    button.AddComponent<Probe>("p");
    EXPECT_EQ(GameObject::Find("Button"), &button);
    EXPECT_EQ(GameObject::FindWithTag("Player"), &button);
    EXPECT_EQ(FindObjectOfType<Probe>(), button.GetComponent<Probe>());
    EXPECT_EQ(rt.BaseScene().FindByPath("Canvas/Panel/Button"), &button);
    EXPECT_EQ(button.transform.Path(), "Canvas/Panel/Button");
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), button.GetComponent<Probe>());
    // The button keeps its own active flag but is inactive through its parent, and the plain
    // lookups skip it. Passing true to FindObjectOfType includes inactive objects.
    panel.SetActive(false);
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    EXPECT_NE(FindObjectOfType<Probe>(true), nullptr);
}

TEST_F(CoreTest, TransformHierarchyComposesPoses) {
    GameObject& parent = GameObject::Create("P");
    GameObject& child = GameObject::Create("C", &parent.transform);
    parent.transform.localPosition = {1, 2, 0};
    parent.transform.localScale = {2, 2, 1};
    parent.transform.SetLocalEulerAngles({0, 0, 90});
    child.transform.localPosition = {1, 0, 0};
    // Scale first, then rotation, then position: (1, 0, 0) doubles to (2, 0, 0), turns by 90
    // degrees to (0, 2, 0) and moves by (1, 2, 0) to (1, 4, 0). Another order would give another
    // point.
    Vector3 p = child.transform.position();
    EXPECT_NEAR(p.x, 1.0f, 1e-5);
    EXPECT_NEAR(p.y, 4.0f, 1e-5);
    // The true asks for the world pose to be kept, so the parent's turn and offset are written
    // into the child's local values.
    child.transform.SetParent(nullptr, true);
    EXPECT_NEAR(child.transform.localPosition.y, 4.0f, 1e-5) << "world pose kept on re-parenting";
    EXPECT_NEAR(child.transform.eulerAngles().z, 90.0f, 1e-3);
}

TEST_F(CoreTest, ScenesLoadAdditivelyAndUnload) {
    std::vector<std::string> loaded;
    rt.sceneLoaded.Subscribe([&](Scene& s) { loaded.push_back(s.name()); });
    rt.RegisterScene("S_One", [](Scene& s) { s.CreateGameObject("InOne").AddComponent<Probe>("one"); });
    auto op = rt.LoadSceneAdditive("S_One");
    // Loading waits for the next Frame, so a caller must not look for the scene's objects before
    // isDone.
    EXPECT_FALSE(op->isDone);
    Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(loaded, (std::vector<std::string>{"S_One"}));
    ASSERT_NE(rt.FindScene("S_One"), nullptr);
    EXPECT_EQ(&rt.ActiveScene(), rt.FindScene("S_One"));
    Ref<GameObject> obj(GameObject::Find("InOne"));
    calls.clear();
    rt.UnloadScene("S_One");
    Frame();
    // Start, Update and LateUpdate show that the unload takes effect at the end of the frame,
    // after the scene has had one more round. Awake and OnEnable ran during loading and were
    // cleared above.
    EXPECT_EQ(calls, (Calls{"one:Start", "one:Update", "one:LateUpdate", "one:OnDisable", "one:OnDestroy"}));
    EXPECT_FALSE(obj);
    EXPECT_EQ(rt.FindScene("S_One"), nullptr);
    EXPECT_EQ(&rt.ActiveScene(), &rt.BaseScene());
}

TEST_F(CoreTest, UnknownSceneIsLoggedAndCompletes) {
    auto op = rt.LoadSceneAdditive("S_Nowhere");
    Frame();
    // A failed load still completes; code waiting on isDone would otherwise hang.
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(rt.ContentScenes().empty());
}

class Manager : public Singleton<Manager> {
public:
    void Awake() override {
        // Awake leaves at once when another instance holds the place, so setup after this line
        // runs for the first one alone.
        if (!RegisterSingleton()) return;
        ++registered;
    }
    static inline int registered = 0;
};

TEST_F(CoreTest, SecondSingletonDestroysItself) {
    // The counter is static and outlives a test, so it starts from 0 here.
    Manager::registered = 0;
    GameObject& first = GameObject::Create("First");
    first.AddComponent<Manager>();
    GameObject& second = GameObject::Create("Second");
    Manager& m2 = second.AddComponent<Manager>();
    EXPECT_EQ(Manager::registered, 1);
    EXPECT_EQ(Manager::instance, first.GetComponent<Manager>());
    // The loser is switched off at once but not freed until the frame ends, so m2 may still be
    // read here.
    EXPECT_FALSE(m2.isActiveAndEnabled());
    Frame();
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
    Object::Destroy(&first);
    Frame();
    // Destroying the holder clears the static pointer, which would otherwise dangle and block a
    // later instance.
    EXPECT_EQ(Manager::instance, nullptr);
}

}  // namespace
