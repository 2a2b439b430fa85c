#pragma once
// The authored side of a material: named float, colour and texture properties ("_TopColor",
// "BreakingLevel", "_MainTex" ...). The visual that owns the material reads the names it knows.

#include <map>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/SpriteRef.h"

struct MaterialProperties {
    std::string shader;  ///< which drawing recipe reads these properties, e.g. "SkyGradient"
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, SpriteRef> textures;

    float GetFloat(const std::string& name, float fallback = 0.0f) const {
        auto it = floats.find(name);
        return it == floats.end() ? fallback : it->second;
    }
    Color GetColor(const std::string& name, const Color& fallback = Color(1.0f)) const {
        auto it = colors.find(name);
        return it == colors.end() ? fallback : it->second;
    }
    const SpriteRef* GetTexture(const std::string& name) const {
        auto it = textures.find(name);
        return it == textures.end() ? nullptr : &it->second;
    }
};
