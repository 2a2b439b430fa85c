#pragma once
// Parsing a JSON text that may come from outside the game (a save, a content or preferences file,
// a driver line) with a bound on how deeply lists and objects nest. The document is later copied,
// compared and printed by recursive code, so a crafted text of a million brackets would overflow
// the stack long after the parse; it is refused up front instead, as any malformed text is.

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

class JsonText {
public:
    /// Deeper than any file the game writes or reads (its content nests 7 levels).
    static constexpr size_t kMaxDepth = 64;

    /// The byte offset of the first bracket that opens level kMaxDepth + 1, or npos when the text
    /// nests no deeper (brackets inside strings do not count; the text need not be valid).
    static size_t TooDeepAt(std::string_view text);
    /// nlohmann::json::parse, refusing a text that nests too deeply with the same parse_error a
    /// malformed text throws (its byte is the offending bracket's, counted from 1). A number too
    /// large for a double is a parse_error too (the library throws out_of_range for it).
    static nlohmann::json Parse(std::string_view text);
    /// The same without throwing: a discarded value on any error.
    static nlohmann::json TryParse(std::string_view text);
};
