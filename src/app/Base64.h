#pragma once
// Bytes as text for JSON files (the standard alphabet, padded with '=').

#include <optional>
#include <string>
#include <string_view>

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    /// The bytes, or nothing when `text` is not padded base64.
    static std::optional<std::string> Decode(std::string_view text);
};
