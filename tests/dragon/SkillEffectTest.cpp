// Every skill id at the point where it listens: the trigger fires, and what follows is compared at
// level 1 and at level 10. Chance values run from -1 (never passes) to 100 (always passes), so the
// level decides whether a chance skill acts.

#include <algorithm>
#include <cmath>
#include <ostream>

#include "DragonFixture.h"
#include "dragon/KV_SkillButton.h"
#include "dragon/SkillId.h"
#include "platform/physics/Collision2D.h"
#include "platform/ui/Text.h"
#include "powerups/KV_DemonBladeManager.h"

namespace dragon_test {
namespace {

using AC = ActivateCondition;

// What sets a skill off. Fire has one case for each value and mostly calls the dragon's method for
// that event directly, without input or physics. RunStart is the exception: it has already
// happened when Prepare starts the run.
enum class Trigger {
    Flap,
    PickUp,
    EatRoyal,
    Crown,
    DestroyTower,
    HeartNova,  // a tower broken by the heart's own nova
    Score,
    Treasure,
    DeadlyContact,
    Press,
    RunStart,
    TileContent,
};

// What is already in place when the trigger fires. The two themes are set before the run starts;
// the others are applied at the end of Prepare, after the gifts of the first flap have been taken
// away.
enum class Before { Nothing, Heart, PowerUp, Rain, Night, Cooling, FirstPoint };

/// What happened, counted from just before the trigger.
struct Outcome {
    int crowns = 0;  ///< -1: some, drawn at random
    bool heart = false;
    // -1 means none is active. In an expected outcome, 0 accepts any power-up or a dragon heart,
    // and Fire reduces the actual result to 0 to match.
    int powerUp = -1;  ///< the active power-up afterwards; 0 = any one
    // The tower that a DestroyTower or HeartNova trigger breaks by itself is not counted.
    int towers = 0;    ///< towers broken beside the dragon
    int royals = 0;
    bool named = false;
    bool rift = false;
    const char* theme = "";  ///< "rain" or "night" once the called theme has come
    // Which number this is depends on the trigger; a row that does not use it leaves it at 0.
    double value = 0;        ///< the row's own number: cooldown left, tile weights, death, dash
    double speed = 0;        ///< change of the horizontal speed by a flap
    // Compares every member exactly, with no tolerance, so measured fractions must be rounded
    // before they are stored.
    bool operator==(const Outcome&) const = default;
};

// Lets the test framework print both outcomes in full when they differ.
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    return os << "{crowns " << o.crowns << ", heart " << o.heart << ", powerUp " << o.powerUp << ", towers " << o.towers
              << ", royals " << o.royals << ", named " << o.named << ", rift " << o.rift << ", theme '" << o.theme
              << "', value " << o.value << ", speed " << o.speed << "}";
}

// One skill under one condition and trigger, with the outcome wanted at each of the two levels. A
// skill can have several rows, including some where it must stay silent because its condition does
// not match the trigger.
struct SkillRow {
    int id;
    AC condition;
    Trigger trigger;
    Outcome level1, level10;
    Before before = Before::Nothing;
    // The defaults suit a chance in percent: at -1 no roll passes and at 100 each one does. Rows
    // that need a duration or a weight give their own pair.
    float low = -1.0f, high = 100.0f;  ///< primary value at level 1 and 10 (the secondary is the same)
};

// Its id is known, so a row can check that the same power-up is still active afterwards.
constexpr int kActivePowerUp = KV_PowerUp::SandsOfTime;  // the one held for Before::PowerUp
// Where the dragon waits, from the centre of the tower beside it: level with the royal on its top,
// clear of it, and within 2 units of the tower.
const Vector3 kBeside{-1.0f, 2.3f, 0.0f};

// Runs one row at one level in two steps. Prepare builds a fresh game with the skill, a single
// tile and the state the row asks for; Fire then sets the trigger off and returns the difference
// it made. Fire relies on what Prepare has just set up and alters the skill for tile rows, so each
// call needs its own Prepare.
class SkillEffectTest : public DragonTest {
protected:
    // The game objects hold pointers to these members, which is why they belong to the fixture and
    // are not locals of Prepare.
    KV_PowerUp all[KV_PowerUp::Count];
    KV_Theme rain, night;
    // The tile beside the dragon. Its tower and royal are what an area effect can reach.
    TestTile near;
    KV_TileManager* tiles = nullptr;
    KV_WorldManager* worlds = nullptr;
    KV_SkillButton* button = nullptr;
    Text* announcement = nullptr;

    // The skill, the record and the world are filled before Build. The steps after StartRun also
    // keep their order, because the touch that starts the run can itself trigger the skill.
    void Prepare(const SkillRow& row, int level) {
        skill.id = row.id;
        skill.activateCondition = row.condition;
        // Level 1 reads the minimum and level 10 the maximum, so the row's two values become the
        // values at the two levels tested.
        skill.minValuePrimary = skill.minValueSecondary = row.low;
        skill.maxValuePrimary = skill.maxValueSecondary = row.high;
        skill.minValueCooldown = skill.maxValueCooldown = 20.0f;
        skill.isActive = row.trigger == Trigger::Press;
        skill.localizedName.term = "SKILL_NAME";
        // These flags mark which tile content a skill makes likelier. TreasureSeeker is the one
        // that sets two, for chests and for eggs.
        skill.increaseRoyalAppearenceChance = row.id == SkillId::RoyalScent;
        skill.increaseChestAppearenceChance = row.id == SkillId::SunkenHoard || row.id == SkillId::TreasureSeeker;
        skill.increaseEggAppearenceChance = row.id == SkillId::EggCharm || row.id == SkillId::TreasureSeeker;
        skill.increasePowerUpAppearenceChance = row.id == SkillId::PowerSense;
        skill.increasePortalAppearenceChance = row.id == SkillId::RiftFinder;
        record.skillColor = Color(0.2f, 0.8f, 0.3f, 1.0f);
        record.gravity = 0.0f;  // the dragon holds its height while the effects play out
        for (int i = 0; i < KV_PowerUp::Count; ++i) {
            // Ids start at 1 while the array starts at 0, so the power-up with id n is all[n - 1].
            all[i].id = i + 1;
            all[i].isPassive = i == 0;
            all[i].duration = 6;
        }
        rain.hasRain = true;
        night.isNight = true;
        world.id = 1;
        world.themes = {&theme, &rain, &night};

        Build(ControllerType::Tap);
        // Adds the difference between the wanted level and the shards held, so the total equals
        // the level whatever the save began with.
        persistence->saveData.AddDragonShards(record.id, level - persistence->saveData.GetDragonShards(record.id));
        powerUps->powerUps.clear();
        for (KV_PowerUp& p : all) powerUps->powerUps.push_back(&p);
        announcement = &scene->CreateGameObject("Announcement").AddComponent<Text>();
        dragon->UIManager = FindObjectOfType<KV_UIManager>();
        dragon->UIManager->UIGameplay->newHighscoreTMP = announcement;
        // The mode and the world manager each hold the current theme, so both are given the same
        // one before the run starts.
        mode->currentTheme = row.before == Before::Rain ? &rain : row.before == Before::Night ? &night : &theme;
        worlds = FindObjectOfType<KV_WorldManager>();
        worlds->currentWorld = &world;
        worlds->currentTheme = mode->currentTheme;
        scene->CreateGameObject("DemonBlades").AddComponent<KV_DemonBladeManager>();
        // For a RunStart row this is the moment under test: the skill is already in place and
        // gives its heart here.
        StartRun();
        Frame(2);
        // Made one unit ahead of the dragon; Fire later measures its place from the tower itself,
        // since a tile settles at its own height.
        near = MakeTile(Position().x + 1.0f, -1.0f);
        near.chest->chestCollider->gameObject().SetActive(false);  // only the tower and its royal
        tiles = &scene->CreateGameObject("Tiles").AddComponent<KV_TileManager>();
        tiles->tiles = {near.tile};
        tiles->initialized = true;  // this one tile is the whole course
        button = &scene->CreateGameObject("SkillButton").AddComponent<KV_SkillButton>();
        Frame();
        // A RunStart row skips the clean-up, as the heart from the start is the very thing it
        // checks.
        if (row.trigger != Trigger::RunStart) {
            // The touch that starts the run is also its first flap: what that flap gave goes again.
            powerUps->DisableCurrentPowerUp();
            powerUps->RemoveDragonHeart();
        }
        if (row.before == Before::FirstPoint) mode->currentScore = 1;
        // Given only after the clean-up above, which would otherwise take the heart or the
        // power-up away again.
        if (row.before == Before::Heart) powerUps->SetPowerUp(KV_PowerUp::DragonHeart, 0.0f);
        if (row.before == Before::PowerUp) powerUps->SetPowerUp(kActivePowerUp, 0.0f);
        if (row.before == Before::Cooling) button->cooldown = 10.0f;
    }

    // Builds the contact a physics step would report, with a single point at the other object's
    // centre, so that collision code can be called directly.
    Collision2D Touching(GameObject& other) {
        Collision2D c;
        c.gameObject = &other;
        c.collider = other.GetComponent<Collider2D>();
        c.contacts[0] = Vector2(other.transform.position());
        c.contactCount = 1;
        return c;
    }

    // Notes the counters, sets the trigger off, and returns what changed. The counters are read
    // after the dragon is placed and before the switch, so the outcome holds only what the trigger
    // caused.
    Outcome Fire(const SkillRow& row) {
        PlaceDragon(near.towerCollider->transform.position() + kBeside);
        dragon->velocity = Vector3(3.0f, 0.0f, 0.0f);
        // A RunStart row was announced during Prepare, and clearing the text here would lose that.
        if (row.trigger != Trigger::RunStart) announcement->text.clear();
        const int crowns = mode->currentCrowns, royals = mode->currentRoyals;
        // The tower the trigger breaks is added to the starting count. If NovaRift answers a
        // broken tower by breaking the near one too, the total rises by 2 and the outcome says 1.
        const int towers =
            mode->currentDestroyedTowers + (row.trigger == Trigger::DestroyTower || row.trigger == Trigger::HeartNova);
        // Counts as not held for RunStart, because the heart arrived before this line and must
        // still show as gained.
        const bool heartBefore = row.trigger != Trigger::RunStart && powerUps->hasDragonHeart;
        Outcome o;
        switch (row.trigger) {
            case Trigger::Flap:
                dragon->CheckSkillsWhenFlapping();
                // The flap takes the primary value off the 10 seconds set before: 10 - (-1) = 11
                // at level 1 and 10 - 100 = -90 at level 10.
                if (row.before == Before::Cooling) o.value = button->cooldown;
                // Rounded to hundredths so that the exact comparison works. With a primary value
                // of -1 the speed of 3 changes by -0.03, and with 100 it changes by 3.
                o.speed = std::round(double(dragon->velocity.x - 3.0f) * 100.0) / 100.0;
                break;
            case Trigger::PickUp:
                dragon->CheckSkillsWhenPickingSomethingUp(Touching(near.royal->gameObject()));
                break;
            case Trigger::EatRoyal:
                dragon->CheckSkillsWhenEatingRoyal(Touching(near.royal->gameObject()));
                break;
            case Trigger::Crown:
                dragon->CheckSkillsWhenGettingCrown();
                break;
            case Trigger::DestroyTower:
            case Trigger::HeartNova: {
                // A tower far away, so the royal beside the dragon stays for the skills to find.
                TestTile far = MakeTile(Position().x + 40.0f, -1.0f);
                // The far royal and chest are switched off so that breaking this tower adds no
                // crown or royal of its own.
                far.royal->gameObject().SetActive(false);
                far.chest->chestCollider->gameObject().SetActive(false);
                // Back beside the near tower, so that an effect set off by the break reaches that
                // one, while the far tower is 40 units away.
                PlaceDragon(near.towerCollider->transform.position() + kBeside);
                // The last argument tells whether the heart's own nova broke the tower.
                // Heartbreaker must give a heart for an ordinary break and nothing for that one.
                dragon->DestroyTower(*far.towerCollider, {0, 0}, row.trigger == Trigger::HeartNova);
                break;
            }
            case Trigger::Score:
                dragon->CheckSkillsWhenScoring();
                break;
            case Trigger::Treasure:
                dragon->CheckSkillsWhenGettingTreasureChests();
                break;
            case Trigger::DeadlyContact:
                dragon->OnCollisionEnter2D(Touching(*near.towerCollider));
                // 1 if the contact killed the dragon, 0 if the skill saved it.
                o.value = dragon->isDead;
                break;
            case Trigger::Press:
                button->ActivateSkill();
                Frame();  // the tweens of the dash start on the next frame
                // 1 while a dash lets the dragon break towers on contact; the dash with a negative
                // duration at level 1 leaves it at 0.
                o.value = dragon->isUnstoppable;
                break;
            // The start of the run in Prepare was the trigger, so only the results are left to
            // read.
            case Trigger::RunStart:
                break;
            case Trigger::TileContent: {
                near.tile->GenerateTileContent();
                // A copy, since the second roll below overwrites the tile's weights.
                const auto weights = near.tile->allChances;
                // With the id and the flags cleared nothing of the skill is left in the weights.
                // The next Prepare sets them all again.
                skill.id = 0;  // the same roll without the skill
                for (bool* flag : {&skill.increaseRoyalAppearenceChance, &skill.increaseChestAppearenceChance,
                                   &skill.increaseEggAppearenceChance, &skill.increasePowerUpAppearenceChance,
                                   &skill.increasePortalAppearenceChance})
                    *flag = false;
                near.tile->GenerateTileContent();
                // Packs the six differences into one number, two decimal digits each, with the
                // first weight highest. A royal raised by 10 gives 10 * 100^3 = 10000000, and a
                // chest by 10 with an egg by 1 gives 100100. A difference above 99 would run into
                // its neighbour.
                for (size_t i = 0; i < weights.size(); ++i)
                    o.value = o.value * 100.0 + double(weights[i] - near.tile->allChances[i]);
                break;
            }
        }
        // A row that names a theme at either level waits at both, so that its absence at level 1
        // is checked after the same time.
        if (*row.level10.theme || *row.level1.theme) {
            PlaceDragon(Position() - Vector3(50.0f, 0.0f, 0.0f));  // away from the tile while the theme comes
            Seconds(2.5f);
        }
        o.crowns = mode->currentCrowns - crowns;
        // A heart held beforehand is not reported, so a Before::Heart row expects false here.
        o.heart = powerUps->hasDragonHeart && !heartBefore;
        o.powerUp = powerUps->GetCurrentPowerUp();
        // A random gift may be a dragon heart, which is told by its own flag and not as the
        // current power-up. Both forms become powerUp 0 with no heart, so the row can expect one
        // fixed outcome.
        if (row.level10.powerUp == 0 && (o.powerUp > 0 || o.heart)) {
            o.powerUp = 0;  // a random one: which does not matter here
            o.heart = false;
        }
        // The amount is random but must be above 0; a result of 0 stays 0 and fails the
        // comparison.
        if (row.level10.crowns == -1 && o.crowns > 0) o.crowns = -1;
        o.towers = mode->currentDestroyedTowers - towers;
        o.royals = mode->currentRoyals - royals;
        o.named = !announcement->text.empty();
        o.rift = dragon->enteringRift;
        // A theme counts only if it was not already in force, so a row that begins in rain reports
        // no new theme.
        o.theme = worlds->currentTheme == &rain && row.before != Before::Rain     ? "rain"
                  : worlds->currentTheme == &night && row.before != Before::Night ? "night"
                                                                                  : "";
        return o;
    }
};

// Shorthands for the outcomes.
constexpr Outcome None{};
// The power-up held before the trigger is still active and nothing else happened.
constexpr Outcome Held{.powerUp = kActivePowerUp};
// The same outcome with the skill's name announced. Rows without it also check that no
// announcement appears.
Outcome Named(Outcome o) {
    o.named = true;
    return o;
}
constexpr Outcome Crowns(int n) { return {.crowns = n}; }
constexpr Outcome Heart() { return {.heart = true}; }
constexpr Outcome PowerUp(int id) { return {.powerUp = id}; }
// An area effect that breaks the tower beside the dragon, and with it eats the royal on it.
constexpr Outcome Breaks{.crowns = 1, .towers = 1, .royals = 1};
constexpr Outcome Value(double v) { return {.value = v}; }

// Each row reads: id, condition, trigger, outcome at level 1, outcome at level 10, state before,
// and the primary values at both levels. CoinFlapper on a flap has a chance of -1 at level 1, so
// None, and 100 at level 10, so a crown and the name. Equal outcomes mean the effect comes at
// either value. When adding a row for a skill with a duration, give the last two numbers, or it
// runs with -1 and 100.
const SkillRow kRows[] = {
    // flaps
    {SkillId::StaticSurge, AC::WhenFlapping, Trigger::Flap, Value(11), Value(-90), Before::Cooling},
    {SkillId::ToxicCloud, AC::WhenFlapping, Trigger::Flap, Value(11), Value(-90), Before::Cooling},
    {SkillId::FrostfireFlutter, AC::WhenFlapping, Trigger::Flap, None, Named(PowerUp(0))},
    {SkillId::SpikedHide, AC::WhenFlapping, Trigger::Flap, None, Named(Breaks)},
    {SkillId::CoinFlapper, AC::WhenFlapping, Trigger::Flap, None, Named(Crowns(1))},
    {SkillId::HeartFlutter, AC::WhenFlapping, Trigger::Flap, None, Named(Heart())},
    {SkillId::PhantomFlap, AC::WhenFlapping, Trigger::Flap, None, Named(PowerUp(KV_PowerUp::GhostDragon))},
    {SkillId::DemonBlade, AC::WhenFlapping, Trigger::Flap, None, Named(None)},
    {SkillId::CoinFlapper, AC::WhenEatingRoyal, Trigger::Flap, None, None},  // listens elsewhere
    // faster flaps with a heart, whatever the condition
    {SkillId::HeartyHunter, AC::WhenEatingRoyal, Trigger::Flap, {.speed = -0.03}, {.speed = 3}, Before::Heart},
    // picking something up
    {SkillId::StartleRoar, AC::WhenPickingUpSomething, Trigger::PickUp, None, Breaks},
    {SkillId::NovaRift,
     AC::WhenPickingUpSomething,
     Trigger::PickUp,
     None,
     {.crowns = 1, .towers = 1, .royals = 1, .rift = true}},
    {SkillId::MarsupialStomp, AC::WhenPickingUpSomething, Trigger::PickUp, None, Breaks},
    // a bitten royal
    {SkillId::RoyalGlutton, AC::WhenEatingRoyal, Trigger::EatRoyal, None, Named(Crowns(1))},
    {SkillId::MightyRoar, AC::WhenScoring, Trigger::EatRoyal, None, Named(Breaks)},  // both conditions listen
    {SkillId::HeartyHunter, AC::WhenEatingRoyal, Trigger::EatRoyal, None, Named(Heart())},
    {SkillId::SpoonSnack, AC::WhenEatingRoyal, Trigger::EatRoyal, None, Named(PowerUp(KV_PowerUp::CurvedSpoon))},
    {SkillId::SpicySnack, AC::WhenEatingRoyal, Trigger::EatRoyal, None, Named(PowerUp(KV_PowerUp::DragonChilli))},
    {SkillId::GroundForager, AC::WhenEatingRoyal, Trigger::EatRoyal, None, Named(Crowns(4))},
    {SkillId::ThunderRoar, AC::WhenScoring, Trigger::EatRoyal, None, Named(Breaks)},
    {SkillId::LowFeeder, AC::WhenEatingRoyal, Trigger::EatRoyal, None, Named(Heart())},
    {SkillId::FeastExtender, AC::WhenEatingRoyal, Trigger::EatRoyal, Named(Held), Named(Held), Before::PowerUp},
    {SkillId::Rainmaker, AC::WhenScoring, Trigger::EatRoyal, Named(Crowns(2)), Named(Crowns(2)), Before::Rain},
    {SkillId::MoonlitHunger, AC::WhenEatingRoyal, Trigger::EatRoyal, Named(Crowns(2)), Named(Crowns(2)), Before::Night},
    {SkillId::GiantAppetite, AC::WhenEatingRoyal, Trigger::EatRoyal, None, Named(PowerUp(KV_PowerUp::GiantMushroom))},
    {SkillId::ChillBite, AC::WhenEatingRoyal, Trigger::EatRoyal, None, Named(PowerUp(KV_PowerUp::FrozenDragon))},
    {SkillId::TowerTax, AC::WhenEatingRoyal, Trigger::Score, None, None},  // scoring needs its own condition
    // a crown
    {SkillId::GreedyGlow,
     AC::WhenGettingCrown,
     Trigger::Crown,
     Held,
     {.crowns = 1, .powerUp = kActivePowerUp},
     Before::PowerUp},
    {SkillId::GreedyGlow, AC::WhenGettingCrown, Trigger::Crown, None, None},  // nothing held, nothing paid
    // a broken tower
    {SkillId::Heartbreaker, AC::WhenDestroyingTowers, Trigger::DestroyTower, None, Named(Heart())},
    {SkillId::Heartbreaker, AC::WhenDestroyingTowers, Trigger::HeartNova, None, None},
    {SkillId::RubbleMiner, AC::WhenDestroyingTowers, Trigger::DestroyTower, None, Named(Crowns(1))},
    {SkillId::Rampage, AC::WhenDestroyingTowers, Trigger::DestroyTower, Held, Named(Held), Before::PowerUp},
    {SkillId::NovaRift,
     AC::WhenGettingTreasure,
     Trigger::DestroyTower,
     None,  // any condition
     {.crowns = 1, .towers = 1, .royals = 1, .rift = true}},
    // a point scored
    {SkillId::ThunderRoar, AC::WhenScoring, Trigger::Score, None, Named(Breaks)},
    {SkillId::TowerTax, AC::WhenScoring, Trigger::Score, None, Named(Crowns(1))},
    {SkillId::Rainmaker, AC::WhenScoring, Trigger::Score, None, {.named = true, .theme = "rain"}},
    {SkillId::Crescendo, AC::WhenScoring, Trigger::Score, Named(None), Named(None), Before::FirstPoint},
    // a broken chest
    {SkillId::TreasureNose, AC::WhenGettingTreasure, Trigger::Treasure, None, Named(Crowns(-1))},
    {SkillId::TreasureHeart, AC::WhenGettingTreasure, Trigger::Treasure, None, Named(Heart())},
    // a deadly tower: the tower breaks instead of the dragon
    {SkillId::Unbreakable, AC::WhenDying, Trigger::DeadlyContact, Value(1),
     Named({.crowns = 1, .towers = 1, .royals = 1})},
    // the run's start
    {SkillId::Heartbound, AC::WhenCalculatingPowerUpChances, Trigger::RunStart, Named(Heart()), Named(Heart())},
    // the button
    {SkillId::BatteringDash, AC::WhenColliding, Trigger::Press, Named(None), Named(Value(1))},
    {SkillId::TimeWarp, AC::WhenColliding, Trigger::Press, Named(None), Named(None), Before::Nothing, 1.5f, 2.4f},
    {SkillId::Tailwind, AC::WhenColliding, Trigger::Press, Named(None), Named(None)},
    {SkillId::StormCaller, AC::WhileUsingPowerUp, Trigger::Press, Named(PowerUp(KV_PowerUp::ThunderCloud)),
     Named(PowerUp(KV_PowerUp::ThunderCloud)), Before::Nothing, 4, 8},
    {SkillId::FrostBreath, AC::WhileUsingPowerUp, Trigger::Press, Named(PowerUp(KV_PowerUp::FrozenDragon)),
     Named(PowerUp(KV_PowerUp::FrozenDragon)), Before::Nothing, 4, 8},
    {SkillId::GapOpener, AC::WhileUsingPowerUp, Trigger::Press, Named(PowerUp(KV_PowerUp::CurvedSpoon)),
     Named(PowerUp(KV_PowerUp::CurvedSpoon)), Before::Nothing, 4, 8},
    {SkillId::FarSight, AC::WhileUsingPowerUp, Trigger::Press, Named(PowerUp(KV_PowerUp::DragonSenses)),
     Named(PowerUp(KV_PowerUp::DragonSenses)), Before::Nothing, 4, 8},
    {SkillId::MushroomFeast, AC::WhileUsingPowerUp, Trigger::Press, Named(PowerUp(KV_PowerUp::GiantMushroom)),
     Named(PowerUp(KV_PowerUp::GiantMushroom)), Before::Nothing, 4, 8},
    {SkillId::FireBreather, AC::WhileUsingPowerUp, Trigger::Press, Named(PowerUp(KV_PowerUp::DragonChilli)),
     Named(PowerUp(KV_PowerUp::DragonChilli)), Before::Nothing, 4, 8},
    {SkillId::PixieDust, AC::WhileUsingPowerUp, Trigger::Press, Named(PowerUp(KV_PowerUp::FairyDust)),
     Named(PowerUp(KV_PowerUp::FairyDust)), Before::Nothing, 4, 8},
    {SkillId::PhaseShift, AC::WhileUsingPowerUp, Trigger::Press, Named(PowerUp(KV_PowerUp::GhostDragon)),
     Named(PowerUp(KV_PowerUp::GhostDragon)), Before::Nothing, 4, 8},
    {SkillId::WildMagic, AC::WhileUsingPowerUp, Trigger::Press, Named(PowerUp(0)), Named(PowerUp(0)), Before::Nothing,
     4, 8},
    {SkillId::StaticSurge, AC::WhenFlapping, Trigger::Press, Named(Breaks), Named(Breaks)},
    {SkillId::SpikedHide, AC::WhenFlapping, Trigger::Press, Named(Breaks), Named(Breaks)},
    {SkillId::ToxicCloud, AC::WhenFlapping, Trigger::Press, Named({.crowns = 1, .royals = 1}),
     Named({.crowns = 1, .royals = 1})},
    {SkillId::MoonlitHunger,
     AC::WhenEatingRoyal,
     Trigger::Press,
     {.named = true, .theme = "night"},
     {.named = true, .theme = "night"}},
    {SkillId::RiftWalk,
     AC::WhenCalculatingRiftChances,
     Trigger::Press,
     {.named = true, .rift = true},
     {.named = true, .rift = true}},
    {SkillId::RoyalScent, AC::WhenCalculatingTileChances, Trigger::Press, Named(None), Named(None)},  // no effect
    // the tile's content: weights none, portal, royal, chest, egg, power-up (two digits each); b = 10
    {SkillId::RoyalScent, AC::WhenCalculatingTileChances, Trigger::TileContent, None, Value(10000000), Before::Nothing,
     0, 10},
    {SkillId::SunkenHoard, AC::WhenCalculatingTileChances, Trigger::TileContent, None, Value(100000), Before::Nothing,
     0, 10},
    {SkillId::EggCharm, AC::WhenCalculatingTileChances, Trigger::TileContent, None, Value(100), Before::Nothing, 0, 10},
    {SkillId::TreasureSeeker, AC::WhenCalculatingTileChances, Trigger::TileContent, None, Value(100100),
     Before::Nothing, 0, 10},
    {SkillId::PowerSense, AC::WhenCalculatingTileChances, Trigger::TileContent, None, Value(10), Before::Nothing, 0,
     10},
    {SkillId::RiftFinder, AC::WhenCalculatingRiftChances, Trigger::TileContent, None, Value(1000000000),
     Before::Nothing, 0, 10},
    {SkillId::RoyalMagnet, AC::WhenCalculatingTileChances, Trigger::TileContent, Value(1000000), Value(11000000),
     Before::FirstPoint, 0, 10},  // and one more for every point scored
};

// Goes through the table at both levels, and the message names the skill, condition and level of a
// row that fails.
TEST_F(SkillEffectTest, EachSkillActsWhereItListens) {
    for (const SkillRow& row : kRows) {
        for (int level : {1, 10}) {
            // Called for every level and not just every row, because Fire spends chests, towers
            // and power-ups and may have cleared the skill.
            Prepare(row, level);
            const Outcome want = level == 1 ? row.level1 : row.level10;
            EXPECT_EQ(Fire(row), want) << "skill " << row.id << " under " << ToString(row.condition) << " at level "
                                       << level;
        }
    }
}

}  // namespace
}  // namespace dragon_test

namespace dragon_test {
namespace {

// Three touches of each kind, with a skill that pays a crown on every flap, show which kinds
// report flaps: Tap and RTap earn 3 crowns and the others none.
TEST_F(DragonTest, OnlyTheTapKindsFlapTheirSkills) {
    const std::pair<ControllerType, int> kinds[] = {
        {ControllerType::Tap, 3},   {ControllerType::RTap, 3},    {ControllerType::Hold, 0},
        {ControllerType::RHold, 0}, {ControllerType::GoToTap, 0}, {ControllerType::Follow, 0},
    };
    skill.id = SkillId::CoinFlapper;
    skill.activateCondition = ActivateCondition::WhenFlapping;
    skill.minValuePrimary = skill.maxValuePrimary = 100;  // a crown every flap
    // Without gravity the dragon keeps its height between taps, whichever way its kind would fall.
    record.gravity = 0.0f;
    for (auto [kind, crowns] : kinds) {
        Build(kind);
        StartRun();
        Frame(2);
        // Read after the start, because the touch that starts the run is also a flap and may have
        // paid a crown already.
        const int before = mode->currentCrowns;
        for (int i = 0; i < 3; ++i) Tap();
        EXPECT_EQ(mode->currentCrowns - before, crowns) << ToString(kind);
    }
}

}  // namespace
}  // namespace dragon_test

namespace dragon_test {
namespace {

// Calls each area effect directly at rift levels 0 and 2, with one tower just within reach and one
// just beyond it, so a reach that is off by more than 5 % either way fails.
TEST_F(DragonTest, AreaEffectsReachFartherWithEveryRift) {
    using Effect = void (*)(KV_DragonController&);
    struct SkillRow {
        const char* name;
        Effect effect;
        // Distance to the near edge of a target, not to its centre. It is multiplied by the rift
        // level plus one.
        float reach;      // at rift level 0
        bool eatsRoyals;  // the toxic cloud eats royals and leaves towers
    };
    // The lambdas capture nothing, which is what lets them convert to plain function pointers.
    const SkillRow rows[] = {
        {"heart nova", [](KV_DragonController& d) { d.HeartNova(); }, 7.5f, false},
        {"nova", [](KV_DragonController& d) { d.Nova(); }, 25.0f, false},
        {"thunder cloud", [](KV_DragonController& d) { d.ThunderCloudExplosion(); }, 25.0f, false},
        {"X-charge", [](KV_DragonController& d) { d.XCharge(); }, 2.0f, false},
        {"roar", [](KV_DragonController& d) { d.Roar(); }, 7.5f, false},
        {"hedgehog", [](KV_DragonController& d) { d.Hedgehog(); }, 7.5f, false},
        {"marsupial stomp", [](KV_DragonController& d) { d.MarsupialStomp(); }, 2.0f, false},
        {"toxic cloud", [](KV_DragonController& d) { d.ToxicCloud(); }, 7.5f, true},
    };
    record.gravity = 0.0f;
    for (const SkillRow& row : rows) {
        for (int difficulty : {0, 2}) {
            SCOPED_TRACE(std::string(row.name) + " at rift level " + std::to_string(difficulty));
            Build(ControllerType::Tap);
            mode->difficulty = difficulty;
            // A reach of 7.5 stays 7.5 at level 0 and becomes 22.5 at level 2.
            const float reach = row.reach * float(difficulty + 1);
            // The target's near edge just inside the reach on one side, just outside on the other.
            const float halfWidth = row.eatsRoyals ? 0.2f : 0.5f;
            const Vector3 at = Position();
            // The half width moves the centre out so that the near edge lies at the tested
            // distance. With a reach of 7.5 and a tower, the inside centre is at 7.625 and its
            // edge at 7.125; on the other side the edge is at 7.875.
            TestTile inside = MakeTile(at.x + reach * 0.95f + halfWidth, -1.0f);
            TestTile outside = MakeTile(at.x - reach * 1.05f - halfWidth, -1.0f);
            // The chests are switched off so that an effect can change only the towers and royals
            // counted below.
            for (TestTile* t : {&inside, &outside}) t->chest->chestCollider->gameObject().SetActive(false);
            // Level with the target's centre (tiles settle at a height of their own).
            const Transform& target = row.eatsRoyals ? inside.royal->transform() : inside.towerCollider->transform;
            // At the target's own height the distance is purely horizontal, which the edge
            // positions above assume.
            PlaceDragon({at.x, target.position().y, 0.0f});
            row.effect(*dragon);
            EXPECT_EQ(mode->currentDestroyedTowers, row.eatsRoyals ? 0 : 1);
            // Holds for both sorts of effect: the cloud eats the royal itself, and the others eat
            // it along with the tower they break.
            EXPECT_EQ(mode->currentRoyals, 1) << "the royal inside the reach, and only that one";
            EXPECT_EQ(outside.royal->gameObject().activeSelf(), true);
            EXPECT_EQ(inside.towerCollider->activeSelf(), row.eatsRoyals);
            EXPECT_TRUE(outside.towerCollider->activeSelf());
        }
    }
}

}  // namespace
}  // namespace dragon_test

namespace dragon_test {
namespace {

// Presses the button and looks at the speed twice, halfway through the effect and just after its
// end, to check both the gradual change and what is left of it.
TEST_F(DragonTest, SpeedButtonsChangeTheDragonsSpeedOverTheirTime) {
    struct SkillRow {
        int id;
        // The primary value sets the size of the change and the secondary one its length in
        // seconds.
        float pv, sv;
        float target, after;  // horizontal speed the tween heads for, and once the time is up
        bool unstoppable;     // towers break on contact meanwhile
    };
    // The targets fit a start of 3: Tailwind 3 + 50 / 100 = 3.5, TimeWarp 3 / 2 = 1.5,
    // BatteringDash 3 + 100 / 100 = 4.
    const SkillRow rows[] = {
        {SkillId::Tailwind, 50, 1, 3.5f, 3.5f, false},
        {SkillId::TimeWarp, 2, 1, 1.5f, 1.5f, false},
        {SkillId::BatteringDash, 100, 1, 4.0f, 0.0f, true},  // then it stops dead and stomps
    };
    record.gravity = 0.0f;
    for (const SkillRow& row : rows) {
        SCOPED_TRACE(row.id);
        skill.id = row.id;
        skill.isActive = true;
        skill.minValuePrimary = skill.maxValuePrimary = row.pv;
        skill.minValueSecondary = skill.maxValueSecondary = row.sv;
        Build(ControllerType::Tap);
        StartRun();
        Frame(2);
        auto& button = scene->CreateGameObject("SkillButton").AddComponent<KV_SkillButton>();
        // Gives the new button a frame to set itself up before it is pressed.
        Frame();
        // Set just before the press so that the change starts from exactly 3, whatever the first
        // flap did.
        dragon->velocity.x = 3.0f;
        button.ActivateSkill();
        Seconds(row.sv / 2);
        const float x = dragon->velocity.x;
        // Strictly between start and target. Taking the smaller and the larger of the two makes
        // the check fit TimeWarp, which slows down, as well as the two that speed up.
        EXPECT_TRUE(x > std::min(3.0f, row.target) && x < std::max(3.0f, row.target)) << x << " on the way";
        EXPECT_EQ(dragon->isUnstoppable, row.unstoppable);
        // The other half and a tenth of a second more, so that the change has surely ended.
        Seconds(row.sv / 2 + 0.1f);
        EXPECT_FLOAT_EQ(dragon->velocity.x, row.after);
        EXPECT_FALSE(dragon->isUnstoppable);
    }
}

}  // namespace
}  // namespace dragon_test
