/*
 * Looks a clip up by its fingerprint and calls Synthesizer::Render only on a miss; the cache and
 * its callers share one read-only sample vector.
 */
#include "platform/audio/SynthCache.h"

#include <map>
#include <string>

#include "platform/audio/Synthesizer.h"

namespace {
// Built on the first call, so it exists before any lookup, even during static initialisation.
std::map<std::string, std::shared_ptr<const std::vector<int16_t>>>& Cache() {
    static std::map<std::string, std::shared_ptr<const std::vector<int16_t>>> cache;
    return cache;
}
int renders = 0;
}  // namespace

std::shared_ptr<const std::vector<int16_t>> SynthCache::Samples(const ClipDefinition& clip) {
    if (!clip.fingerprint.empty()) {
        auto it = Cache().find(clip.fingerprint);
        if (it != Cache().end()) return it->second;
    }
    ++renders;
    auto samples = std::make_shared<const std::vector<int16_t>>(Synthesizer::Render(clip));
    if (!clip.fingerprint.empty()) Cache()[clip.fingerprint] = samples;
    return samples;
}

int SynthCache::renderCount() { return renders; }
