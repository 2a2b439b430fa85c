#pragma once
// The words the hatching and collection screens show about a dragon: its level in Roman numerals,
// its skill's name and description at a level, a masked name for a dragon not yet owned, and the
// flickering name of a cosmic dragon.

#include <string>
#include <string_view>

class KV_Skill;

class KV_DragonInfoText {
public:
    /// The pool a cosmic dragon's digits are drawn from.
    static constexpr std::string_view kCharacterPool = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

    /// "I" to "IX" for 1 to 9, "MAX" above 9, "" below 1.
    static std::string IntToRomanNumbers(int number);
    /// The skill's localized name in capitals, a space and the level in Roman numerals.
    static std::string SkillTitle(const KV_Skill& skill, int level);
    /// The skill's localized description at `level`, dimmed ("<alpha=#66>" first) with its values
    /// brightened.
    static std::string SkillDescription(const KV_Skill& skill, int level);
    /// One "?" per character (UTF-8 aware).
    static std::string LockedName(std::string_view name);
    /// `name` with every decimal digit replaced by a character drawn from `pool`.
    static std::string RandomCharacterOnDigit(std::string_view name, std::string_view pool = kCharacterPool);
    /// ASCII capitals (names are authored in ASCII).
    static std::string Upper(std::string_view text);
};
