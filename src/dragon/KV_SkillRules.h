#pragma once
// What the game needs from the skill record of each id that has a coded effect: the activation
// conditions under which the effect runs, whether it is a button skill, whether it works through
// flaps (only the tap controllers flap), and which power-ups it grants or forces onto a tile.
// The content checks read this table; the skill code and this table must change together.

#include <cstdint>
#include <span>

#include "dragon/ActivateCondition.h"

struct KV_SkillRule {
    int32_t id = 0;
    uint32_t acceptedConditions = 0;      ///< OR of ActivateCondition values that run the effect; 0 = any
    bool isActive = false;                ///< the effect is a button effect
    bool needsFlaps = false;              ///< the effect runs on flaps or at a tap-controller run start
    int32_t grantedPowerUps[2] = {0, 0};  ///< power-up ids the effect starts (0 = none)
    bool grantsAnyPowerUp = false;        ///< starts a random power-up of every id
    int32_t forcedPowerUp = 0;            ///< id shown on a tile instead of the weighted pick (0 = none)

    bool Accepts(ActivateCondition condition) const {
        return acceptedConditions == 0 || (acceptedConditions & static_cast<uint32_t>(condition)) != 0;
    }
};

class KV_SkillRules {
public:
    /// The rule for a skill id, or nullptr for ids without a coded effect.
    static const KV_SkillRule* Find(int32_t id);
    static std::span<const KV_SkillRule> All();
};
