#pragma once
// A named sound: its variants (names of synthesiser parameter sets under assets/) and the kind
// that selects its output channel.

#include <string>
#include <vector>

#include "presentation/AudioClipType.h"

class KV_AudioClip {
public:
    std::string name;                ///< the key game code uses ("Click")
    std::vector<std::string> clips;  ///< variants; at least one
    AudioClipType type = AudioClipType::Sound;

    /// A variant drawn uniformly at random, anew on every call ("" when there is none).
    const std::string& GetClip() const;
};
