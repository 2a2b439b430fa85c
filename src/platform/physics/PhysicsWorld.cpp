/*
 * Keeps one Box2D body per object that has an attached collider or rigidbody, and steps the
 * simulation in the physics phase. A step copies changed transforms into the bodies, runs Box2D,
 * writes moved poses of non-static bodies back, and only then tells components about the contacts
 * recorded meanwhile. An object's colliders and rigidbody share one body entry, which returns to a
 * spare list when the last of them leaves. Queries read the bodies as they were last placed, so a
 * transform changed since then counts only after the next sync.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "platform/core/GameObject.h"
#include "platform/core/Spares.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsConvert.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/time/Time.h"

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))), recorder_(std::make_unique<ContactRecorder>()) {
    world_->SetContactListener(recorder_.get());
    dispatching_.reserve(64);
    // Entries for the bodies a scene shows at its busiest, made now: objects switched on during
    // play (a recycled tile's towers, royals, power-ups) then take one without allocating.
    bodies_.reserve(kBodiesReserved);
    spare_.reserve(kBodiesReserved);
    for (size_t i = 0; i < kBodiesReserved; ++i) {
        auto entry = std::make_unique<PhysicsBody>();
        entry->colliders.reserve(2);
        spare_.push_back(std::move(entry));
    }
}

PhysicsWorld::~PhysicsWorld() {
    // Components outlive the world only when a runtime is torn down oddly; leave them detached.
    for (auto& b : bodies_) {
        // With body_ cleared, a component disabled later returns early from Detach instead of
        // reaching into a destroyed world.
        for (Collider2D* c : b->colliders) {
            c->body_ = nullptr;
            c->fixtures_.clear();
        }
        if (Rigidbody2D* rb = b->rigidbody.Get()) rb->body_ = nullptr;
    }
    // Unhooked first, so the world holds no pointer to the recorder while the members are
    // destroyed.
    world_->SetContactListener(nullptr);
}

void PhysicsWorld::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Physics) Step(Time::deltaTime());
}

Vector2 PhysicsWorld::gravity() const { return FromB2(world_->GetGravity()); }
void PhysicsWorld::SetGravity(const Vector2& g) { world_->SetGravity(ToB2(g)); }

// ---- bodies ----------------------------------------------------------------------------------------

PhysicsBody& PhysicsWorld::BodyFor(GameObject& object) {
    // Whichever collider or rigidbody of the object attaches first makes the body; the others find
    // it here and share it.
    for (auto& b : bodies_)
        if (b->object.Get() == &object) return *b;
    std::unique_ptr<PhysicsBody> entry = TakeSpare(spare_);
    Transform& t = object.transform;
    Vector3 p = t.position();
    Vector3 s = t.lossyScale();
    entry->object = &object;
    // The pose the body is created at counts as already placed, so the first sync does not move it
    // again.
    entry->lastPosition = Vector2(p.x, p.y);
    entry->lastAngle = PlanarAngle(t.rotation());
    // A mirrored object keeps positive extents: scale (-2, 1) is stored as (2, 1), as BuildShapes
    // requires.
    entry->scale = Vector2(std::abs(s.x), std::abs(s.y));
    b2BodyDef def;
    // Static suits colliders without a rigidbody, and detaching a rigidbody returns the body to
    // this type.
    def.type = b2_staticBody;
    def.position = ToB2(entry->lastPosition);
    def.angle = entry->lastAngle;
    // ContactRecorder reads this pointer back in PreSolve. The entry lives on the heap, so its
    // address holds when bodies_ grows or is reordered.
    def.userData.pointer = reinterpret_cast<uintptr_t>(entry.get());
    entry->body = world_->CreateBody(&def);
    bodies_.push_back(std::move(entry));
    return *bodies_.back();
}

// Both Detach paths end here. After a release the entry is wiped and may serve another object, so
// callers must not touch `body` afterwards.
void PhysicsWorld::ReleaseIfUnused(PhysicsBody& body) {
    if (!body.colliders.empty() || body.rigidbody) return;
    // Takes any fixtures and contacts still on the body with it, so this must come before the
    // entry is recycled.
    world_->DestroyBody(body.body);
    auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](auto& b) { return b.get() == &body; });
    if (it == bodies_.end()) return;
    // Swapping with the last entry avoids shifting the rest; the order of bodies_ carries no
    // meaning.
    std::swap(*it, bodies_.back());
    std::unique_ptr<PhysicsBody> entry = std::move(bodies_.back());
    bodies_.pop_back();
    std::vector<Collider2D*> colliders = std::move(entry->colliders);  // keeps its memory
    *entry = PhysicsBody{};
    entry->colliders = std::move(colliders);
    spare_.push_back(std::move(entry));
}

void PhysicsWorld::Attach(Collider2D& collider) {
    if (collider.body_) return;
    PhysicsBody& body = BodyFor(collider.gameObject());
    // Set before CreateFixtures, which finds the body and its scale through the collider.
    collider.body_ = &body;
    body.colliders.push_back(&collider);
    CreateFixtures(collider);
}

void PhysicsWorld::Detach(Collider2D& collider) {
    PhysicsBody* body = collider.body_;
    if (!body) return;
    // The fixtures go first, while body_ still leads to the body that owns them. The release comes
    // last because it may destroy that body.
    DestroyFixtures(collider);
    std::erase(body->colliders, &collider);
    collider.body_ = nullptr;
    ReleaseIfUnused(*body);
}

void PhysicsWorld::Attach(Rigidbody2D& rigidbody) {
    if (rigidbody.body_) return;
    PhysicsBody& body = BodyFor(rigidbody.gameObject());
    // The ignored rigidbody keeps a null body_, so its own Detach later does nothing and leaves
    // the first one in charge.
    if (body.rigidbody && body.rigidbody.Get() != &rigidbody) {
        Log("<b><color=orange>PHYSICS ► </color></b>'" + rigidbody.gameObject().transform.Path() +
                "' has two Rigidbody2D components; the second one is ignored",
            LogLevel::Warning);
        return;
    }
    body.rigidbody = &rigidbody;
    rigidbody.body_ = &body;
    rigidbody.Apply(true);
}

void PhysicsWorld::Detach(Rigidbody2D& rigidbody) {
    PhysicsBody* body = rigidbody.body_;
    if (!body) return;
    rigidbody.body_ = nullptr;
    body->rigidbody.Reset();
    // Colliders may remain on the body; they carry on as static ones that push again, whatever the
    // rigidbody had set.
    body->respondsToContacts = true;
    body->body->SetType(b2_staticBody);
    ReleaseIfUnused(*body);
}

void PhysicsWorld::CreateFixtures(Collider2D& collider) {
    PhysicsBody& body = *collider.body_;
    // May emit no shape at all, which leaves the collider attached but without fixtures until a
    // later rebuild.
    collider.BuildShapes(body.scale, [&](const b2Shape& shape) {
        b2FixtureDef def;
        // CreateFixture clones the shape, so the emitter's local one may go out of scope
        // afterwards.
        def.shape = &shape;
        // Gives dynamic bodies a mass that follows from their shapes' areas.
        def.density = 1.0f;
        def.friction = 0.0f;
        def.isSensor = collider.isTrigger();
        def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        collider.fixtures_.push_back(body.body->CreateFixture(&def));
    });
}

void PhysicsWorld::DestroyFixtures(Collider2D& collider) {
    // Needs body_ still set, since a fixture can only be destroyed by its own body.
    for (b2Fixture* f : collider.fixtures_) collider.body_->body->DestroyFixture(f);
    collider.fixtures_.clear();
}

void PhysicsWorld::RebuildFixtures(Collider2D& collider) {
    if (!collider.body_) return;
    PhysicsBody& body = *collider.body_;
    // Same number and kinds of shapes: change them in place, so contacts going on now carry on
    // (a flap's scale shake inside a portal must not enter it again).
    size_t n = 0;
    bool fits = true;
    // A dry run that only counts and compares the kinds of shapes; nothing in the world changes
    // yet.
    collider.BuildShapes(body.scale, [&](const b2Shape& s) {
        if (n >= collider.fixtures_.size() || collider.fixtures_[n]->GetType() != s.GetType()) fits = false;
        ++n;
    });
    // Covers shapes that come and go. A box scaled to zero emits none, so n = 0 against one
    // fixture removes it; once scaled up again, n = 1 against none creates it anew.
    if (!fits || n != collider.fixtures_.size() || n == 0) {
        DestroyFixtures(collider);
        CreateFixtures(collider);
        return;
    }
    n = 0;
    // The shapes exist only while they are being emitted, so they are built a second time to be
    // copied.
    collider.BuildShapes(body.scale, [&](const b2Shape& s) {
        b2Fixture* f = collider.fixtures_[n++];
        // Anything but a circle is copied as a polygon; a collider emitting another kind of shape
        // needs its own branch here.
        if (s.GetType() == b2Shape::e_circle)
            *static_cast<b2CircleShape*>(f->GetShape()) = static_cast<const b2CircleShape&>(s);
        else
            *static_cast<b2PolygonShape*>(f->GetShape()) = static_cast<const b2PolygonShape&>(s);
        f->SetSensor(collider.isTrigger());
    });
    // Box2D does not notice a shape edited in place, so mass and centre would keep the old shape's
    // values.
    body.body->ResetMassData();
    body.body->SetTransform(body.body->GetPosition(), body.body->GetAngle());  // refreshes the bounds
}

// ---- the step ----------------------------------------------------------------------------------------

void PhysicsWorld::SyncBody(PhysicsBody& b) {
    GameObject* go = b.object.Get();
    if (!go) return;
    const Transform& t = go->transform;
    // The same transforms give the same pose, which was placed (or written back) then.
    if (b.source.Holds(t)) return;
    // Taken before the checks below, so a pose refused as not finite is not tried again while the
    // transforms stay the same.
    b.source.Take(t);
    Vector3 s = t.lossyScale();
    Vector2 scale(std::abs(s.x), std::abs(s.y));
    if (scale != b.scale) {
        // Stored before the rebuild, because RebuildFixtures reads the scale from the body.
        b.scale = scale;
        for (Collider2D* c : b.colliders) RebuildFixtures(*c);
    }
    Vector3 p = t.position();
    Vector2 pos(p.x, p.y);
    float angle = PlanarAngle(t.rotation());
    // A pure scale change ends here, and so does a pose that WriteBack has just written: it stored
    // exactly what the transform reads, so the body is not placed again.
    if (pos == b.lastPosition && angle == b.lastAngle) return;
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y) || !std::isfinite(angle)) return;  // keep the last good pose
    b.body->SetTransform(ToB2(pos), angle);
    b.lastPosition = pos;
    b.lastAngle = angle;
}

void PhysicsWorld::SyncTransforms() {
    for (auto& b : bodies_) SyncBody(*b);
}

void PhysicsWorld::WriteBack() {
    for (auto& b : bodies_) {
        // The solver does not move static bodies; they only follow their transforms through
        // SyncBody.
        if (b->body->GetType() == b2_staticBody) continue;
        GameObject* go = b->object.Get();
        if (!go) continue;
        Transform& t = go->transform;
        Vector2 pos = FromB2(b->body->GetPosition());
        float angle = b->body->GetAngle();
        // Only the turn since the last placement is applied: from 0.10 to 0.15 rad gives 0.05,
        // about 2.9 degrees about z.
        float delta = b->body->IsFixedRotation() ? 0.0f : angle - b->lastAngle;
        bool moved = pos != b->lastPosition;
        bool turned = delta != 0.0f;
        if (!moved && !turned) continue;
        // Box2D knows no depth, so the object's own z is kept.
        if (moved) t.SetPosition(Vector3(pos, t.position().z));
        if (turned) {
            // Keep any tilt about the other axes; only the turn in the screen plane changes.
            t.SetRotation(Math::AngleAxis(delta * Math::Rad2Deg, Vector3(0, 0, 1)) * t.rotation());
        }
        // Remember what the transform now reads, so float round-off is not taken for a game move.
        Vector3 p = t.position();
        b->lastPosition = Vector2(p.x, p.y);
        b->lastAngle = PlanarAngle(t.rotation());
        // Gives the body the same rounded pose, so both sides start the next step equal.
        // PlanarAngle stays within half a turn either way, so a body angle of 3.2 comes back as
        // about -3.083, and the next delta is measured from there.
        b->body->SetTransform(ToB2(b->lastPosition), b->lastAngle);
    }
}

void PhysicsWorld::Step(float seconds) {
    // Skips zero, negative and NaN times, and a call made while Box2D is stepping, when the world
    // is locked.
    if (!(seconds > 0.0f) || stepping_) return;
    // Moves made by the game must be in the bodies before the solver runs, or WriteBack would
    // overwrite them with the old pose.
    SyncTransforms();
    stepping_ = true;
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    stepping_ = false;
    WriteBack();
    // Comes last, so handlers see the new transforms and may change bodies, the world being
    // unlocked again.
    DispatchContacts();
}

// ---- contact dispatch ------------------------------------------------------------------------------

namespace {

bool Live(const Collider2D* c) { return c && c->isActiveAndEnabled() && !c->gameObject().IsDestroying(); }

// Index loop: a handler may add components.
template <typename Call>
void ForEachEnabledComponent(GameObject& receiver, Call call) {
    // The size is read again on each pass, so a component added by a handler is reached in the
    // same round.
    for (size_t i = 0; i < receiver.components().size(); ++i) {
        Component* c = receiver.components()[i].get();
        if (c->isActiveAndEnabled()) call(*c);
    }
}

void SendCollision(const Collision2D& collision) {
    ForEachEnabledComponent(collision.otherCollider->gameObject(),
                            [&](Component& c) { c.OnCollisionEnter2D(collision); });
}

void SendTrigger(Collider2D& self, Collider2D& other) {
    ForEachEnabledComponent(self.gameObject(), [&](Component& c) { c.OnTriggerEnter2D(other); });
}

}  // namespace

// The swap hands the recorder the list cleared at the end of the previous round, so the two
// buffers take turns and keep their memory.
void PhysicsWorld::DispatchContacts() {
    // Swap out the records: a handler may move things, and the next step records afresh.
    std::swap(dispatching_, recorder_->pending());
    for (PendingContact& p : dispatching_) {
        Collider2D* a = p.a.Get();
        Collider2D* b = p.b.Get();
        // A handler called for an earlier record may have disabled or destroyed either side.
        if (!Live(a) || !Live(b)) continue;
        if (p.trigger) {
            SendTrigger(*a, *b);
            // The first side's handlers have just run, so both colliders are checked again before
            // the second side is told.
            if (Live(a) && Live(b)) SendTrigger(*b, *a);
            continue;
        }
        // The normal points from a to b, so a receives it unchanged and b negated: with a resting
        // on b, a gets (0, -1) and b gets (0, 1).
        Collision2D seenByA{b, a, &b->gameObject(), p.points, p.pointCount, p.normal};
        SendCollision(seenByA);
        if (!Live(a) || !Live(b)) continue;
        Collision2D seenByB{a, b, &a->gameObject(), p.points, p.pointCount, -p.normal};
        SendCollision(seenByB);
    }
    dispatching_.clear();
}

// ---- queries -----------------------------------------------------------------------------------------

namespace {

// Gathers each accepted collider once into a caller-owned buffer; stops the query when it is full.
template <typename Test>
class Gatherer : public b2QueryCallback {
public:
    Gatherer(std::span<Collider2D*> out, const ColliderFilter& filter, Test test)
        : out_(out), filter_(filter), test_(test) {}
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = ColliderOf(f);
        // Returning true carries on with the next fixture. The shape test comes last, after the
        // filter has ruled out what it can.
        if (!c || !filter_.Accepts(*c) || !test_(f)) return true;
        // A collider with several fixtures is reported once per fixture by Box2D, but takes one
        // slot.
        if (std::find(out_.begin(), out_.begin() + long(count_), c) != out_.begin() + long(count_)) return true;
        out_[count_++] = c;
        // With four slots, the fourth collider makes this false and ends the query. The buffer
        // must not be empty, since the slot is written before this check; both callers see to
        // that.
        return count_ < out_.size();
    }
    int count() const { return int(count_); }

private:
    std::span<Collider2D*> out_;
    const ColliderFilter& filter_;
    Test test_;
    size_t count_ = 0;
};

}  // namespace

int PhysicsWorld::OverlapCircle(const Vector2& center, float radius, std::span<Collider2D*> results,
                                const ColliderFilter& filter) const {
    // A zero radius is allowed; negative and NaN ones find nothing.
    if (results.empty() || !(radius >= 0.0f)) return 0;
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at;
    at.Set(ToB2(center), 0.0f);
    Gatherer gather(results, filter, [&](b2Fixture* f) {
        // The box query only finds candidates by their bounds. For radius 1 around (0, 0), a tiny
        // shape at (0.9, 0.9) lies within the box but about 1.27 away, so this exact test drops
        // it.
        return b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform());
    });
    b2AABB box;
    box.lowerBound = ToB2(center - Vector2(radius));
    box.upperBound = ToB2(center + Vector2(radius));
    world_->QueryAABB(&gather, box);
    return gather.count();
}

int PhysicsWorld::OverlapPoint(const Vector2& point, std::span<Collider2D*> results,
                               const ColliderFilter& filter) const {
    if (results.empty()) return 0;
    b2Vec2 p = ToB2(point);
    // Bounds in the broad phase are larger than the shapes, so the point is tested against each
    // shape itself.
    Gatherer gather(results, filter, [&](b2Fixture* f) { return f->TestPoint(p); });
    b2AABB box;
    box.lowerBound = p;
    box.upperBound = p;
    world_->QueryAABB(&gather, box);
    return gather.count();
}

// Returns `point` itself when it lies inside one of the shapes or when the collider has none;
// otherwise the nearest of the outline points found per fixture.
Vector2 PhysicsWorld::ClosestPoint(const Collider2D& collider, const Vector2& point) const {
    Vector2 best = point;
    // Negative means no candidate yet, so the first fixture's is taken whatever its distance.
    float bestDistance = -1.0f;
    const b2Vec2 p = ToB2(point);
    for (const b2Fixture* f : collider.fixtures_) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        if (f->TestPoint(p)) return point;
        Vector2 candidate;
        if (f->GetType() == b2Shape::e_circle) {
            auto* circle = static_cast<const b2CircleShape*>(f->GetShape());
            Vector2 c = FromB2(b2Mul(xf, circle->m_p));
            // The direction cannot have zero length, as the centre would have passed TestPoint
            // above. For centre (0, 0) and radius 2, the point (5, 0) gives (2, 0).
            candidate = c + glm::normalize(point - c) * circle->m_radius;
        } else {
            b2CircleShape dot;
            // A circle without radius stands for the point, as b2Distance measures between two
            // shapes.
            dot.m_radius = 0.0f;
            b2DistanceInput in;
            in.proxyA.Set(f->GetShape(), 0);
            in.proxyB.Set(&dot, 0);
            in.transformA = xf;
            in.transformB.Set(p, 0.0f);
            in.useRadii = false;  // the polygon's thin skin is not part of its outline
            b2SimplexCache cache;
            // Zero tells b2Distance to start afresh; otherwise it would read the uninitialized
            // cache.
            cache.count = 0;
            b2DistanceOutput out;
            b2Distance(&out, &cache, &in);
            candidate = FromB2(out.pointA);
        }
        float d = glm::distance(candidate, point);
        if (bestDistance < 0.0f || d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    }
    return best;
}

namespace {

class NearestHit : public b2RayCastCallback {
public:
    explicit NearestHit(const ColliderFilter& filter) : filter_(filter) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = ColliderOf(f);
        // To Box2D, -1 means ignore this fixture and go on with the ray at its present length.
        if (!c || !filter_.Accepts(*c)) return -1.0f;
        // Overwriting is enough to end with the nearest hit: fixtures come in no set order, but
        // each accepted one shortens the ray, so a later one lies no farther.
        hit.collider = c;
        hit.point = FromB2(point);
        hit.normal = FromB2(normal);
        hit.fraction = fraction;
        return fraction;  // clip: only nearer shapes are reported from here on
    }
    RaycastHit2D hit;

private:
    const ColliderFilter& filter_;
};

}  // namespace

// Leaves `hit` untouched when it returns false. Box2D reports no hit for a shape that contains
// `from`. The fraction runs along the segment: from (0, 0) to (10, 0), a hit at x = 4 gives 0.4.
bool PhysicsWorld::Linecast(const Vector2& from, const Vector2& to, RaycastHit2D& hit,
                            const ColliderFilter& filter) const {
    if (from == to) return false;  // Box2D needs a segment of some length
    NearestHit nearest(filter);
    world_->RayCast(&nearest, ToB2(from), ToB2(to));
    if (!nearest.hit.collider) return false;
    hit = nearest.hit;
    return true;
}
