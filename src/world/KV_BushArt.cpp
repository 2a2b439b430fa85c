/*
 * Holds the bush as SVG text and registers it under a fixed name on the first call; later calls
 * return the same static string, so callers may keep the reference.
 */
#include "world/KV_BushArt.h"

#include "platform/render/Sprites.h"

const std::string& KV_BushArt::Name() {
    static const std::string name = [] {
        const std::string n = "world/bush.svg";
        // Painted back to front: the dark silhouette, a smaller white body inside it, then
        // translucent shade and highlights. Black at 0.22 over white leaves 78% of the brightness,
        // so the shade follows the tint.
        Sprites::RegisterText(n,
                              R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="96" viewBox="0 0 128 96">
<path d="M14,88 C2,86 4,66 18,64 C14,48 34,38 46,48 C50,28 78,24 86,44 C98,34 118,44 112,62 C126,66 124,88 110,88 Z" fill="#1b1630"/>
<path d="M17,83 C8,81 10,69 21,68 C19,55 34,47 45,55 C49,36 75,33 82,51 C93,42 111,50 106,65 C117,69 116,83 107,83 Z" fill="#ffffff"/>
<path d="M17,83 C30,72 52,78 64,70 C78,78 96,70 107,83 Z" fill="#000000" fill-opacity="0.22"/>
<path d="M36,58 C40,52 46,51 50,54" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-opacity="0.6"/>
<path d="M70,44 C74,40 80,40 83,44" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-opacity="0.6"/>
<circle cx="40" cy="70" r="3" fill="#000000" fill-opacity="0.25"/>
<circle cx="80" cy="64" r="3" fill="#000000" fill-opacity="0.25"/>
</svg>)");
        return n;
    }();
    return name;
}
