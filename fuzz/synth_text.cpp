// The sound definitions reader on any bytes: every clip is read or refused with its reason, and
// a clip it accepts is one the synthesiser can render (a sound of some length, a loop of at most
// three minutes).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/audio/SynthParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SynthParser::Parsed parsed = SynthParser::ParseText(text, "fuzz.json");
    for (const ClipDefinition& clip : parsed.clips) {
        if (clip.kind == ClipDefinition::Kind::Sound && clip.layers.empty()) std::abort();
        if (clip.kind == ClipDefinition::Kind::Music) {
            if (clip.tracks.empty()) std::abort();
            for (const MusicTrack& track : clip.tracks)
                if (track.TotalSteps() <= 0 || track.TotalSteps() * clip.StepSeconds() > 180.0) std::abort();
        }
    }
    return 0;
}

#ifdef KORVALEN_LIBFUZZER
#include "JsonValueMutator.h"

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    return JsonValueMutator::Mutate(data, size, maxSize, seed);
}
#endif
