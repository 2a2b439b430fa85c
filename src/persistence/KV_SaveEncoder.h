#pragma once
// Turns save texts into save file bytes (the layout of KV_SaveCodec) again and again with the same
// compressor, cipher context and buffers, so that an encoding after the first allocates nothing
// and sets nothing up. One encoder serves one thread at a time.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

class KV_SaveEncoder {
public:
    KV_SaveEncoder();
    ~KV_SaveEncoder();
    KV_SaveEncoder(const KV_SaveEncoder&) = delete;
    KV_SaveEncoder& operator=(const KV_SaveEncoder&) = delete;

    /// Compresses and encrypts `text` into `out` (which keeps its room); fails only when the
    /// compression or crypto library does, or the text is too large to be read back.
    Result Encode(std::string_view text, std::string_view password, std::vector<uint8_t>& out);

private:
    struct State;
    std::unique_ptr<State> state_;
};
