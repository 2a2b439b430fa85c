#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

// Components switched on and off in the middle of a frame's Update: the ones still to come this
// frame answer to what they are when their turn comes, the ones already passed wait for the next
// frame, and every frame calls them in the order they were made.
namespace {

std::vector<std::string> frameCalls;

/// Records "name" for its Update and "name'" for its LateUpdate, and runs `onUpdate` (once).
class Actor : public Component {
public:
    explicit Actor(std::string n) : n_(std::move(n)) {}
    void Update() override {
        frameCalls.push_back(n_);
        if (auto act = std::exchange(onUpdate, nullptr)) act();
    }
    void LateUpdate() override { frameCalls.push_back(n_ + "'"); }
    std::function<void()> onUpdate;

private:
    std::string n_;
};

using Calls = std::vector<std::string>;

struct Scene3 {
    GameObject* objects[3];
    Actor* actors[3];
};

struct Case {
    const char* name;
    // Sets the three up (a, b and c, made in that order) and gives one of them its act.
    std::function<void(Scene3&)> arrange;
    Calls frame, next;
};

TEST(UpdateOrder, SwitchingComponentsOnAndOffMidFrame) {
    const Case cases[] = {
        {"a switches c off", [](Scene3& s) { s.actors[0]->onUpdate = [&s] { s.actors[2]->SetEnabled(false); }; },
         Calls{"a", "b", "a'", "b'"}, Calls{"a", "b", "a'", "b'"}},
        {"c switches a on",
         [](Scene3& s) {
             s.actors[0]->SetEnabled(false);
             s.actors[2]->onUpdate = [&s] { s.actors[0]->SetEnabled(true); };
         },
         Calls{"b", "c", "b'", "c'"}, Calls{"a", "b", "c", "a'", "b'", "c'"}},
        {"a wakes c's object",
         [](Scene3& s) {
             s.objects[2]->SetActive(false);
             s.actors[0]->onUpdate = [&s] { s.objects[2]->SetActive(true); };
         },
         Calls{"a", "b", "c", "a'", "b'", "c'"}, Calls{"a", "b", "c", "a'", "b'", "c'"}},
        {"b puts its own object to sleep",
         [](Scene3& s) { s.actors[1]->onUpdate = [&s] { s.objects[1]->SetActive(false); }; },
         Calls{"a", "b", "c", "a'", "c'"}, Calls{"a", "c", "a'", "c'"}},
        {"b switches a off and on again",
         [](Scene3& s) {
             s.actors[1]->onUpdate = [&s] {
                 s.actors[0]->SetEnabled(false);
                 s.actors[0]->SetEnabled(true);
             };
         },
         Calls{"a", "b", "c", "a'", "b'", "c'"}, Calls{"a", "b", "c", "a'", "b'", "c'"}},
        {"a makes d, which starts next frame",
         [](Scene3& s) { s.actors[0]->onUpdate = [&s] { s.objects[0]->AddComponent<Actor>("d"); }; },
         Calls{"a", "b", "c", "a'", "b'", "c'"}, Calls{"a", "b", "c", "d", "a'", "b'", "c'", "d'"}},
    };
    for (const Case& c : cases) {
        Runtime rt;
        Scene3 s{};
        const char* names[] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            s.objects[i] = &GameObject::Create(names[i]);
            s.actors[i] = &s.objects[i]->AddComponent<Actor>(names[i]);
        }
        c.arrange(s);
        frameCalls.clear();
        rt.Frame(1.0 / 60.0);
        EXPECT_EQ(frameCalls, c.frame) << c.name;
        frameCalls.clear();
        rt.Frame(1.0 / 60.0);
        EXPECT_EQ(frameCalls, c.next) << c.name << ", the frame after";
    }
}

}  // namespace
