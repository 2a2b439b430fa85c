#pragma once
// Draws one piece of SVG art in the world at its Transform (position, rotation and scale, parents
// included). Size convention: 100 pixels of art are 1 world unit at scale 1 (`pixelsPerUnit`), so a
// 256 x 256 dragon is 2.56 units wide; full-screen art (1080 x 1920) uses 192 to fill the default
// camera's view exactly. The art is rasterised at the size it covers on the canvas.
//
// Reads from its material (when set): "_Color" multiplies the tint, "_Alpha" the opacity.

#include <array>

#include <SDL.h>
#include <string>
#include <vector>

#include "platform/render/Sprites.h"
#include "platform/render/WorldRenderer.h"

class SpriteRenderer : public WorldRenderer {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    /// Path under assets/sprites/ (or registered text); empty draws nothing.
    std::string sprite;
    KeyColours keys;
    /// Further colour replacements (a content SpriteRef's), applied after the key colours.
    std::vector<ColorReplacement> replacements;
    /// Multiplies the art's colours; alpha fades it.
    Color color{1.0f};
    bool flipX = false;
    bool flipY = false;
    float pixelsPerUnit = kPixelsPerUnit;
    /// The point of the art at the Transform's position: (0, 0) bottom-left, (1, 1) top-right.
    Vector2 pivot{0.5f, 0.5f};

    /// Size of the art in world units at scale 1.
    Vector2 size();
    /// Canvas corners of the last drawing: bottom-left, bottom-right, top-right, top-left of the art.
    const std::array<Vector2, 4>& drawnCorners() const { return corners_; }

    void Draw(SDL_Renderer* renderer, const CameraView& view) override;

private:
    SDL_Texture* Texture(SDL_Renderer* renderer, int w, int h);
    /// `quad` cut to the canvas rectangle: the corners (up to eight) in `out`, their count returned.
    static int ClipToCanvas(const SDL_Vertex (&quad)[4], SDL_Vertex (&out)[8]);

    std::array<Vector2, 4> corners_{};
    // Art size of `sizeOf_`, looked up again when the sprite changes.
    std::string sizeOf_;
    Vector2 artSize_{0.0f};
    // The cached texture and what it was fetched for.
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* textureRenderer_ = nullptr;
    std::string textureSprite_;
    KeyColours textureKeys_;
    std::vector<ColorReplacement> textureReplacements_;
    int textureBucket_ = 0;
    uint32_t textureGeneration_ = 0;
};
