/*
 * Checks which contact callbacks arrive, when, and with what data. Most scenes put a circle of
 * radius 0.5 at the origin against a unit box 0.9 away, so the two overlap by 0.1 from the start
 * and the first simulated frame reports the contact. ContactProbe components append the callbacks
 * to the shared log, and the tests count or match its entries. Two further components change the
 * scene from inside a callback, to show that contacts still waiting in the same step are checked
 * again before delivery.
 */
#include <gmock/gmock.h>

#include "PhysicsFixture.h"
#include "platform/time/Time.h"

namespace physics_test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

TEST_F(PhysicsTest, ContactsAreDispatchedAfterTheStepAndBeforeUpdate) {
    GameObject& dragon = Dragon({0, 0});
    GameObject& tower = Box("Tower1", "Tower", {0.9f, 0});
    Frame();
    // Both sides hear of it in the physics phase, before any Update of the frame.
    ASSERT_EQ(events.size(), 4u);
    // The log is split by phase: contacts must fill the first two places and updates the last two,
    // while the order within a phase is left open.
    EXPECT_THAT(std::vector<std::string>(events.begin(), events.begin() + 2),
                UnorderedElementsAre("Dragon:Collision:Tower1:Tower", "Tower1:Collision:Dragon:Player"));
    EXPECT_THAT(std::vector<std::string>(events.begin() + 2, events.end()),
                UnorderedElementsAre("Dragon:Update", "Tower1:Update"));
    // The flag is or-ed in at every contact callback, so a single call made during the step would
    // leave it set.
    EXPECT_FALSE(dragon.GetComponent<ContactProbe>()->steppingSeen);
    EXPECT_FALSE(tower.GetComponent<ContactProbe>()->steppingSeen);
}

TEST_F(PhysicsTest, CollisionIsSeenFromTheReceiver) {
    GameObject& dragon = Dragon({0, 0});
    GameObject& tower = Box("Tower1", "Tower", {0.9f, 0});
    Frame();
    // The probe keeps a copy of the collision, so it can still be read after the frame.
    const Collision2D& seenByDragon = dragon.GetComponent<ContactProbe>()->lastCollision;
    EXPECT_EQ(seenByDragon.gameObject, &tower);
    EXPECT_EQ(seenByDragon.collider, tower.GetComponent<Collider2D>());
    // Seen from the receiver, collider belongs to the other object and otherCollider is the
    // receiver's own.
    EXPECT_EQ(seenByDragon.otherCollider, dragon.GetComponent<Collider2D>());
    EXPECT_NEAR(seenByDragon.normal.x, 1.0f, 1e-4f) << "points from the dragon towards the tower";
    ASSERT_GE(seenByDragon.contactCount, 1);
    // The tower's left face is at x = 0.4, the dragon's edge at 0.5: the point lies between.
    EXPECT_NEAR(seenByDragon.GetContact(0).x, 0.45f, 0.06f);
    EXPECT_NEAR(seenByDragon.GetContact(0).y, 0.0f, 0.06f);
    const Collision2D& seenByTower = tower.GetComponent<ContactProbe>()->lastCollision;
    EXPECT_EQ(seenByTower.gameObject, &dragon);
    EXPECT_NEAR(seenByTower.normal.x, -1.0f, 1e-4f);
}

TEST_F(PhysicsTest, TagIsReadWhenTheContactIsDispatched) {
    Dragon({0, 0});
    GameObject& pickup = Box("Slot", "Royal", {0.9f, 0});
    pickup.tag = "Chest";  // the tile re-rolled its content after the collider was made
    Frame();
    EXPECT_THAT(events, ::testing::Contains("Dragon:Collision:Slot:Chest"));
}

// One trigger in the pair is enough to turn the contact into a trigger for both sides, whichever
// of them carries the flag. No collision is reported in addition, since the expected list must
// match completely.
TEST_F(PhysicsTest, TriggerAreasReportTriggersAndSolidShapesReportCollisions) {
    struct Case {
        bool towerIsTrigger;
        bool dragonIsTrigger;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {false, false, {"Dragon:Collision:Portal:Portal", "Portal:Collision:Dragon:Player"}},
        {true, false, {"Dragon:Trigger:Portal", "Portal:Trigger:Dragon"}},
        {false, true, {"Dragon:Trigger:Portal", "Portal:Trigger:Dragon"}},
    };
    for (const Case& c : cases) {
        // A new runtime and an empty log for each row, so objects and events of the previous row
        // cannot be counted here.
        Restart();
        GameObject& dragon = Dragon({0, 0});
        GameObject& portal = Box("Portal", "Portal", {0.9f, 0});
        portal.GetComponent<Collider2D>()->SetTrigger(c.towerIsTrigger);
        dragon.GetComponent<Collider2D>()->SetTrigger(c.dragonIsTrigger);
        Frame();
        // Update entries come every frame and would break the exact match below.
        std::erase_if(events, [](const std::string& e) { return e.ends_with(":Update"); });
        EXPECT_THAT(events, ::testing::UnorderedElementsAreArray(c.expected))
            << "trigger on tower " << c.towerIsTrigger << ", on dragon " << c.dragonIsTrigger;
    }
}

TEST_F(PhysicsTest, OnlyLiveCollidersTakePartInContacts) {
    enum class Change { None, ColliderDisabled, ObjectInactive, ReEnabled, ParentInactive };
    struct Case {
        Change change;
        bool expectContact;
    };
    const Case cases[] = {{Change::None, true},
                          {Change::ColliderDisabled, false},
                          {Change::ObjectInactive, false},
                          {Change::ParentInactive, false},
                          {Change::ReEnabled, true}};
    for (const Case& c : cases) {
        Restart();
        Dragon({0, 0});
        GameObject& holder = GameObject::Create("Tile");
        GameObject& tower = Box("Tower1", "Tower", {0.9f, 0});
        // Every row gets the same parent, so the rows differ in nothing but the change under test.
        tower.transform.SetParent(&holder.transform);
        auto* collider = tower.GetComponent<Collider2D>();
        switch (c.change) {
            case Change::None:
                break;
            case Change::ColliderDisabled:
                collider->SetEnabled(false);
                break;
            case Change::ObjectInactive:
                tower.SetActive(false);
                break;
            case Change::ParentInactive:
                holder.SetActive(false);
                break;
            case Change::ReEnabled:
                collider->SetEnabled(false);
                // Runs a frame while the collider is off, so that enabling it has to bring the
                // shape back into a world that has already stepped without it. The log is not
                // cleared, so a contact in this frame as well as the next would give a count of 2
                // and fail the row.
                Frame();
                collider->SetEnabled(true);
                break;
        }
        Frame();
        bool contact = std::count(events.begin(), events.end(), "Dragon:Collision:Tower1:Tower") == 1;
        EXPECT_EQ(contact, c.expectContact) << "case " << int(c.change);
    }
}

// The dragon must be dynamic for the pair to report; a kinematic body on the tower neither adds
// nor prevents a contact. The dragon ignores contact forces in every row, which shows that being
// reported does not depend on being pushed.
TEST_F(PhysicsTest, ContactsNeedADynamicBody) {
    struct Case {
        RigidbodyType2D dragonType;
        bool towerHasKinematicBody;
        bool expectContact;
    };
    const Case cases[] = {{RigidbodyType2D::Dynamic, false, true},
                          {RigidbodyType2D::Dynamic, true, true},
                          {RigidbodyType2D::Kinematic, false, false},
                          {RigidbodyType2D::Kinematic, true, false},
                          {RigidbodyType2D::Static, false, false}};
    for (const Case& c : cases) {
        Restart();
        GameObject& dragon = Dragon({0, 0});
        // The type is changed after the body was made, so the switch itself has to take effect
        // before the next step.
        dragon.GetComponent<Rigidbody2D>()->SetBodyType(c.dragonType);
        GameObject& tower = Box("Tower1", "Tower", {0.9f, 0});
        if (c.towerHasKinematicBody) tower.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
        Frame();
        bool contact = std::count(events.begin(), events.end(), "Dragon:Collision:Tower1:Tower") == 1;
        EXPECT_EQ(contact, c.expectContact) << "dragon type " << int(c.dragonType);
    }
}

// Switches the dragon's collider off at its first solid contact, as death does.
class DiesOnContact : public Component {
public:
    void OnCollisionEnter2D(const Collision2D&) override {
        ++contacts;
        // Runs during dispatch, while the other contact from the same step is still waiting its
        // turn.
        GetComponent<Collider2D>()->SetEnabled(false);
    }
    int contacts = 0;
};

TEST_F(PhysicsTest, AHandlerThatSwitchesTheColliderOffSilencesTheContactsAfterIt) {
    GameObject& dragon = Dragon({0, 0});
    auto& dies = dragon.AddComponent<DiesOnContact>();
    // The near faces lie at y = 0.4 and y = -0.4, so both boxes reach 0.1 into the circle in the
    // first frame.
    Box("Top", "Tower", {0, 0.9f});
    Box("Bottom", "Tower", {0, -0.9f});
    Frame();
    EXPECT_EQ(dies.contacts, 1) << "both towers began touching in one step; the second is dropped";
    // The probe on the same object must agree: it logs the first contact and hears nothing of the
    // second.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto& e) { return e.starts_with("Dragon:Collision:"); }),
              1);
}

// Destroys the other pickup when touched: its own pending contact must then be skipped.
class EatsNeighbour : public Component {
public:
    // Both instances count into the same variable, so the total does not depend on which one is
    // called first.
    explicit EatsNeighbour(int& eaten) : eaten_(eaten) {}
    void OnCollisionEnter2D(const Collision2D&) override {
        ++eaten_;
        // An empty reference is passed over, so the component also works without a neighbour.
        if (neighbour) Object::Destroy(neighbour.Get());
    }
    Ref<GameObject> neighbour;

private:
    int& eaten_;
};

// Box A spans x from 0.4 to 1.4 and B from -1.4 to -0.4, so both touch the dragon but not each
// other. Whichever hears of its contact first destroys the other; if the second contact were still
// delivered, the count would be 2.
TEST_F(PhysicsTest, PairsWhoseObjectDiedMeanwhileAreSkipped) {
    Dragon({0, 0});
    GameObject& a = Box("A", "Royal", {0.9f, 0});
    GameObject& b = Box("B", "Royal", {-0.9f, 0});
    int eaten = 0;
    a.AddComponent<EatsNeighbour>(eaten).neighbour = &b;
    b.AddComponent<EatsNeighbour>(eaten).neighbour = &a;
    Frame();
    EXPECT_EQ(eaten, 1);
}

TEST_F(PhysicsTest, AContactBeginsOnceWhileTheShapesKeepTouching) {
    GameObject& dragon = Dragon({0, 0});
    Box("Tower1", "Tower", {0.9f, 0});
    auto count = [] { return std::count(events.begin(), events.end(), "Dragon:Collision:Tower1:Tower"); };
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(count(), 1);
    dragon.transform.localPosition = Vector3(-3, 0, 0);  // the controller moves it away...
    // This frame lets the world see the shapes apart. Without it the dragon would be back before
    // the next step and the contact would never have ended.
    Frame();
    dragon.transform.localPosition = Vector3(0, 0, 0);  // ...and back
    Frame();
    EXPECT_EQ(count(), 2);
}

// A frame at time scale 0 must not report the overlap, and must not use it up either: once time
// runs again, the next frame reports it.
TEST_F(PhysicsTest, NoStepWhileGameTimeIsStopped) {
    Dragon({0, 0});
    Box("Tower1", "Tower", {0.9f, 0});
    Time::SetTimeScale(0.0f);
    Frame();
    EXPECT_THAT(events, ::testing::Not(::testing::Contains("Dragon:Collision:Tower1:Tower")));
    Time::SetTimeScale(1.0f);
    Frame();
    EXPECT_THAT(events, ::testing::Contains("Dragon:Collision:Tower1:Tower"));
}

}  // namespace
}  // namespace physics_test
