#include "dragon/KV_SkillRules.h"

#include <algorithm>
#include <array>

namespace {
constexpr uint32_t Bit(ActivateCondition c) { return static_cast<uint32_t>(c); }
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

constexpr KV_SkillRule Passive(int32_t id, uint32_t conditions, int32_t g0 = 0, int32_t g1 = 0) {
    return {id, conditions, false, false, {g0, g1}, false, 0};
}
constexpr KV_SkillRule Flap(int32_t id, int32_t g0 = 0, int32_t g1 = 0) {
    return {id, Flapping, false, true, {g0, g1}, false, 0};
}
constexpr KV_SkillRule Forces(int32_t id, int32_t powerUp) {
    return {id, Choice, false, false, {0, 0}, false, powerUp};
}
constexpr KV_SkillRule Button(int32_t id, int32_t powerUp = 0) {
    return {id, Any, true, false, {powerUp, 0}, false, 0};
}

constexpr std::array Rules{
    Passive(2, Towers, 1),
    Button(3),
    Button(4),
    Button(5, 6),
    Passive(6, Towers),
    Passive(7, Crown),
    Button(8, 11),
    Passive(9, Treasure),
    Passive(10, EatingRoyal),
    Passive(11, PowerUp),
    Forces(12, 5),
    Forces(13, 10),
    KV_SkillRule{14, Flapping, true, true, {0, 0}, false, 0},  // button X-charge, flaps shorten its cooldown
    Passive(15, EatingRoyal),
    Flap(18, 11, 5),
    KV_SkillRule{19, EatingRoyal, false, true, {1, 0}, false, 0},  // heart from royals, faster flaps with it
    KV_SkillRule{20, Flapping, true, true, {0, 0}, false, 0},      // hedgehog on flaps and on the button
    Flap(21),
    Flap(22, 1),
    Flap(23, 12),
    Passive(24, EatingRoyal, 10),
    Passive(25, EatingRoyal, 5),
    Button(26, 10),
    Passive(27, EatingRoyal),
    Passive(28, Scoring),  // both of its hooks need the scoring condition
    Passive(29, PickingUp),
    Passive(30, Treasure, 1),
    Button(31),
    Passive(32, EatingRoyal, 1),
    Forces(33, 12),
    Passive(34, Any),
    Passive(35, EatingRoyal),
    Button(36, 4),
    Button(37, 2),
    Passive(38, Towers),
    Forces(39, 11),
    Forces(40, 7),
    KV_SkillRule{41, Choice, false, true, {1, 0}, false, 1},  // forces hearts, and a heart at a tap start
    Passive(42, Scoring),
    Forces(44, 9),
    Passive(45, Scoring),
    Forces(46, 4),
    Passive(48, Any),
    KV_SkillRule{49, EatingRoyal, true, false, {0, 0}, false, 0},  // night crowns, and a night button
    Flap(50),
    Forces(51, 6),
    Passive(52, Dying),
    Passive(53, EatingRoyal, 2),
    Button(54, 5),
    Passive(55, EatingRoyal, 11),
    Forces(56, 2),
    Passive(57, PickingUp),
    Button(58, 3),
    KV_SkillRule{59, Flapping, true, true, {0, 0}, false, 0},  // button toxic cloud, flaps shorten its cooldown
    Forces(60, 3),
    Passive(61, PickingUp),
    KV_SkillRule{62, Any, true, false, {0, 0}, true, 0},
    KV_SkillRule{64, Scoring, false, true, {0, 0}, false, 0},  // flap speed grows with the score
    Forces(65, 8),
    Button(66, 12),
    Button(67),
};
}  // namespace

const KV_SkillRule* KV_SkillRules::Find(int32_t id) {
    auto it = std::find_if(Rules.begin(), Rules.end(), [id](const KV_SkillRule& r) { return r.id == id; });
    return it == Rules.end() ? nullptr : &*it;
}

std::span<const KV_SkillRule> KV_SkillRules::All() { return Rules; }
