#pragma once
// The bytes of a save file: a gzip stream of the save text, encrypted with AES-128 in CBC mode
// (PKCS#7 padding). File layout, outermost first: a random 16-byte initialisation vector, then the
// ciphertext. The key is PBKDF2-HMAC-SHA1 of the password, salted with that vector, 100 iterations;
// a fresh vector is drawn for every encoding, so the same text never gives the same bytes twice.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

class KV_SaveCodec {
public:
    static constexpr size_t kIvSize = 16;
    static constexpr size_t kKeySize = 16;
    static constexpr int kKeyIterations = 100;
    /// A decompressed save larger than this is refused (a damaged or hostile file, never a save).
    static constexpr size_t kMaxTextSize = 64u << 20;

    /// Compresses and encrypts `text`; fails only when the compression or crypto library does.
    static ResultOf<std::vector<uint8_t>> Encode(std::string_view text, std::string_view password);
    /// Decrypts and decompresses; a failure names the layer at fault (short file, bad length,
    /// wrong password or damaged bytes, not gzip, truncated gzip).
    static ResultOf<std::string> Decode(std::span<const uint8_t> bytes, std::string_view password);

    /// The gzip layer alone (also used by tests and the save tool).
    static ResultOf<std::vector<uint8_t>> Gzip(std::string_view text);
    static ResultOf<std::string> Gunzip(std::span<const uint8_t> bytes);
};
