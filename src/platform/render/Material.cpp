/*
 * Keeps a material's floats, colours and textures in three separate lists of name and value, so
 * the same name can stand in more than one of them. Setters overwrite the entry that Find returns
 * or append a new one; getters run the same search and never add an entry.
 */
#include "platform/render/Material.h"

Material::Material(const MaterialProperties& authored) : name_(authored.shader.empty() ? "Material" : authored.shader) {
    // Copying through the setters means that a name given twice would end as one entry with the
    // later value.
    for (const auto& [name, value] : authored.floats) SetFloat(name, value);
    for (const auto& [name, value] : authored.colors) SetColor(name, value);
    for (const auto& [name, value] : authored.textures) SetTexture(name, value);
}

void Material::SetFloat(std::string_view property, float value) {
    if (float* f = Find(floats_, property))
        *f = value;
    else
        floats_.emplace_back(std::string(property), value);
}

float Material::GetFloat(std::string_view property, float fallback) const {
    const float* f = Find(floats_, property);
    return f ? *f : fallback;
}

void Material::SetColor(std::string_view property, const Color& value) {
    if (Color* c = Find(colors_, property))
        *c = value;
    else
        colors_.emplace_back(std::string(property), value);
}

Color Material::GetColor(std::string_view property, const Color& fallback) const {
    const Color* c = Find(colors_, property);
    return c ? *c : fallback;
}

bool Material::HasFloat(std::string_view property) const { return Find(floats_, property) != nullptr; }
bool Material::HasColor(std::string_view property) const { return Find(colors_, property) != nullptr; }

void Material::SetTexture(std::string_view property, const SpriteRef& texture) {
    if (SpriteRef* t = Find(textures_, property))
        *t = texture;
    else
        textures_.emplace_back(std::string(property), texture);
}

// The pointer leads into textures_, so it can dangle once a SetTexture with a new name grows the
// list.
const SpriteRef* Material::GetTexture(std::string_view property) const { return Find(textures_, property); }
