#pragma once
// Conversions from the JSON of the content files to the value types of the records. Each returns
// false and says why when the JSON has the wrong shape.
//
// Spellings: colours "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1; vectors [x, y(, z)];
// rotations {"euler": [x, y, z]} in degrees or [x, y, z, w]; curves [[time, value(, in, out)] ...]
// (flat tangents when only two numbers); gradients {"colorKeys": [[t, colour] ...],
// "alphaKeys": [[t, alpha] ...]}; sprites "path" or {"path": p, "keys": {"#ff00ff": colour}};
// materials {"shader": s, "floats": {...}, "colors": {...}, "textures": {...}};
// localized terms "KEY" or {"term": "KEY", "fixForRightToLeft": b, "ignoreNumbersInRightToLeft": b}.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/AnimationCurve.h"
#include "platform/core/Gradient.h"
#include "platform/core/LocalizedTerm.h"
#include "platform/core/MaterialProperties.h"
#include "platform/core/Math.h"
#include "platform/core/SpriteRef.h"

namespace KV_JsonValues {
using Json = nlohmann::json;

bool Read(const Json& j, int32_t& out, std::string& why);
bool Read(const Json& j, float& out, std::string& why);
bool Read(const Json& j, bool& out, std::string& why);
bool Read(const Json& j, std::string& out, std::string& why);
bool Read(const Json& j, Vector2& out, std::string& why);
bool Read(const Json& j, Vector3& out, std::string& why);
bool Read(const Json& j, Color& out, std::string& why);
bool Read(const Json& j, Quaternion& out, std::string& why);
bool Read(const Json& j, AnimationCurve& out, std::string& why);
bool Read(const Json& j, Gradient& out, std::string& why);
bool Read(const Json& j, SpriteRef& out, std::string& why);
bool Read(const Json& j, MaterialProperties& out, std::string& why);
bool Read(const Json& j, LocalizedTerm& out, std::string& why);
bool Read(const Json& j, std::array<int32_t, 3>& out, std::string& why);

template <class T>
bool Read(const Json& j, std::vector<T>& out, std::string& why) {
    if (!j.is_array()) {
        why = "expected a list";
        return false;
    }
    std::vector<T> items;
    for (size_t i = 0; i < j.size(); ++i) {
        T item{};
        if (!Read(j[i], item, why)) {
            why = "entry " + std::to_string(i) + ": " + why;
            return false;
        }
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}
}  // namespace KV_JsonValues
