#pragma once
// A localized text reference: the key of a localization table entry and its display options.

#include <string>

struct LocalizedTerm {
    std::string term;                        ///< key in the localization tables, e.g. "S_SKILLS.SKILL_3_NAME"
    bool fixForRightToLeft = false;          ///< reorder the text for right-to-left languages
    bool ignoreNumbersInRightToLeft = true;  ///< keep digits left-to-right when reordering

    bool empty() const { return term.empty(); }
};
