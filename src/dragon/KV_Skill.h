#pragma once
// A dragon's skill: its numbers (each a level-1 minimum and a level-10 maximum), its activation
// condition, texts and icon. What a skill does is fixed in the game by its id.

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "dragon/ActivateCondition.h"
#include "platform/core/LocalizedTerm.h"
#include "platform/core/SpriteRef.h"

class KV_Skill {
public:
    int32_t id = 0;  ///< selects the effect; unique
    std::string name;
    std::string description;
    LocalizedTerm localizedName;
    LocalizedTerm localizedDescription;     ///< uses the parameters "PRIMARY_VALUE" and "SECONDARY_VALUE"
    bool hasPrimaryValueModifiers = false;  ///< authoring flag
    std::string prefixValuePrimary;         ///< put before the primary value in the description
    std::string suffixValuePrimary;         ///< put after it (a unit, "%")
    bool hasSecondaryValueModifiers = false;
    std::string prefixValueSecondary;
    std::string suffixValueSecondary;
    float minValuePrimary = 0.0f;  ///< at level 1
    float maxValuePrimary = 0.0f;  ///< at level 10
    float minValueSecondary = 0.0f;
    float maxValueSecondary = 0.0f;
    bool isActive = false;          ///< has a button in the run
    float minValueCooldown = 0.0f;  ///< button cooldown in seconds at level 1
    float maxValueCooldown = 0.0f;  ///< at level 10
    ActivateCondition activateCondition = ActivateCondition::WhenScoring;
    SpriteRef icon;
    bool isProgrammed = false;  ///< authoring flag
    bool increaseRoyalAppearenceChance = false;
    bool increaseChestAppearenceChance = false;
    bool increaseEggAppearenceChance = false;
    bool increasePowerUpAppearenceChance = false;
    bool increasePortalAppearenceChance = false;

    /// The level rule: min at level 1 (or below), max at level 10 (or above), linear between;
    /// the level is the dragon's shard count.
    static float LevelValue(float min, float max, int level);

    float GetSkillPrimaryValue(int level) const { return LevelValue(minValuePrimary, maxValuePrimary, level); }
    float GetSkillSecondaryValue(int level) const { return LevelValue(minValueSecondary, maxValueSecondary, level); }
    float GetSkillCooldownValue(int level) const { return LevelValue(minValueCooldown, maxValueCooldown, level); }

    /// A value as plain decimal text with at most two decimals: "10", "12.5", "0.25".
    static std::string FormatValue(float value);
    /// The two named parameters of the description at `level`, in order "PRIMARY_VALUE",
    /// "SECONDARY_VALUE": the value with its prefix and suffix, brightened inside the dimmed text.
    std::array<std::pair<std::string, std::string>, 2> DescriptionParameters(int level) const;
};
