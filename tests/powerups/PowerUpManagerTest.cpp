/*
 * Runs power-ups inside a whole started game and checks what they change, how they end and that
 * the dragon, camera, time and music come back as they were. The table test compares three
 * snapshots: one before, one while the power-up runs and one after it has ended. The fixture's
 * Hold puts a living dragon back at `pinned` before every frame, so a test causes a collision by
 * moving `pinned` onto a tower or a slot. Expected strengths are computed from the loaded records,
 * so they follow a change of power in the content.
 */
#include <functional>

#include "content/KV_Database.h"
#include "flow/KV_GameMode.h"
#include "powerups/KV_PowerUpDisplay.h"
#include "world/KV_Tile.h"
#include "world/KV_TileManager.h"
#include "world/KV_World.h"
#include "platform/ui/Image.h"
#include "presentation/KV_RequestedNames.h"
#include "powerups/PowerUpRunFixture.h"

namespace powerup_test {
namespace {

// The lookup is dereferenced unchecked, so `id` must exist in the loaded content. The result
// refers to the record FindPowerUp points at, which lets the table test compare its address with
// currentPowerUp.
const KV_PowerUp& Record(int id) { return *KV_Database::Get().FindPowerUp(id); }
// The factor that a power-up's strength gives: `a` at power 0 and `b` from power 10 up, so (1, 2)
// at power 5 gives 1.5.
float L(int id, float a, float b) { return Record(id).ScaleByPower(a, b); }

// The check also receives the fixture, because Look has a single flag for all the auras and a row
// must ask for its own particle system.
struct ManagerRow {
    int id;
    std::function<void(const Look& during, const Look& before, PowerUpRun& t)> check;
};

TEST_F(PowerUpRun, EachPowerUpShowsItsEffectAndGivesEverythingBack) {
    StartRun();
    const Look before = Now();
    ASSERT_FALSE(before.music.empty()) << "the world's music plays";
    const ManagerRow rows[] = {
        {KV_PowerUp::GiantMushroom,
         [](const Look& d, const Look& b, PowerUpRun&) {
             // The size is absolute, not a multiple of the old one. At power 10 it is 0.6 x 2 =
             // 1.2, six times the usual 0.2, and the trail grows by the same 3 x 2 = 6.
             EXPECT_FLOAT_EQ(d.scale, 0.6f * L(2, 1, 2));
             EXPECT_NEAR(d.trailWidth, b.trailWidth * 3.0f * L(2, 1, 2), 1e-4f);
             EXPECT_NEAR(d.trailTime, b.trailTime * 3.0f * L(2, 1, 2), 1e-4f);
             EXPECT_NEAR(d.horizontal, b.horizontal * 1.25f * L(2, 1, 2), 1e-4f);
             EXPECT_NEAR(d.vertical, b.vertical * 1.25f * L(2, 1, 2), 1e-4f);
         }},
        {KV_PowerUp::FairyDust,
         [](const Look& d, const Look& b, PowerUpRun& t) {
             // At power 10 the factor is 0.5, which gives a size of 0.05 and a trail a quarter as
             // wide as before.
             EXPECT_NEAR(d.scale, 0.1f * L(3, 1, 0.5f), 1e-4f);
             EXPECT_NEAR(d.trailWidth, b.trailWidth * 0.5f * L(3, 1, 0.5f), 1e-4f);
             EXPECT_TRUE(Emitting(t.manager->fairyDust));
         }},
        {KV_PowerUp::DragonSenses,
         [](const Look& d, const Look&, PowerUpRun&) {
             EXPECT_FLOAT_EQ(d.cameraSize, Record(4).newCameraOrthographicSize);
         }},
        {KV_PowerUp::DragonChilli,
         [](const Look& d, const Look&, PowerUpRun& t) {
             EXPECT_FLOAT_EQ(d.cameraSize, 6.0f);
             EXPECT_TRUE(Emitting(t.manager->fireBreathManager->fireBreathParticles)) << "the dragon breathes fire";
         }},
        {KV_PowerUp::ThunderCloud,
         [](const Look& d, const Look& b, PowerUpRun& t) {
             EXPECT_FLOAT_EQ(d.cameraSize, 6.0f);
             EXPECT_TRUE(Emitting(t.manager->electricAura));
             EXPECT_EQ(d.picture, t.manager->thunderMaterial.get());
             EXPECT_EQ(d.trail, t.manager->thunderMaterial.get());
             EXPECT_NEAR(d.vertical, b.vertical * 1.25f * L(6, 1, 2), 1e-4f);
             // Only a rise is checked, since the speed is still climbing when the look is taken at
             // 2.5 s.
             EXPECT_GT(d.horizontal, b.horizontal) << "the dash speeds up over 5 s";
         }},
        {KV_PowerUp::SandsOfTime,
         [](const Look& d, const Look&, PowerUpRun&) {
             EXPECT_NEAR(d.timeScale, Record(7).newTimeScale, 1e-3f);
             EXPECT_TRUE(d.veilShown);
         }},
        {KV_PowerUp::CosmicStars,
         [](const Look&, const Look&, PowerUpRun& t) {
             EXPECT_TRUE(Emitting(t.manager->cosmicStarsManager->cosmicStarsParticles));
         }},
        {KV_PowerUp::LuckyCharm,
         [](const Look&, const Look&, PowerUpRun& t) { EXPECT_TRUE(Emitting(t.manager->luckyClovers)); }},
        {KV_PowerUp::CurvedSpoon,
         [](const Look&, const Look&, PowerUpRun& t) { EXPECT_TRUE(Emitting(t.manager->psychicWaves)); }},
        {KV_PowerUp::FrozenDragon,
         [](const Look& d, const Look& b, PowerUpRun& t) {
             EXPECT_TRUE(Emitting(t.manager->frozenAura));
             EXPECT_EQ(d.picture, t.manager->frozenMaterial.get());
             EXPECT_NEAR(d.horizontal, b.horizontal * 0.5f * L(11, 1, 2), 1e-4f);
         }},
        {KV_PowerUp::GhostDragon,
         [](const Look& d, const Look& b, PowerUpRun& t) {
             EXPECT_EQ(d.picture, t.manager->ghostMaterial.get());
             // Picture and trail move up by the same 2, so their order relative to each other
             // stays as it was.
             EXPECT_EQ(d.pictureOrder, b.pictureOrder + 2);
             EXPECT_EQ(d.trailOrder, b.trailOrder + 2);
         }},
    };
    // The rows share one run and one `before`, so whatever a power-up fails to give back also
    // shows up in the rows after it.
    for (const ManagerRow& row : rows) {
        SCOPED_TRACE(Record(row.id).name);
        manager->SetPowerUp(row.id, 0.0f);
        HoldSeconds(2.5f);  // the effects and the music have settled
        const Look during = Now();
        EXPECT_EQ(manager->GetCurrentPowerUp(), row.id);
        EXPECT_EQ(w.Mode().currentPowerUp, &Record(row.id));
        EXPECT_TRUE(during.timerShown);
        // The mask shows the share of time left: 5 s out of 10 is a fill of 0.5.
        EXPECT_NEAR(manager->UIGameplay->timerMask->fillAmount(), manager->TimeLeft() / manager->totalDuration, 0.02f);
        EXPECT_EQ(during.music, KV_AudioManager::instance->FindAudioClip(Sound::PowerUpTheme)->clips.front());
        row.check(during, before, *this);

        manager->StopPowerUp();
        // StopPowerUp leaves the ending to the countdown, so frames have to pass before the
        // power-up is gone.
        Hold(2);
        EXPECT_EQ(manager->GetCurrentPowerUp(), -1) << "the countdown ended on the next frame";
        EXPECT_EQ(w.Mode().currentPowerUp, nullptr);
        // The wait must outlast the slowest undo, including the music's fade out and back in. Look
        // compares its floats exactly, so a value that comes back only nearly right fails.
        HoldSeconds(3.0f);
        EXPECT_EQ(Now(), before) << "everything is given back";
    }
    const KV_SaveData& save = w.Save();
    // The flags are read once, after the whole table has run. The frozen and ghost dragons ran too
    // but have no flag in this list.
    for (bool used :
         {save.giantMushroomUsed, save.fairyDustUsed, save.dragonSensesUsed, save.dragonChilliUsed,
          save.thunderCloudUsed, save.sandsOfTimeUsed, save.cosmicStarsUsed, save.luckyCharmUsed, save.curvedSpoonUsed})
        EXPECT_TRUE(used);
    EXPECT_FALSE(save.dragonHeartUsed) << "only what started is marked";
}

TEST_F(PowerUpRun, SwitchingEndsTheOldOneAndARepeatOnlyRestartsTheCountdown) {
    StartRun();
    const Look before = Now();
    manager->SetPowerUp(KV_PowerUp::ThunderCloud, 0.0f);
    HoldSeconds(1.0f);
    // The dash must have raised the speed by now, or finding the old speed after the switch would
    // prove nothing.
    ASSERT_GT(dragon->horizontalSpeed, before.horizontal);

    // No frame runs between this call and the next four checks, so the undo and the new start must
    // both happen inside SetPowerUp.
    manager->SetPowerUp(KV_PowerUp::GhostDragon, 0.0f);
    // The thunder cloud's whole undo ran before the ghost's start.
    EXPECT_FLOAT_EQ(dragon->transform().localScale.x, 0.2f);
    EXPECT_FLOAT_EQ(dragon->horizontalSpeed, before.horizontal);
    EXPECT_FALSE(Emitting(manager->electricAura));
    EXPECT_EQ(dragon->spriteRenderer->material, manager->ghostMaterial);
    HoldSeconds(1.0f);
    EXPECT_EQ(Music(), KV_AudioManager::instance->FindAudioClip(Sound::PowerUpTheme)->clips.front())
        << "the power-up music plays on across a switch";

    manager->SetPowerUp(KV_PowerUp::GhostDragon, 4.0f);
    EXPECT_FLOAT_EQ(manager->TimeLeft(), 4.0f) << "a repeat restarts the countdown with its duration";
    // Starting the ghost adds 2 to the order, so a second start on top of the first would show as
    // + 4.
    EXPECT_EQ(dragon->spriteRenderer->sortingOrder(), before.pictureOrder + 2) << "and does not start it again";

    // The extra 0.2 s carries the run past the end of the 4 s countdown.
    HoldSeconds(4.2f);
    EXPECT_EQ(manager->GetCurrentPowerUp(), -1) << "the countdown ended by itself";
    HoldSeconds(3.0f);
    EXPECT_EQ(Now(), before);
}

TEST_F(PowerUpRun, TheCountdownRunsInGameTime) {
    StartRun();
    const float total = float(Record(KV_PowerUp::SandsOfTime).duration);
    manager->SetPowerUp(KV_PowerUp::SandsOfTime, 0.0f);
    // These are real seconds, more than the full duration, so a countdown in real time would
    // already be over.
    HoldSeconds(total + 0.5f);
    EXPECT_EQ(manager->GetCurrentPowerUp(), KV_PowerUp::SandsOfTime) << "slowed time slows its own countdown";
    EXPECT_GT(manager->TimeLeft(), 0.5f);
    // By now 2 x total + 0.5 real seconds have passed and must cover `total` game seconds. A
    // record with a time scale much below one half would need a longer wait here.
    HoldSeconds(total);
    EXPECT_EQ(manager->GetCurrentPowerUp(), -1);
    HoldSeconds(2.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

/// The first tower ahead of the dragon that can still be touched, at least `beyond` units ahead.
GameObject* TowerAhead(const KV_DragonController& dragon, float beyond) {
    const KV_TileManager* tiles = FindObjectOfType<KV_TileManager>();
    if (!tiles) return nullptr;
    // The first match in list order is returned, so "first ahead" relies on the tiles being listed
    // in the order the dragon meets them.
    for (const Ref<KV_Tile>& tile : tiles->tiles) {
        GameObject* tower = tile ? tile->bottomTowerColliderObject.Get() : nullptr;
        if (tower && tower->activeInHierarchy() &&
            tower->transform.position().x > dragon.transform().position().x + beyond)
            return tower;
    }
    return nullptr;
}

TEST_F(PowerUpRun, AHeartSavesOnceDuringSlowMotionAndTheNextTowerKills) {
    StartRun();
    manager->SetPowerUp(KV_PowerUp::SandsOfTime, 0.0f);
    manager->SetPowerUp(KV_PowerUp::DragonHeart, 0.0f);
    EXPECT_EQ(manager->GetCurrentPowerUp(), KV_PowerUp::SandsOfTime) << "the heart is held beside the timed one";
    EXPECT_TRUE(manager->orbitalHeart->activeSelf());
    HoldSeconds(2.5f);

    GameObject* first = TowerAhead(*dragon, 1.0f);
    ASSERT_NE(first, nullptr);
    // Hold writes this position back before each frame, which carries the dragon onto the tower
    // and keeps it there.
    pinned = first->transform.position();
    Hold(3);
    EXPECT_FALSE(dragon->isDead) << "the heart saved the dragon";
    EXPECT_FALSE(manager->hasDragonHeart);
    EXPECT_FALSE(manager->orbitalHeart->activeSelf());
    EXPECT_EQ(manager->GetCurrentPowerUp(), KV_PowerUp::SandsOfTime);
    EXPECT_LT(Time::timeScale(), 1.0f);

    // The search now starts from the first tower's place, where the dragon is pinned, and the 1
    // unit margin passes over anything right beside it.
    GameObject* second = TowerAhead(*dragon, 1.0f);
    ASSERT_NE(second, nullptr) << "a tower out of the nova's reach";
    pinned = second->transform.position();
    Hold(3);
    ASSERT_TRUE(dragon->isDead) << "no heart left";
    EXPECT_EQ(manager->GetCurrentPowerUp(), -1) << "death ends the power-up";
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "at once, not over a ramp";
    EXPECT_FALSE(manager->UIGameplay->timerCanvas->activeSelf());
    // Hold no longer moves a dead dragon, so these frames only give the music time to fade back.
    HoldSeconds(2.5f);
    EXPECT_EQ(Music(), w.Mode().currentWorld->audioClip->clips.front()) << "the world's music is back";
}

TEST_F(PowerUpRun, FlyingIntoASlotTakesItsPowerUp) {
    StartRun();
    GameObject* tower = TowerAhead(*dragon, 1.0f);
    ASSERT_NE(tower, nullptr);
    KV_PowerUpDisplay* slot = tower->GetComponentInParent<KV_Tile>()->powerUpDisplay.Get();
    slot->EnablePowerUp();
    // The offer is read before the dragon touches the slot, to be compared afterwards with what
    // was taken.
    const KV_PowerUp* offered = slot->powerUp;
    ASSERT_NE(offered, nullptr);
    pinned = slot->transform().position();
    Hold(3);
    EXPECT_FALSE(slot->gameObject().activeSelf()) << "the slot is taken";
    // The test does not choose what the slot offers, so both outcomes are covered: a passive one
    // is held as the heart, while a timed one becomes the current power-up.
    if (offered->isPassive) {
        EXPECT_TRUE(manager->hasDragonHeart);
    } else {
        EXPECT_EQ(manager->GetCurrentPowerUp(), offered->id);
        EXPECT_FLOAT_EQ(manager->totalDuration, float(offered->duration)) << "its own duration";
    }
}

TEST_F(PowerUpRun, LeavingTheRunDuringSlowMotionBringsRealTimeBack) {
    const struct {
        const char* name;
        bool pausedFirst;
    } rows[] = {{"while flying", false}, {"from the pause", true}};
    // The title is passed only once. Each row ends back on the home screen, which is where Fly has
    // to begin.
    w.StartToHomeByTheTitle();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fly();
        manager->SetPowerUp(KV_PowerUp::SandsOfTime, 0.0f);
        HoldSeconds(1.0f);
        ASSERT_LT(Time::timeScale(), 1.0f);
        // The Ref turns false once its object is destroyed, which the plain `manager` pointer
        // cannot show.
        const Ref<KV_PowerUpManager> old = manager;
        if (row.pausedFirst) w.Mode().Pause();
        w.Game().Home(false);
        // Hold would write to the dragon of the scene being left, so the frames are run on the
        // world directly.
        w.Seconds(3.0);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(w.Mode().currentPowerUp, nullptr);
        const KV_PowerUpManager* fresh = FindObjectOfType<KV_PowerUpManager>();
        ASSERT_NE(fresh, nullptr);
        EXPECT_FALSE(old) << "the run's scene is gone";
        EXPECT_EQ(fresh->GetCurrentPowerUp(), -1);
    }
}

}  // namespace
}  // namespace powerup_test
