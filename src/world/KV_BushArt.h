#pragma once
// The bush tufts at the tower caps, drawn here as plain art in light greys so that the bush colour
// of the theme tints them (the outline stays dark).

#include <string>

class KV_BushArt {
public:
    /// Registers the art once and returns the name sprite renderers use.
    static const std::string& Name();
};
