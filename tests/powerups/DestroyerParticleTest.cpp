/*
 * Destroys targets on the tiles of a live run by bite, by blade and by a reported star collision,
 * and checks what the run and the save are paid. Each row takes a tile ahead of the dragon, clears
 * it down to what the row needs and passes the target to Hit. Hit turns the target's collider into
 * an aim point, then either pins the dragon by it or calls the collision callback itself. One run
 * serves all rows, so the counters are compared as differences.
 */
#include <array>

#include "collection/KV_EggDisplay.h"
#include "flow/KV_GameMode.h"
#include "world/KV_ChestDisplay.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "powerups/KV_DemonBladeManager.h"
#include "powerups/KV_DestroyerParticle.h"
#include "powerups/KV_PowerUpDisplay.h"
#include "powerups/PowerUpRunFixture.h"
#include "world/KV_RoyalDisplay.h"
#include "world/KV_Tile.h"
#include "world/KV_TileManager.h"

namespace powerup_test {
namespace {

enum class Target { Royal, Tower, PowerUp };
enum class How { Bite, Blade, StarReport };

// The defaults mean that nothing is paid, so a row names only the rewards it expects.
struct Paid {
    int royals = 0;  // also the crowns, in the run and in the save
    int towers = 0;
    bool slotGone = false;
};

struct Row {
    const char* name;
    Target target;
    How how;
    Paid paid;
};

class DestroyerParticleTest : public PowerUpRun {
public:
    // Returns the first match in list order, which is the nearest only if the list is sorted by x.
    // Empty refs and tiles without an active bottom tower are skipped, and the result is null when
    // no tile lies more than `beyond` ahead of the dragon.
    KV_Tile* NextTile(float beyond) {
        for (const Ref<KV_Tile>& tile : FindObjectOfType<KV_TileManager>()->tiles)
            if (tile && tile->bottomTowerColliderObject && tile->bottomTowerColliderObject->activeInHierarchy() &&
                tile->transform().position().x > dragon->transform().position().x + beyond)
                return tile.Get();
        return nullptr;
    }
    GameObject& Aim(KV_Tile& tile, Target target) {
        switch (target) {
            case Target::Royal:
                return tile.royalDisplay->gameObject();
            case Target::Tower:
                return *tile.bottomTowerColliderObject;
            case Target::PowerUp:
                return tile.powerUpDisplay->gameObject();
        }
        // The cases above cover every enumerator; this return is reached only by a value outside
        // the enum.
        return tile.gameObject();
    }
    /// Where a projectile aims at `target`: the middle of its outline (which may sit off its
    /// position), or just under the top for a tall tower.
    static Vector3 Middle(GameObject& target) {
        const Vector3 p = target.transform.position();
        const Collider2D* c = target.GetComponent<Collider2D>();
        // Without a collider there is no outline to measure, so the object's own position has to
        // do.
        if (!c) return p;
        const PhysicsWorld& physics = PhysicsWorld::Get();
        // Probes from 100 units above and below find the upper and lower edge of the outline.
        // Edges at y 3 and y 1 give an aim of 2, or 2.6 for a tower, 0.4 under its top.
        const Vector2 top = physics.ClosestPoint(*c, {p.x, p.y + 100.0f});
        const Vector2 bottom = physics.ClosestPoint(*c, {p.x, p.y - 100.0f});
        if (target.CompareTag("Tower")) return {p.x, top.y - 0.4f, 0.0f};
        return {p.x, (top.y + bottom.y) * 0.5f, 0.0f};
    }
    void Hit(GameObject& target, How how) {
        const Vector3 at = Middle(target);
        switch (how) {
            case How::Bite:
                pinned = at;
                Hold(3);
                break;
            case How::Blade: {
                // The dragon waits 1.8 units to the left of the aim point, so the blade has to
                // cross the gap. It is held there before the throw, because the blade starts from
                // wherever the thrower is.
                pinned = at - Vector3(1.8f, 0.0f, 0.0f);
                Hold(2);  // the thrower follows the dragon there
                // Set before playing, so that the particles of this throw already start with the
                // short life.
                KV_DemonBladeManager::instance->cosmicStarsParticles->startLifetime = 0.35f;  // nothing beyond
                KV_DemonBladeManager::instance->PlayDemonBladeParticles();
                Hold(30);
                break;
            }
            case How::StarReport: {
                // The callback is called directly, so no star has to fly and the outcome does not
                // depend on where the particles go.
                auto* stars = manager->cosmicStarsManager->gameObject().GetComponent<KV_DestroyerParticle>();
                const std::array<ParticleCollisionEvent, 2> events{
                    ParticleCollisionEvent{target.GetComponent<Collider2D>(), {at.x, at.y}, {1, 0}},
                    ParticleCollisionEvent{target.GetComponent<Collider2D>(), {at.x, at.y}, {0, 1}}};
                stars->OnParticleCollision(target, events);  // two stars in one step pay once
                Hold(1);
                break;
            }
        }
    }
};

TEST_F(DestroyerParticleTest, ProjectilesPayWhatTheDragonWould) {
    // The tower row expects a royal as well, because the royal stays enabled on every tile whose
    // target is not the power-up slot.
    const Row rows[] = {
        {"royal bitten", Target::Royal, How::Bite, {.royals = 1}},
        {"royal cut by the blade", Target::Royal, How::Blade, {.royals = 1}},
        {"royal hit by stars", Target::Royal, How::StarReport, {.royals = 1}},
        {"tower cut by the blade, with its royal", Target::Tower, How::Blade, {.royals = 1, .towers = 1}},
        {"power-up slot cut by the blade", Target::PowerUp, How::Blade, {.slotGone = true}},
    };
    StartRun();
    // An active power-up serves as a marker: if a destroyed slot granted something, this one would
    // be replaced and the check at the end of the row would notice.
    manager->SetPowerUp(KV_PowerUp::LuckyCharm, 60.0f);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KV_Tile* tile = NextTile(2.5f);  // past the one the last row used
        ASSERT_NE(tile, nullptr);
        // Only the target stands on the tile, so nothing else pays.
        if (tile->chestDisplay) tile->chestDisplay->DisableChest();
        if (tile->eggDisplay) tile->eggDisplay->DisableEgg();
        if (tile->portal) tile->portal->SetActive(false);
        tile->powerUpDisplay->DisablePowerUp();
        if (row.target == Target::PowerUp) {
            tile->royalDisplay->DisableRoyal();
            tile->powerUpDisplay->EnablePowerUp();
        } else {
            tile->royalDisplay->EnableRoyal();
        }
        // The mode is held by reference and shows the live counters after the hit, while the
        // numbers copied from it here keep the state before it.
        const KV_GameMode& mode = w.Mode();
        const int royals = mode.currentRoyals, crowns = mode.currentCrowns, saved = w.Save().crowns;
        const int towers = mode.currentDestroyedTowers;
        Hit(Aim(*tile, row.target), row.how);
        EXPECT_FALSE(dragon->isDead);
        EXPECT_EQ(mode.currentRoyals - royals, row.paid.royals);
        EXPECT_EQ(mode.currentCrowns - crowns, row.paid.royals);
        EXPECT_EQ(w.Save().crowns - saved, row.paid.royals);
        EXPECT_EQ(mode.currentDestroyedTowers - towers, row.paid.towers);
        if (row.paid.royals) {
            EXPECT_FALSE(tile->royalDisplay->gameObject().activeSelf());
        }
        // The slot must be off in all the rows: for other targets the setup above disabled it, and
        // for the slot itself the hit has to.
        EXPECT_EQ(!tile->powerUpDisplay->gameObject().activeSelf(), row.paid.slotGone || row.target != Target::PowerUp);
        EXPECT_EQ(manager->GetCurrentPowerUp(), KV_PowerUp::LuckyCharm) << "a destroyed slot grants nothing";
        // The heart is kept apart from the current power-up, so it needs a check of its own.
        EXPECT_FALSE(manager->hasDragonHeart);
    }
}

TEST_F(DestroyerParticleTest, AStarReportWithoutEventsOnlySounds) {
    StartRun();
    manager->SetPowerUp(KV_PowerUp::CosmicStars, 0.0f);
    KV_Tile* tile = NextTile(1.0f);
    ASSERT_NE(tile, nullptr);
    tile->royalDisplay->EnableRoyal();
    const int royals = w.Mode().currentRoyals;
    // The same callback and kind of target as in the star row, but with an empty event list: the
    // royal is neither paid nor switched off.
    manager->cosmicStarsManager->gameObject().GetComponent<KV_DestroyerParticle>()->OnParticleCollision(
        tile->royalDisplay->gameObject(), {});
    EXPECT_EQ(w.Mode().currentRoyals, royals);
    EXPECT_TRUE(tile->royalDisplay->gameObject().activeSelf());
}

}  // namespace
}  // namespace powerup_test
