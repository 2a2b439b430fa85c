/*
 * Turns a skill's authored ranges into numbers for a level and into text for its description.
 */
#include "dragon/KV_Skill.h"

#include <algorithm>
#include <charconv>
#include <cmath>

// With min 10 and max 28, level 4 gives t = 3/9 and so 16; level 0 is clamped to 10.
float KV_Skill::LevelValue(float min, float max, int level) {
    float t = std::clamp((static_cast<float>(level) - 1.0f) / 9.0f, 0.0f, 1.0f);
    return min + (max - min) * t;
}

std::string KV_Skill::FormatValue(float value) {
    // Two decimals at most, so that float steps such as 2.3999999 read as 2.4.
    double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    if (rounded == 0.0) rounded = 0.0;  // no "-0"
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded);
    // The shortest form of a double takes at most 24 characters, so the buffer suffices; no
    // terminator is written, hence the end pointer.
    return std::string(buffer, result.ptr);
}

std::array<std::pair<std::string, std::string>, 2> KV_Skill::DescriptionParameters(int level) const {
    auto wrap = [](const std::string& prefix, float value, const std::string& suffix) {
        return "<alpha=#AA>" + prefix + FormatValue(value) + suffix + "<alpha=#66>";
    };
    return {{
        {"PRIMARY_VALUE", wrap(prefixValuePrimary, GetSkillPrimaryValue(level), suffixValuePrimary)},
        {"SECONDARY_VALUE", wrap(prefixValueSecondary, GetSkillSecondaryValue(level), suffixValueSecondary)},
    }};
}
