#pragma once
// One page of the art gallery: a software-drawn picture of `width` x `height` pixels that art,
// labels, swatches, sky gradients and 3D eggs are laid out on, then written as PNG. Pixels are
// canvas pixels (origin top-left, y down); art goes through the game's sprite cache, labels
// through the interface's Text, eggs through the game's MeshRenderer, so the page shows what the
// game would draw.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/core/MaterialProperties.h"
#include "platform/core/Math.h"
#include "platform/core/SpriteRef.h"
#include "platform/render/Sprites.h"

class Text;
class MeshRenderer;

class GallerySheet {
public:
    struct LabelStyle {
        int size = 20;
        bool bold = false;
        Color color{1.0f};
        int align = 0;  ///< 0 left, 1 centre, 2 right
    };

    /// Starts a page on `renderer` (whose target is at least as large), cleared to `background`.
    /// `label` and `egg` are the reusable interface label and egg mesh that draw on it.
    GallerySheet(SDL_Renderer* renderer, Text& label, MeshRenderer& egg, int width, int height, Color background);

    int width() const { return width_; }
    int height() const { return height_; }

    void Fill(const SDL_Rect& rect, Color color);
    /// A vertical gradient through `stops` (position 0 = top .. 1 = bottom, ascending).
    void VerticalGradient(const SDL_Rect& rect, const std::vector<std::pair<float, Color>>& stops);
    /// The art fitted into `box`, centred, its aspect kept; returns where it was drawn.
    SDL_Rect Art(const std::string& path, const KeyColours& keys, const SDL_Rect& box);
    SDL_Rect Art(const SpriteRef& sprite, const SDL_Rect& box);
    /// The art scaled by `scale` with its bottom-left corner at `bottomLeft`, showing at most
    /// `maxWidth` art pixels of its width (wide scrolling layers show their first screenful).
    void ArtFromBottom(const SpriteRef& sprite, Vector2 bottomLeft, float scale, float maxWidth, float alpha);
    /// Text (rich-text tags allowed) wrapped at the box's width, vertically centred in it.
    void Label(const std::string& text, const SDL_Rect& box, const LabelStyle& style);
    /// The egg mesh with `material` (its "_MainTex" texture and breaking level), `pixelHeight` tall
    /// at `centre`, turned by `euler` degrees.
    void Egg(const MaterialProperties& material, Vector3 eggScale, Vector2 centre, float pixelHeight, Vector3 euler);
    /// Later drawing is cut to `rect` (none: the whole page).
    void Clip(const SDL_Rect* rect);

    /// Writes the page as PNG; false (logged) on failure.
    bool Save(const std::filesystem::path& file) const;

private:
    SDL_Renderer* renderer_;
    Text& label_;
    MeshRenderer& egg_;
    int width_, height_;
    std::vector<SDL_Vertex> vertices_;
};
