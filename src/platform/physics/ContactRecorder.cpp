/*
 * Notes pairs of colliders that begin to touch, with contact points and normal for solid pairs, in
 * a list that PhysicsWorld empties after the step. Before Box2D solves a contact, the push is
 * switched off when either body does not respond.
 */
#include "platform/physics/ContactRecorder.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsConvert.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

// True when another fixture pair of the same two colliders already touches: a collider made of
// several shapes begins one contact, not one per shape.
bool AlreadyTouching(b2Contact* contact, const Collider2D* a, const Collider2D* b) {
    // A contact between the two colliders is listed on both bodies, so walking one body's list is
    // enough.
    for (b2ContactEdge* e = contact->GetFixtureA()->GetBody()->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        if (c == contact || !c->IsTouching()) continue;
        const Collider2D* ca = ColliderOf(c->GetFixtureA());
        const Collider2D* cb = ColliderOf(c->GetFixtureB());
        if ((ca == a && cb == b) || (ca == b && cb == a)) return true;
    }
    return false;
}

}  // namespace

void ContactRecorder::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    // With one shape on each side no second pair can exist, so the walk is skipped.
    if ((a->fixtures_.size() > 1 || b->fixtures_.size() > 1) && AlreadyTouching(contact, a, b)) return;
    PendingContact p;
    p.a = a;
    p.b = b;
    p.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // Box2D computes no manifold for sensors, so a trigger's points and normal stay zero.
    if (!p.trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        p.pointCount = std::min(contact->GetManifold()->pointCount, int32(Collision2D::kMaxContacts));
        for (int i = 0; i < p.pointCount; ++i) p.points[size_t(i)] = FromB2(wm.points[i]);
        p.normal = FromB2(wm.normal);
    }
    pending_.push_back(std::move(p));
}

void ContactRecorder::PreSolve(b2Contact* contact, const b2Manifold*) {
    auto* ba = reinterpret_cast<PhysicsBody*>(contact->GetFixtureA()->GetBody()->GetUserData().pointer);
    auto* bb = reinterpret_cast<PhysicsBody*>(contact->GetFixtureB()->GetBody()->GetUserData().pointer);
    // Box2D enables the contact again at its next update, so this is repeated for each solve. The
    // begin event is recorded all the same.
    if ((ba && !ba->respondsToContacts) || (bb && !bb->respondsToContacts)) contact->SetEnabled(false);
}
