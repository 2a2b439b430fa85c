/*
 * Turns JSON values into typed content values through a family of Read overloads with one
 * contract: true with `out` filled, or false with `why` saying what was expected. Compound types
 * are built from the simpler overloads, down to single numbers, texts and flags. Most compound
 * readers fill a local value and assign it at the end, but the vector readers write straight into
 * the target, so callers should use `out` only after true.
 */
#include "content/KV_JsonValues.h"

#include <cmath>
#include <limits>

namespace KV_JsonValues {
namespace {
// Fills consecutive floats starting at `out`, which must have room for maxCount of them. The
// length is checked before anything is written. If a later element fails, the earlier ones are
// already stored and `why` holds that element's message.
bool ReadFloats(const Json& j, size_t minCount, size_t maxCount, float* out, std::string& why) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
        why = minCount == maxCount
                  ? "expected a list of " + std::to_string(minCount) + " numbers"
                  : "expected a list of " + std::to_string(minCount) + " to " + std::to_string(maxCount) + " numbers";
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i)
        if (!Read(j[i], out[i], why)) return false;
    return true;
}
}  // namespace

bool Read(const Json& j, int32_t& out, std::string& why) {
    if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        // The range is tested in 64 bits before narrowing, so 3000000000 is refused and does not
        // wrap to a negative number. A value written as 2.0 is a floating-point number in JSON and
        // is refused as well.
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
            out = static_cast<int32_t>(v);
            return true;
        }
    } else if (j.is_number_unsigned() && j.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())) {
        out = static_cast<int32_t>(j.get<uint64_t>());
        return true;
    }
    why = "expected a whole number";
    return false;
}

bool Read(const Json& j, float& out, std::string& why) {
    // Whole numbers count as numbers too, so 1 is read as 1.0.
    if (!j.is_number()) {
        why = "expected a number";
        return false;
    }
    // A double beyond a float's range has no float value (converting it is undefined), so it is
    // refused before the conversion, as a number out of place.
    const double value = j.get<double>();
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max())) {
        why = "expected a number between -3.4e38 and 3.4e38";
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

bool Read(const Json& j, bool& out, std::string& why) {
    // Only true and false are accepted; 0 and 1 are refused.
    if (!j.is_boolean()) {
        why = "expected true or false";
        return false;
    }
    out = j.get<bool>();
    return true;
}

bool Read(const Json& j, std::string& out, std::string& why) {
    if (!j.is_string()) {
        why = "expected a text";
        return false;
    }
    out = j.get<std::string>();
    return true;
}

// Passes the address of the first component and lets ReadFloats write the others behind it, which
// relies on x, y and z lying next to each other in memory. Equal limits demand an exact length.
bool Read(const Json& j, Vector2& out, std::string& why) { return ReadFloats(j, 2, 2, &out.x, why); }
bool Read(const Json& j, Vector3& out, std::string& why) { return ReadFloats(j, 3, 3, &out.x, why); }

bool Read(const Json& j, Color& out, std::string& why) {
    if (j.is_string()) {
        if (Math::ParseHexColor(j.get<std::string>().c_str(), out)) return true;
        why = "expected a colour \"#rrggbb\" or \"#rrggbbaa\"";
        return false;
    }
    // Alpha starts at 1, so a list of three numbers such as [0.5, 0.2, 0.1] gives an opaque
    // colour. A failed list spoils only this local value.
    Color c(0, 0, 0, 1);
    if (!ReadFloats(j, 3, 4, &c.r, why)) {
        // Replaces the message from ReadFloats with one that names both accepted forms.
        why = "expected a colour \"#rrggbb\" or [r, g, b, a]";
        return false;
    }
    out = c;
    return true;
}

bool Read(const Json& j, Quaternion& out, std::string& why) {
    // The object must hold "euler" and nothing else. With an extra member it falls through to the
    // list form, which fails and explains both forms.
    if (j.is_object() && j.contains("euler") && j.size() == 1) {
        Vector3 e;
        if (!Read(j["euler"], e, why)) return false;
        out = Math::Euler(e);
        return true;
    }
    float q[4];
    if (!ReadFloats(j, 4, 4, q, why)) {
        why = "expected a rotation {\"euler\": [x, y, z]} or [x, y, z, w]";
        return false;
    }
    // The list is ordered x, y, z, w but the constructor takes w first, hence q[3] in front: [0,
    // 0, 0, 1] becomes the identity rotation. Normalising gives [0, 0, 0, 2] the same result.
    out = glm::normalize(Quaternion(q[3], q[0], q[1], q[2]));
    return true;
}

bool Read(const Json& j, AnimationCurve& out, std::string& why) {
    if (!j.is_array() || j.empty()) {
        why = "expected a curve: a list of [time, value] keys";
        return false;
    }
    std::vector<CurveKey> keys;
    for (const Json& k : j) {
        // The zeros serve as the tangents of a key that gives only time and value.
        float v[4] = {0, 0, 0, 0};
        // The size is limited to 2 or 4 before ReadFloats is called, so it cannot write past the
        // four floats, and a key with three numbers is refused.
        if (!k.is_array() || (k.size() != 2 && k.size() != 4) || !ReadFloats(k, k.size(), k.size(), v, why)) {
            why = "expected curve keys [time, value] or [time, value, inTangent, outTangent]";
            return false;
        }
        keys.push_back({v[0], v[1], v[2], v[3]});
    }
    out = AnimationCurve(std::move(keys));
    return true;
}

bool Read(const Json& j, Gradient& out, std::string& why) {
    // The tests must stay in this order: reading a member of a const Json with [] requires that
    // the member exists, so contains() comes first.
    if (!j.is_object() || !j.contains("colorKeys") || !j["colorKeys"].is_array()) {
        why = "expected a gradient {\"colorKeys\": [[t, colour] ...], \"alphaKeys\": [[t, alpha] ...]}";
        return false;
    }
    std::vector<GradientColorKey> colors;
    for (const Json& k : j["colorKeys"]) {
        GradientColorKey key;
        // The size test comes before k[0] and k[1] are read. The colour goes through the Color
        // overload, so both the text form and the list form work inside a gradient.
        if (!k.is_array() || k.size() != 2 || !Read(k[0], key.time, why) || !Read(k[1], key.color, why)) {
            why = "expected colour keys [time, colour]";
            return false;
        }
        colors.push_back(key);
    }
    std::vector<GradientAlphaKey> alphas;
    // Alpha keys are optional; without them an empty list is passed on to the gradient.
    if (j.contains("alphaKeys")) {
        if (!j["alphaKeys"].is_array()) {
            why = "expected alpha keys [time, alpha]";
            return false;
        }
        for (const Json& k : j["alphaKeys"]) {
            GradientAlphaKey key;
            if (!k.is_array() || k.size() != 2 || !Read(k[0], key.time, why) || !Read(k[1], key.alpha, why)) {
                why = "expected alpha keys [time, alpha]";
                return false;
            }
            alphas.push_back(key);
        }
    }
    out = Gradient(std::move(colors), std::move(alphas));
    return true;
}

bool Read(const Json& j, SpriteRef& out, std::string& why) {
    // A plain text is the short form of a picture: the path alone, with no colour replacements.
    if (j.is_string()) {
        out = SpriteRef{j.get<std::string>(), {}};
        return true;
    }
    if (!j.is_object() || !j.contains("path") || !j["path"].is_string()) {
        why = "expected a picture: \"path\" or {\"path\": ..., \"keys\": {...}}";
        return false;
    }
    SpriteRef sprite{j["path"].get<std::string>(), {}};
    for (const auto& [name, value] : j.items()) {
        if (name == "path") continue;
        // Any member besides "path" and "keys" is an error, so a misspelt name is reported and not
        // silently dropped.
        if (name != "keys" || !value.is_object()) {
            why = "a picture has only \"path\" and \"keys\"";
            return false;
        }
        for (const auto& [key, colour] : value.items()) {
            Color probe;
            ColorReplacement replacement;
            // The parser also takes a colour with alpha, so the length of 7, "#" and six digits,
            // limits keys to the form without it. The parsed value in `probe` is not used; only
            // the success of parsing counts.
            if (!Math::ParseHexColor(key.c_str(), probe) || key.size() != 7) {
                why = "key colour \"" + key + "\" is not \"#rrggbb\"";
                return false;
            }
            replacement.key = key;
            // Keys are stored in lower case, so "#FFAA00" and "#ffaa00" give the same key. The
            // cast to unsigned char is needed because std::tolower is undefined for negative
            // values.
            for (char& c : replacement.key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // Only the key is limited to six digits; the new colour may use any form the Color
            // overload accepts.
            if (!Read(colour, replacement.color, why)) return false;
            sprite.replacements.push_back(replacement);
        }
    }
    out = std::move(sprite);
    return true;
}

bool Read(const Json& j, MaterialProperties& out, std::string& why) {
    if (!j.is_object()) {
        why = "expected a material {\"shader\": ..., \"floats\": {...}, \"colors\": {...}, \"textures\": {...}}";
        return false;
    }
    MaterialProperties material;
    for (const auto& [name, value] : j.items()) {
        bool ok = true;
        if (name == "shader") {
            ok = Read(value, material.shader, why);
        } else if (name == "floats" && value.is_object()) {
            // After the first failure `ok` stays false and the remaining values are not read, so
            // `why` keeps the message of the first bad one. The [] operator adds the entry before
            // its value is read, which does no harm as a failed material is discarded.
            for (const auto& [key, v] : value.items()) ok = ok && Read(v, material.floats[key], why);
        } else if (name == "colors" && value.is_object()) {
            for (const auto& [key, v] : value.items()) ok = ok && Read(v, material.colors[key], why);
        } else if (name == "textures" && value.is_object()) {
            for (const auto& [key, v] : value.items()) ok = ok && Read(v, material.textures[key], why);
        } else {
            why = "unknown material part \"" + name + "\"";
            return false;
        }
        if (!ok) {
            // Puts the part's name in front of the inner message, as in "material floats: expected
            // a number".
            why = "material " + name + ": " + why;
            return false;
        }
    }
    out = std::move(material);
    return true;
}

bool Read(const Json& j, LocalizedTerm& out, std::string& why) {
    if (j.is_string()) {
        out = LocalizedTerm{j.get<std::string>()};
        return true;
    }
    if (!j.is_object() || !j.contains("term")) {
        why = "expected a localization key \"KEY\" or {\"term\": \"KEY\", ...}";
        return false;
    }
    LocalizedTerm term;
    for (const auto& [name, value] : j.items()) {
        // Picks the reader by member name. In the last branch the comma operator stores the
        // message and then yields false, so an unknown option fails in the same way as a bad
        // value.
        bool ok = name == "term"                         ? Read(value, term.term, why)
                  : name == "fixForRightToLeft"          ? Read(value, term.fixForRightToLeft, why)
                  : name == "ignoreNumbersInRightToLeft" ? Read(value, term.ignoreNumbersInRightToLeft, why)
                                                         : (why = "unknown option \"" + name + "\"", false);
        if (!ok) return false;
    }
    out = std::move(term);
    return true;
}

bool Read(const Json& j, std::array<int32_t, 3>& out, std::string& why) {
    if (!j.is_array() || j.size() != 3) {
        why = "expected a list of 3 whole numbers";
        return false;
    }
    // The values are collected here first, so a bad element leaves `out` as it was. Each one
    // follows the whole number rules above: [1, 2.5, 3] fails at its second element.
    std::array<int32_t, 3> values{};
    for (size_t i = 0; i < 3; ++i)
        if (!Read(j[i], values[i], why)) return false;
    out = values;
    return true;
}
}  // namespace KV_JsonValues
