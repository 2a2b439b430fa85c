/*
 * Checks how a skill's numbers follow from its level, how they become description text, and which
 * conditions let a coded effect run. The KV_Skill tests work on a bare object or a static call,
 * and the rules test looks effects up by id; no game world is started. Most checks walk a table of
 * cases.
 */
#include <gtest/gtest.h>

#include "dragon/KV_Skill.h"
#include "dragon/KV_SkillRules.h"

TEST(KV_Skill, ValuesGrowLinearlyFromLevelOneToLevelTen) {
    KV_Skill skill;
    skill.minValuePrimary = 10;
    skill.maxValuePrimary = 100;
    skill.minValueCooldown = 30;  // cooldowns shrink with the level
    skill.maxValueCooldown = 21;
    struct Case {
        int level;
        float primary;
        float cooldown;
    };
    // The level is held to 1..10, and the value is min + (max - min) * (level - 1) / 9. Level 5
    // gives 10 + 90 * 4 / 9 = 50, and a cooldown of 30 - 9 * 4 / 9 = 26.
    const Case cases[] = {{-2, 10, 30}, {0, 10, 30},   {1, 10, 30},  {2, 20, 29},
                          {5, 50, 26},  {10, 100, 21}, {20, 100, 21}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(skill.GetSkillPrimaryValue(c.level), c.primary) << "level " << c.level;
        EXPECT_FLOAT_EQ(skill.GetSkillCooldownValue(c.level), c.cooldown) << "level " << c.level;
    }
}

TEST(KV_Skill, DescriptionParametersCarryPrefixValueAndSuffix) {
    KV_Skill skill;
    skill.prefixValuePrimary = "+";
    skill.suffixValuePrimary = "%";
    skill.minValuePrimary = 10;
    skill.maxValuePrimary = 46;
    skill.suffixValueSecondary = "s";
    skill.minValueSecondary = 2;
    skill.maxValueSecondary = 3.8f;
    // Level 6 is five ninths of the way up: 10 + 36 * 5 / 9 = 30, and 2 + 1.8 * 5 / 9 = 3.
    auto params = skill.DescriptionParameters(6);
    EXPECT_EQ(params[0].first, "PRIMARY_VALUE");
    EXPECT_EQ(params[0].second, "<alpha=#AA>+30%<alpha=#66>");
    EXPECT_EQ(params[1].first, "SECONDARY_VALUE");
    EXPECT_EQ(params[1].second, "<alpha=#AA>3s<alpha=#66>");
}

TEST(KV_Skill, ValuesPrintAsPlainDecimals) {
    struct Case {
        float value;
        const char* text;
    };
    // At most two decimals, without trailing zeros; -0.001 rounds to zero and must lose its minus
    // sign.
    const Case cases[] = {{10, "10"}, {12.5f, "12.5"},     {0.25f, "0.25"},     {-3, "-3"},
                          {0, "0"},   {2.3999999f, "2.4"}, {0.333333f, "0.33"}, {-0.001f, "0"}};
    for (const auto& c : cases) EXPECT_EQ(KV_Skill::FormatValue(c.value), c.text);
}

TEST(KV_SkillRules, ConditionsThatRunEachEffect) {
    struct Case {
        int id;
        ActivateCondition condition;
        bool runs;
    };
    const Case cases[] = {
        {15, ActivateCondition::WhenEatingRoyal, true},
        {15, ActivateCondition::WhenScoring, true},  // the royal hook accepts both
        {42, ActivateCondition::WhenEatingRoyal, false},
        {42, ActivateCondition::WhenScoring, true},
        {28, ActivateCondition::WhenEatingRoyal, false},  // its scoring half needs WhenScoring
        {5, ActivateCondition::WhenDying, true},          // a button effect runs under any label
        {52, ActivateCondition::WhenColliding, false},
    };
    for (const auto& c : cases) {
        // Find returns null for an id without a rule, so this must be asserted before Accepts is
        // called.
        const KV_SkillRule* rule = KV_SkillRules::Find(c.id);
        ASSERT_NE(rule, nullptr) << c.id;
        EXPECT_EQ(rule->Accepts(c.condition), c.runs) << "skill " << c.id << " under " << ToString(c.condition);
    }
    for (int id : {1, 16, 17, 43, 47, 63}) EXPECT_EQ(KV_SkillRules::Find(id), nullptr) << id << " has no coded effect";
}
