#pragma once
// Rendered samples shared by every AudioSystem of the process, keyed by the definition's text:
// a definition is synthesised once even when tests create many runtimes one after the other.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/SynthParams.h"

class SynthCache {
public:
    /// The samples of `clip`, rendered now unless the same definition was rendered before.
    /// Definitions without a fingerprint are rendered every time.
    static std::shared_ptr<const std::vector<int16_t>> Samples(const ClipDefinition& clip);
    /// How many definitions have been rendered so far (cache misses).
    static int renderCount();
};
