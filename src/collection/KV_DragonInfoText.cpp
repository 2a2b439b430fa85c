/*
 * Builds display strings and keeps no state of its own, though SkillDescription writes its values
 * into the shared Localization object before reading the text back.
 */
#include "collection/KV_DragonInfoText.h"

#include <array>

#include "dragon/KV_Skill.h"
#include "platform/localization/Localization.h"
#include "platform/time/Random.h"

std::string KV_DragonInfoText::IntToRomanNumbers(int number) {
    static constexpr std::array<std::string_view, 9> kRoman = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    if (number < 1) return "";
    if (number > 9) return "MAX";
    return std::string(kRoman[size_t(number - 1)]);
}

std::string KV_DragonInfoText::Upper(std::string_view text) {
    std::string out(text);
    // Bytes outside a to z pass through unchanged, so multi-byte UTF-8 characters stay whole.
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return out;
}

std::string KV_DragonInfoText::SkillTitle(const KV_Skill& skill, int level) {
    const std::string name =
        skill.localizedName.empty() ? skill.name : Localization::Translate(skill.localizedName.term);
    return Upper(name) + " " + IntToRomanNumbers(level);
}

std::string KV_DragonInfoText::SkillDescription(const KV_Skill& skill, int level) {
    Localization& texts = Localization::Get();
    // The parameters must be set before Get below, so that the translated text can use this
    // level's values.
    for (const auto& [name, value] : skill.DescriptionParameters(level)) texts.SetParameter(name, value);
    const std::string description =
        skill.localizedDescription.empty() ? skill.description : texts.Get(skill.localizedDescription.term);
    return "<alpha=#66>" + description;
}

std::string KV_DragonInfoText::LockedName(std::string_view name) {
    std::string out;
    // Continuation bytes have the form 10xxxxxx and are skipped: "é" is 0xC3 0xA9, and only 0xC3
    // adds a mark.
    for (unsigned char c : name)
        if ((c & 0xC0) != 0x80) out += '?';  // count code points, not bytes
    return out;
}

std::string KV_DragonInfoText::RandomCharacterOnDigit(std::string_view name, std::string_view pool) {
    std::string out(name);
    // An empty pool has no character to draw, so the name is returned as it is.
    if (pool.empty()) return out;
    for (char& c : out)
        if (c >= '0' && c <= '9') c = pool[size_t(Random::Range(0, int(pool.size())))];
    return out;
}
