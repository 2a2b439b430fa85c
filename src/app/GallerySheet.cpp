/*
 * Draws one gallery page into the top-left part of a renderer it does not own and saves that part
 * as a PNG. The constructor limits drawing to the page and paints its background. The drawing
 * methods then take page pixels with y down, and later calls cover earlier ones. Label and Egg set
 * up the borrowed Text and MeshRenderer anew on each call, so nothing carries over between cells.
 * Save reads back what has been drawn so far, so it comes last.
 */
#include "app/GallerySheet.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <SDL_image.h>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "platform/render/SdlColor.h"

namespace {

/// `box` shrunk to the aspect of `art` (w, h), centred.
SDL_Rect Fit(const SDL_Rect& box, Vector2 art) {
    // Art without a usable size gets the whole box, which also avoids dividing by zero below.
    if (art.x <= 0 || art.y <= 0) return box;
    // The smaller ratio wins, so the art touches the box on one axis and may be enlarged: 100 x 50
    // in a box of 170 x 170 scales by 1.7 to 170 x 85 and sits 42 pixels down.
    float scale = std::min(float(box.w) / art.x, float(box.h) / art.y);
    int w = std::max(1, int(std::lround(art.x * scale))), h = std::max(1, int(std::lround(art.y * scale)));
    return {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}

}  // namespace

GallerySheet::GallerySheet(SDL_Renderer* renderer, Text& label, MeshRenderer& egg, int width, int height,
                           Color background)
    : renderer_(renderer), label_(label), egg_(egg), width_(width), height_(height) {
    // The clip has to come before the fill: a smaller one left on the renderer by the page before
    // would cut off part of the background.
    Clip(nullptr);
    Fill({0, 0, width_, height_}, background);
}

void GallerySheet::Fill(const SDL_Rect& rect, Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &rect);
}

void GallerySheet::VerticalGradient(const SDL_Rect& rect, const std::vector<std::pair<float, Color>>& stops) {
    if (stops.empty()) return;
    vertices_.clear();
    const float left = float(rect.x), right = float(rect.x + rect.w);
    auto corner = [&](float x, float t, Color c) {
        vertices_.push_back({{x, float(rect.y) + t * float(rect.h)}, ToSdl(c), {0.0f, 0.0f}});
    };
    // Two triangles per band, with the colour set at the corners, so SDL shades evenly from the
    // upper colour to the lower one.
    auto band = [&](float t0, Color c0, float t1, Color c1) {
        corner(left, t0, c0), corner(right, t0, c0), corner(right, t1, c1);
        corner(left, t0, c0), corner(right, t1, c1), corner(left, t1, c1);
    };
    // Held flat before the first stop and after the last.
    float lastT = 0.0f;
    Color lastC = stops.front().second;
    // Positions run from 0 at the top to 1 at the bottom and must be in rising order. Stops at 0.2
    // and 0.8 give three bands: flat to 0.2, blended to 0.8, then flat to 1. Two stops at the same
    // position draw no band between them and make a hard edge.
    for (const auto& [t, c] : stops) {
        if (t > lastT) band(lastT, lastC, t, c);
        lastT = t, lastC = c;
    }
    if (lastT < 1.0f) band(lastT, lastC, 1.0f, lastC);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), nullptr, 0);
}

SDL_Rect GallerySheet::Art(const std::string& path, const KeyColours& keys, const SDL_Rect& box) {
    // The size is settled first because the sprite is requested at exactly the pixels it will
    // cover. Without a texture nothing is drawn, but the fitted rectangle is still returned.
    SDL_Rect at = Fit(box, Sprites::ArtSize(path));
    if (SDL_Texture* t = Sprites::Get(renderer_, path, at.w, at.h, keys)) SDL_RenderCopy(renderer_, t, nullptr, &at);
    return at;
}

SDL_Rect GallerySheet::Art(const SpriteRef& sprite, const SDL_Rect& box) {
    SDL_Rect at = Fit(box, Sprites::ArtSize(sprite.path));
    if (SDL_Texture* t = Sprites::Get(renderer_, sprite, at.w, at.h)) SDL_RenderCopy(renderer_, t, nullptr, &at);
    return at;
}

void GallerySheet::ArtFromBottom(const SpriteRef& sprite, Vector2 bottomLeft, float scale, float maxWidth,
                                 float alpha) {
    Vector2 art = Sprites::ArtSize(sprite.path);
    // Treated as a square of `maxWidth`, which makes `shown` 1 below and keeps its divisor from
    // being the missing width.
    if (art.x <= 0 || art.y <= 0) art = {maxWidth, maxWidth};
    const int w = std::max(1, int(std::lround(art.x * scale))), h = std::max(1, int(std::lround(art.y * scale)));
    SDL_Texture* t = Sprites::Get(renderer_, sprite, w, h);
    if (!t) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    // `maxWidth` is in the art's own units, before scaling. Art 400 wide with a limit of 300 gives
    // 0.75: the left three quarters are copied into three quarters of the width, so the picture is
    // cropped, not squeezed.
    const float shown = std::min(1.0f, maxWidth / art.x);
    // Measured on the texture's real size, which need not equal the `w` and `h` asked for.
    SDL_Rect src{0, 0, std::max(1, int(std::lround(float(tw) * shown))), th};
    SDL_FRect dst{bottomLeft.x, bottomLeft.y - float(h), float(w) * shown, float(h)};
    // The texture is shared through the cache: put its opacity back afterwards.
    SDL_SetTextureAlphaMod(t, ToSdlChannel(alpha));
    SDL_RenderCopyF(renderer_, t, &src, &dst);
    SDL_SetTextureAlphaMod(t, 255);
}

void GallerySheet::Label(const std::string& text, const SDL_Rect& box, const LabelStyle& style) {
    label_.text = text;
    label_.fontSize = style.size;
    label_.bold = style.bold;
    label_.color = style.color;
    // The style's number is cast straight to the enum, so the two must keep the same numbering.
    label_.alignment = HorizontalAlignment(style.align);
    label_.verticalAlignment = VerticalAlignment::Middle;
    // Local units have y up with the origin at the box's bottom-left corner.
    RectLayout layout;
    layout.origin = {float(box.x), float(box.y + box.h)};
    layout.min = {0.0f, 0.0f};
    layout.max = {float(box.w), float(box.h)};
    label_.Draw(renderer_, layout, 1.0f);
}

void GallerySheet::Egg(const MaterialProperties& material, Vector3 eggScale, Vector2 centre, float pixelHeight,
                       Vector3 euler) {
    // One default view serves both for turning `centre` into a world position and for drawing.
    // With two different views the egg would miss its place on the page.
    const CameraView view;
    egg_.material = std::make_shared<Material>(material);
    Transform& t = egg_.transform();
    Vector2 world = CanvasToWorld(view, centre);
    t.localPosition = {world.x, world.y, 0.0f};
    // Turns pixels into world units: if a unit covered 100 pixels, a height of 186 would become
    // 1.86, multiplied on each axis by the egg's own scale.
    t.localScale = eggScale * (pixelHeight / view.PixelsPerUnit());
    t.SetLocalEulerAngles(euler);
    egg_.Draw(renderer_, view);
}

void GallerySheet::Clip(const SDL_Rect* rect) {
    SDL_Rect page{0, 0, width_, height_};
    // Null goes back to the page's rectangle and not to an unclipped renderer, so drawing stays
    // inside the page.
    SDL_RenderSetClipRect(renderer_, rect ? rect : &page);
}

bool GallerySheet::Save(const std::filesystem::path& file) const {
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 24, SDL_PIXELFORMAT_RGB24);
    bool ok = shot != nullptr;
    SDL_Rect page{0, 0, width_, height_};
    // Only the page's corner of the larger target is read. Each step runs only if the one before
    // succeeded, and the surface is freed either way.
    ok = ok && SDL_RenderReadPixels(renderer_, &page, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
    ok = ok && IMG_SavePNG(shot, file.string().c_str()) == 0;
    if (!ok) Log("Cannot write the gallery page " + file.string() + ": " + SDL_GetError(), LogLevel::Error);
    if (shot) SDL_FreeSurface(shot);
    return ok;
}
