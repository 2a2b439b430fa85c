/*
 * Puts the dragon on one part of a hand-made tile, runs a frame and reads the outcome from the
 * game mode, the save, the tile's objects and the death lines in the log. Fly comes first, since
 * it creates the runtime, the dragon and the tile that the rest relies on. Power-ups, skills and
 * other conditions are set after it, and Touch then makes the contact. The fixture's members carry
 * this state between the steps.
 */
#include <functional>

#include "DragonFixture.h"
#include "dragon/SkillId.h"
#include "platform/time/Time.h"
#include "presentation/KV_TweenIds.h"

namespace dragon_test {
namespace {

enum class Target { Royal, Chest, Tower, Portal };

// The defaults describe a touch that changes nothing, so a row names only what differs; the
// ghost's row is simply empty.
struct Expect {
    bool dead = false;
    bool towerBroken = false;
    int royals = 0;  // also the crowns paid, in the run and in the save
    bool chestBroken = false;
    int score = 0;
    int difficulty = 0;
};

// One case of the table. arrange may be null, and it runs after Fly because the power-up manager
// and the dragon do not exist before that.
struct Row {
    const char* name;
    std::function<void(DragonTest&)> arrange;
    Target target;
    Expect expect;
};

class ContactTest : public DragonTest {
protected:
    TestTile tile;

    // Starts a run with a fresh tile two units ahead. With the gap bottom at -1 the tower's box
    // spans -5 to -1, the royal's -0.9 to -0.5, and the portal's centre is at 2, so the parts do
    // not overlap. The closing Deaths call empties the log, so that later counts cover the touch
    // alone.
    void Fly() {
        Build(ControllerType::Tap);
        StartRun();
        Frame(5);
        tile = MakeTile(Position().x + 2.0f, -1.0f);
        Frame();
        Deaths();
    }
    // Returns world positions, since the parts hang from a tower part or the tile root and their
    // local positions are only offsets.
    Vector3 Where(Target target) const {
        switch (target) {
            case Target::Royal:
                return tile.royal->transform().position();
            case Target::Chest:
                return tile.chest->chestCollider->transform().position();
            case Target::Tower:
                return tile.towerCollider->transform.position();
            case Target::Portal:
                return tile.portal->transform.position();
        }
        return {};
    }
    // Moves the dragon to the target's centre and lets one frame find the contact. At the record's
    // horizontal speed of 3 a frame covers 0.05 units, well inside even the royal's half width of
    // 0.2.
    void Touch(Target target) {
        PlaceDragon(Where(target));
        Frame();
    }
};

TEST_F(ContactTest, WhatEachTouchDoes) {
    // A pointer to member lets a row name a power-up without capturing the test; it is resolved on
    // the fixture handed to arrange.
    const auto powerUp = [](KV_PowerUp DragonTest::*p) {
        return [p](DragonTest& t) { t.powerUps->SetPowerUp(t.*p, 0.0f); };
    };
    // Equal minimum and maximum pin the skill's value, so that 100 is expected to hold and -1 to
    // fail without depending on a roll. The record points at the fixture's skill, so changing it
    // after Build still reaches the dragon.
    const auto lastChance = [](float chance) {
        return [chance](DragonTest& t) {
            t.skill.id = SkillId::Unbreakable;
            t.skill.activateCondition = ActivateCondition::WhenDying;
            t.skill.minValuePrimary = t.skill.maxValuePrimary = chance;
        };
    };
    // Wherever the tower breaks, the royal is paid and the chest breaks too, although the chest
    // stands three units to the side and the dragon touched only the tower.
    const Row rows[] = {
        {"royal bite", nullptr, Target::Royal, {.royals = 1}},
        {"chest", nullptr, Target::Chest, {.chestBroken = true}},
        {"tower", nullptr, Target::Tower, {.dead = true}},
        {"tower, giant mushroom",
         powerUp(&DragonTest::mushroom),
         Target::Tower,
         {.towerBroken = true, .royals = 1, .chestBroken = true}},
        {"tower, thunder cloud",
         powerUp(&DragonTest::thunder),
         Target::Tower,
         {.towerBroken = true, .royals = 1, .chestBroken = true}},
        {"tower, ghost", powerUp(&DragonTest::ghost), Target::Tower, {}},
        {"tower, dragon heart",
         powerUp(&DragonTest::heart),
         Target::Tower,
         {.towerBroken = true, .royals = 1, .chestBroken = true}},
        {"tower, last chance that holds",
         lastChance(100.0f),
         Target::Tower,
         {.towerBroken = true, .royals = 1, .chestBroken = true}},
        {"tower, last chance that fails", lastChance(-1.0f), Target::Tower, {.dead = true}},
        {"tower, unstoppable skill",
         [](DragonTest& t) {
             t.skill.id = SkillId::BatteringDash;
             t.dragon->isUnstoppable = true;
         },
         Target::Tower,
         {.towerBroken = true, .royals = 1, .chestBroken = true}},
        {"portal", nullptr, Target::Portal, {.score = 1, .difficulty = 1}},
    };
    for (const Row& row : rows) {
        // Clears what an earlier row set. Assigning in place keeps the address that record.skill
        // holds.
        skill = KV_Skill{};
        Fly();
        if (row.arrange) row.arrange(*this);
        // The scratch folder outlives each Build, so saved crowns may carry over from earlier
        // rows; only the difference made by this touch is compared.
        const int crowns = persistence->saveData.crowns;
        Touch(row.target);
        const Expect& e = row.expect;
        EXPECT_EQ(dragon->isDead, e.dead) << row.name;
        // Counting log lines also catches a death that is handled twice, which isDead alone would
        // not show.
        EXPECT_EQ(Deaths(), e.dead ? 1 : 0) << row.name;
        EXPECT_EQ(!tile.towerSprite->activeSelf(), e.towerBroken) << row.name;
        EXPECT_EQ(!tile.towerCollider->activeSelf(), e.towerBroken) << row.name;
        EXPECT_EQ(mode->currentDestroyedTowers, e.towerBroken ? 1 : 0) << row.name;
        EXPECT_EQ(mode->currentRoyals, e.royals) << row.name;
        EXPECT_EQ(mode->currentCrowns, e.royals) << row.name;
        EXPECT_EQ(persistence->saveData.crowns - crowns, e.royals) << row.name;
        EXPECT_EQ(tile.royal->gameObject().activeSelf(), e.royals == 0) << row.name;
        EXPECT_EQ(!tile.chest->chestCollider->gameObject().activeSelf(), e.chestBroken) << row.name;
        EXPECT_EQ(mode->currentScore, e.score) << row.name;
        EXPECT_EQ(mode->difficulty, e.difficulty) << row.name;
    }
}

TEST_F(ContactTest, TheGhostPassesThroughWithoutAShake) {
    Fly();
    powerUps->SetPowerUp(ghost, 0.0f);
    // Clears tweens that are already running, so a shake found afterwards can only come from the
    // touch.
    TweenManager::Get().KillAll();
    Touch(Target::Tower);
    EXPECT_FALSE(tile.towerCollider->GetComponent<Collider2D>()->enabled()) << "the tower can no longer be touched";
    EXPECT_TRUE(tile.towerSprite->activeSelf()) << "but stays visible";
    EXPECT_FALSE(TweenManager::Get().IsTweening(TweenId::CameraShakePosition));

    // With the power-up gone, only the collider switched off by the first pass still protects the
    // dragon.
    powerUps->DisableCurrentPowerUp();
    Touch(Target::Tower);
    EXPECT_FALSE(dragon->isDead) << "the switched-off tower stays harmless";
}

TEST_F(ContactTest, AHeartSavesOnceThenTheNextTowerKills) {
    Fly();
    powerUps->SetPowerUp(heart, 0.0f);
    Touch(Target::Tower);
    EXPECT_FALSE(dragon->isDead);
    EXPECT_FALSE(powerUps->hasDragonHeart) << "the heart is used up";
    const TestTile far = MakeTile(Position().x + 30.0f, -1.0f);  // beyond the nova's reach
    Frame();
    EXPECT_TRUE(far.towerSprite->activeSelf());
    PlaceDragon(far.towerCollider->transform.position());
    Frame();
    EXPECT_TRUE(dragon->isDead);
}

TEST_F(ContactTest, AnythingTouchedAfterDeathIsIgnored) {
    Fly();
    Touch(Target::Tower);
    ASSERT_TRUE(dragon->isDead);
    // Reading the count also empties the log, so the zero at the end means no second death.
    EXPECT_EQ(Deaths(), 1);
    EXPECT_FALSE(dragon->dragonCollider2D->enabled()) << "death switches the body off";
    dragon->dragonCollider2D->SetEnabled(true);  // even if a contact still came in
    Touch(Target::Royal);
    EXPECT_EQ(mode->currentRoyals, 0);
    EXPECT_EQ(Deaths(), 0);
}

TEST_F(ContactTest, ASkillRiftScoresWithoutSpeedingUp) {
    Fly();
    // Build makes no tile manager, so the test adds one and leaves its list empty for the first
    // call.
    auto* tiles = &scene->CreateGameObject("TileManager").AddComponent<KV_TileManager>();
    dragon->EnterDimensionalRiftWithoutPenalty();
    EXPECT_EQ(mode->currentScore, 0) << "no tiles on screen: nothing happens";
    EXPECT_FALSE(dragon->enteringRift);

    tiles->tiles.push_back(tile.tile);
    dragon->EnterDimensionalRiftWithoutPenalty();
    EXPECT_EQ(mode->currentScore, 1);
    // The portal row of the table raises both score and difficulty; this way in raises only the
    // score.
    EXPECT_EQ(mode->difficulty, 0);
    EXPECT_TRUE(dragon->enteringRift);
    Seconds(2.1f);
    EXPECT_FALSE(dragon->enteringRift);
}

TEST_F(ContactTest, DeathLeadsToThePostGameTwoSecondsLaterWithoutARevive) {
    Fly();
    // Without this the revive offer could come before the post-game screen.
    mode->adReviveAvailable = false;
    mode->currentScore = 3;  // a run with a score ends on the post-game screen
    Touch(Target::Tower);
    dragon->FlyAnimation();  // a wing flap after the death leaves the pending end of the run alone
    // The touch took one frame, so this stops at about 1.92 seconds after the death, just short of
    // the two; the next step goes on to about 2.52.
    Seconds(1.9f);
    EXPECT_EQ(game->gameState, GameState::Gameplay);
    Seconds(0.6f);  // the post-game state follows the screen's wipe
    EXPECT_EQ(game->gameState, GameState::Postgame);
}

TEST_F(ContactTest, DeathInSlowMotionRestoresRealTime) {
    Fly();
    mode->currentTimeScale = 0.5f;
    Time::SetTimeScale(0.5f);
    Touch(Target::Tower);
    // The engine and the game mode each hold a time scale, so both have to return to 1.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(mode->currentTimeScale, 1.0f);
}

}  // namespace
}  // namespace dragon_test
