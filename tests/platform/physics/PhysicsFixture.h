#pragma once
// Small scenes for the physics tests: a dragon-like dynamic body and static shapes around it, and a
// component that writes every contact callback into a shared log.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace physics_test {

inline std::vector<std::string> events;

/// Logs "<object>:Update", "<object>:Collision:<other>:<other tag>" and "<object>:Trigger:<other>".
class ContactProbe : public Component {
public:
    void Update() override { events.push_back(gameObject().name + ":Update"); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        lastCollision = c;
        steppingSeen |= PhysicsWorld::Get().isStepping();
        events.push_back(gameObject().name + ":Collision:" + c.gameObject->name + ":" + c.collider->tag());
    }
    void OnTriggerEnter2D(Collider2D& other) override {
        steppingSeen |= PhysicsWorld::Get().isStepping();
        events.push_back(gameObject().name + ":Trigger:" + other.gameObject().name);
    }
    Collision2D lastCollision;
    bool steppingSeen = false;
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { Restart(); }
    /// A fresh world for the next row of a table.
    void Restart() {
        Logger::SetConsole(false);
        rt.reset();
        rt = std::make_unique<Runtime>();
        events.clear();
    }
    void Frame() { rt->Frame(1.0 / 60.0); }
    PhysicsWorld& world() { return PhysicsWorld::Get(); }

    /// A dynamic body without gravity that towers never push, moved by setting its transform.
    GameObject& Dragon(Vector2 at, float radius = 0.5f) {
        GameObject& go = GameObject::Create("Dragon");
        go.tag = "Player";
        go.transform.localPosition = Vector3(at, 0.0f);
        auto& rb = go.AddComponent<Rigidbody2D>(RigidbodyType2D::Dynamic);
        rb.SetGravityScale(0.0f);
        rb.SetRespondsToContacts(false);
        go.AddComponent<CircleCollider2D>(radius);
        go.AddComponent<ContactProbe>();
        return go;
    }
    GameObject& Box(const std::string& name, const std::string& tag, Vector2 at, Vector2 size = Vector2(1.0f)) {
        GameObject& go = GameObject::Create(name);
        go.tag = tag;
        go.transform.localPosition = Vector3(at, 0.0f);
        go.AddComponent<BoxCollider2D>(size);
        go.AddComponent<ContactProbe>();
        return go;
    }

    std::unique_ptr<Runtime> rt;
};

}  // namespace physics_test
