#pragma once
// An off-screen picture: a canvas drawn into a target of its own size instead of the screen, then
// read back as 8-bit red, green and blue. The canvas's elements are laid out in canvas coordinates
// from the top-left corner, so a w x h picture shows the canvas's top-left w x h pixels. Drawn
// with the game's renderer (its sprite and text caches serve it), between frames.

#include <filesystem>

#include <SDL.h>

#include "platform/core/Math.h"

class Canvas;

class RenderTexture {
public:
    RenderTexture(int width, int height) : width_(width), height_(height) {}
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    /// What the picture is cleared to before the canvas is drawn.
    Color clearColor{0, 0, 0, 1};

    /// Draws `canvas` into the picture and reads it back; false (logged) without a renderer.
    bool Render(const Canvas& canvas);
    /// The last rendered picture as RGB24, owned by the texture; null before the first Render.
    SDL_Surface* pixels() const { return pixels_; }
    /// Writes the last picture as PNG (through a temporary file, so no half-written file is left).
    bool SavePng(const std::filesystem::path& file) const;

private:
    int width_, height_;
    SDL_Texture* target_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    SDL_Surface* pixels_ = nullptr;
};
