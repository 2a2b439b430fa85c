/*
 * Converts bytes to padded base64 and back by passing each group of three bytes through a 24-bit
 * integer as four 6-bit digits, with Decode refusing the whole text at the first character out of
 * place.
 */
#include "app/Base64.h"

#include <algorithm>
#include <cstdint>

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t chunk = 0;
        for (size_t k = 0; k < 3; ++k) chunk = chunk << 8 | (k < n ? uint8_t(bytes[i + k]) : 0u);
        // A group of n bytes gives n + 1 digits, then '=' up to four: the single byte 'M' (0x4D)
        // becomes 0x4D0000, digits 19 and 16, so "TQ==".
        for (size_t k = 0; k < 4; ++k) out += k <= n ? kAlphabet[(chunk >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        size_t padding = 0;
        uint32_t chunk = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            int v = 0;
            // '=' passes only in the final group, in fourth place, or in third place when the
            // fourth is '=' too. It adds six zero bits, and the byte loop below leaves out one
            // byte for each.
            if (c == '=' && last && k >= 2 && (k == 3 || text[i + 3] == '=')) {
                ++padding;
            } else if (padding > 0 || (v = ValueOf(c)) < 0) {
                return std::nullopt;
            }
            chunk = chunk << 6 | uint32_t(v);
        }
        for (size_t k = 0; k < 3 - padding; ++k) out += char((chunk >> (16 - 8 * k)) & 0xff);
    }
    return out;
}
