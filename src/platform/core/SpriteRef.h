#pragma once
// A reference to a picture: an SVG path relative to assets/sprites plus optional key-colour
// replacements. Recolourable art is drawn with key colours (for example #ff00ff); the renderer
// replaces each key textually (case-insensitive) with the given colour before rasterising.

#include <string>
#include <vector>

#include "platform/core/Math.h"

struct ColorReplacement {
    std::string key;  ///< "#rrggbb", lower case
    Color color{1, 1, 1, 1};
    bool operator==(const ColorReplacement&) const = default;
};

struct SpriteRef {
    std::string path;  ///< e.g. "dragons/western_1_up.svg"; empty means no picture
    std::vector<ColorReplacement> replacements;

    bool empty() const { return path.empty(); }
    bool operator==(const SpriteRef&) const = default;
};
