/*
 * Holds the fixed table that tells, for a skill id, which conditions it answers to, whether it has
 * a button, and which power-ups it grants or forces. Small constexpr helpers build the common
 * kinds of row, and skills that mix kinds are written out in full. Lookups hand out pointers or
 * views into this one constant table, so callers own nothing and the results stay valid for the
 * whole program.
 */
#include "dragon/KV_SkillRules.h"

#include <algorithm>
#include <array>

#include "dragon/SkillId.h"

namespace {
// The masks are joined with |, which only works while each condition has a bit of its own.
constexpr uint32_t Bit(ActivateCondition c) { return static_cast<uint32_t>(c); }
// No bits set, so a bitwise test of this mask against a condition gives 0. It marks skills that
// are tied to no condition, such as those fired purely by their button.
constexpr uint32_t Any = 0;
constexpr uint32_t Scoring = Bit(ActivateCondition::WhenScoring);
// The royal-eating hook accepts both conditions.
constexpr uint32_t EatingRoyal = Bit(ActivateCondition::WhenEatingRoyal) | Scoring;
constexpr uint32_t Crown = Bit(ActivateCondition::WhenGettingCrown);
constexpr uint32_t Treasure = Bit(ActivateCondition::WhenGettingTreasure);
constexpr uint32_t Towers = Bit(ActivateCondition::WhenDestroyingTowers);
constexpr uint32_t Dying = Bit(ActivateCondition::WhenDying);
constexpr uint32_t Flapping = Bit(ActivateCondition::WhenFlapping);
constexpr uint32_t PowerUp = Bit(ActivateCondition::WhenGettingPowerUp);
constexpr uint32_t Choice = Bit(ActivateCondition::WhenCalculatingPowerUpChances);
constexpr uint32_t PickingUp = Bit(ActivateCondition::WhenPickingUpSomething);

// g0 and g1 are the power-up ids the skill can grant, with 0 for an unused place.
// Passive(SkillId::Heartbreaker, Towers, 1) becomes the Towers mask, both flags false and grants
// {1, 0}.
constexpr KV_SkillRule Passive(int32_t id, uint32_t conditions, int32_t g0 = 0, int32_t g1 = 0) {
    return {id, conditions, false, false, {g0, g1}, false, 0};
}
// Sets the second flag together with the Flapping condition. The two are independent: Crescendo
// has the flag with the Scoring condition, so its row is written out.
constexpr KV_SkillRule Flap(int32_t id, int32_t g0 = 0, int32_t g1 = 0) {
    return {id, Flapping, false, true, {g0, g1}, false, 0};
}
// The power-up goes into the last field, not among the grants, because the skill sways which
// power-up is chosen and does not hand one out itself.
constexpr KV_SkillRule Forces(int32_t id, int32_t powerUp) {
    return {id, Choice, false, false, {0, 0}, false, powerUp};
}
// The power-up id only describes the skill: a press takes its power-up from GrantedPowerUp in the
// button effects, so the two must be changed together. With no id given, the grants stay {0, 0},
// as for Tailwind.
constexpr KV_SkillRule FromButton(int32_t id, int32_t powerUp = 0) {
    return {id, Any, true, false, {powerUp, 0}, false, 0};
}

// The array's size is deduced from the rows, so a new skill needs only its row, as long as that is
// a KV_SkillRule. WildMagic alone sets the flag before the last field, since its power-up is
// random and no id can be listed.
constexpr std::array Rules{
    Passive(SkillId::Heartbreaker, Towers, 1),
    FromButton(SkillId::BatteringDash),
    FromButton(SkillId::TimeWarp),
    FromButton(SkillId::StormCaller, 6),
    Passive(SkillId::RubbleMiner, Towers),
    Passive(SkillId::GreedyGlow, Crown),
    FromButton(SkillId::FrostBreath, 11),
    Passive(SkillId::TreasureNose, Treasure),
    Passive(SkillId::RoyalGlutton, EatingRoyal),
    Passive(SkillId::LingeringMagic, PowerUp),
    Forces(SkillId::ChilliLover, 5),
    Forces(SkillId::SpoonBender, 10),
    KV_SkillRule{
        SkillId::StaticSurge, Flapping, true, true, {0, 0}, false, 0},  // button X-charge, flaps shorten its cooldown
    Passive(SkillId::MightyRoar, EatingRoyal),
    Flap(SkillId::FrostfireFlutter, 11, 5),
    KV_SkillRule{
        SkillId::HeartyHunter, EatingRoyal, false, true, {1, 0}, false, 0},  // heart from royals, faster flaps with it
    KV_SkillRule{SkillId::SpikedHide, Flapping, true, true, {0, 0}, false, 0},  // hedgehog on flaps and on the button
    Flap(SkillId::CoinFlapper),
    Flap(SkillId::HeartFlutter, 1),
    Flap(SkillId::PhantomFlap, 12),
    Passive(SkillId::SpoonSnack, EatingRoyal, 10),
    Passive(SkillId::SpicySnack, EatingRoyal, 5),
    FromButton(SkillId::GapOpener, 10),
    Passive(SkillId::GroundForager, EatingRoyal),
    Passive(SkillId::ThunderRoar, Scoring),  // both of its hooks need the scoring condition
    Passive(SkillId::StartleRoar, PickingUp),
    Passive(SkillId::TreasureHeart, Treasure, 1),
    FromButton(SkillId::Tailwind),
    Passive(SkillId::LowFeeder, EatingRoyal, 1),
    Forces(SkillId::GhostSeeker, 12),
    Passive(SkillId::RoyalMagnet, Any),
    Passive(SkillId::FeastExtender, EatingRoyal),
    FromButton(SkillId::FarSight, 4),
    FromButton(SkillId::MushroomFeast, 2),
    Passive(SkillId::Rampage, Towers),
    Forces(SkillId::FrostSeeker, 11),
    Forces(SkillId::HourglassSeeker, 7),
    KV_SkillRule{
        SkillId::Heartbound, Choice, false, true, {1, 0}, false, 1},  // forces hearts, and a heart at a tap start
    Passive(SkillId::TowerTax, Scoring),
    Forces(SkillId::CloverSeeker, 9),
    Passive(SkillId::Rainmaker, Scoring),
    Forces(SkillId::KeenEyes, 4),
    Passive(SkillId::Timekeeper, Any),
    KV_SkillRule{
        SkillId::MoonlitHunger, EatingRoyal, true, false, {0, 0}, false, 0},  // night crowns, and a night button
    Flap(SkillId::DemonBlade),
    Forces(SkillId::StormSeeker, 6),
    Passive(SkillId::Unbreakable, Dying),
    Passive(SkillId::GiantAppetite, EatingRoyal, 2),
    FromButton(SkillId::FireBreather, 5),
    Passive(SkillId::ChillBite, EatingRoyal, 11),
    Forces(SkillId::MushroomSeeker, 2),
    Passive(SkillId::NovaRift, PickingUp),
    FromButton(SkillId::PixieDust, 3),
    KV_SkillRule{
        SkillId::ToxicCloud, Flapping, true, true, {0, 0}, false, 0},  // button toxic cloud, flaps shorten its cooldown
    Forces(SkillId::DustSeeker, 3),
    Passive(SkillId::MarsupialStomp, PickingUp),
    KV_SkillRule{SkillId::WildMagic, Any, true, false, {0, 0}, true, 0},
    KV_SkillRule{SkillId::Crescendo, Scoring, false, true, {0, 0}, false, 0},  // flap speed grows with the score
    Forces(SkillId::StarSeeker, 8),
    FromButton(SkillId::PhaseShift, 12),
    FromButton(SkillId::RiftWalk),
};
}  // namespace

// Searches from the top and returns the first row with this id, or null for an id that has no row,
// so callers must check before reading it.
const KV_SkillRule* KV_SkillRules::Find(int32_t id) {
    auto it = std::find_if(Rules.begin(), Rules.end(), [id](const KV_SkillRule& r) { return r.id == id; });
    return it == Rules.end() ? nullptr : &*it;
}

// The span views the table itself without copying it, in the order the rows are written.
std::span<const KV_SkillRule> KV_SkillRules::All() { return Rules; }
