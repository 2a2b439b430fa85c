#pragma once
// A small bag of named float, colour and texture properties that a visual reads each time it draws
// ("_Cutoff" of the wipe, "BreakingLevel" and "_Dissolve" of the eggs, "_Color" tints...).
// Materials are shared by reference (std::shared_ptr<Material>): every renderer holding the same
// material sees a change at once.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/MaterialProperties.h"
#include "platform/core/Math.h"
#include "platform/core/SpriteRef.h"

class Material {
public:
    explicit Material(std::string name = "Material") : name_(std::move(name)) {}
    /// A live material from authored properties (named after their shader).
    explicit Material(const MaterialProperties& authored);

    const std::string& name() const { return name_; }

    void SetFloat(std::string_view property, float value);
    /// The property's value, or `fallback` when it was never set.
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    bool HasFloat(std::string_view property) const;

    void SetColor(std::string_view property, const Color& value);
    /// The property's value, or `fallback` (white) when it was never set.
    Color GetColor(std::string_view property, const Color& fallback = Color(1.0f)) const;
    bool HasColor(std::string_view property) const;

    void SetTexture(std::string_view property, const SpriteRef& texture);
    /// The texture property, or null when it was never set.
    const SpriteRef* GetTexture(std::string_view property) const;

private:
    // A handful of properties each: a linear search beats hashing and needs no allocation.
    template <typename List>
    static auto* Find(List& list, std::string_view property) {
        for (auto& entry : list)
            if (entry.first == property) return &entry.second;
        return static_cast<decltype(&list.front().second)>(nullptr);
    }

    std::string name_;
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, SpriteRef>> textures_;
};
