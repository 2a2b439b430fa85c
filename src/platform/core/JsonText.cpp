#include "platform/core/JsonText.h"

#include <string>

size_t JsonText::TooDeepAt(std::string_view text) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > kMaxDepth) return i;
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return std::string_view::npos;
}

nlohmann::json JsonText::Parse(std::string_view text) {
    if (size_t at = TooDeepAt(text); at != std::string_view::npos)
        throw nlohmann::json::parse_error::create(
            101, at + 1, "lists and objects nest deeper than " + std::to_string(kMaxDepth) + " levels",
            static_cast<const nlohmann::json*>(nullptr));
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::out_of_range& e) {
        // A number beyond a double ("1e999") is not a parse_error to the library; to a reader it is
        // a malformed text like any other, and one that throws something else crashes the game.
        throw nlohmann::json::parse_error::create(101, 0, e.what(), static_cast<const nlohmann::json*>(nullptr));
    }
}

nlohmann::json JsonText::TryParse(std::string_view text) {
    if (TooDeepAt(text) != std::string_view::npos) return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(text, nullptr, false);
}
