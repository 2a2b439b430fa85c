#pragma once
// Renders clip definitions to 16-bit mono PCM. Rendering is deterministic: the noise of each voice
// is seeded from the clip's name, never from the game's random source, so the same definition
// always gives the same samples and synthesis never disturbs a seeded run.

#include <cstdint>
#include <vector>

#include "platform/audio/SynthParams.h"

class Synthesizer {
public:
    static constexpr int kSampleRate = 22050;

    /// The whole clip. A sound lasts until its last voice (and echo) has died away; a music loop
    /// lasts exactly its steps, and notes that ring past its end continue at its start, so the
    /// loop joins without a click. The loudest sample is scaled to `peak`.
    static std::vector<int16_t> Render(const ClipDefinition& clip);

    /// Seconds a definition renders to (without rendering it).
    static double Length(const ClipDefinition& clip);
    /// How many samples Render gives for the definition (without rendering it).
    static size_t SampleCount(const ClipDefinition& clip);
};
