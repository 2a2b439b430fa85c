/*
 * Draws a canvas into a target texture at scale 1, reads the pixels back and keeps them as an
 * RGB24 surface, which SavePng can write later without a renderer. The target is made by the first
 * Render and reused while the same SDL renderer is open; owner_ remembers which one made it.
 */
#include "platform/render/RenderTexture.h"

#include <system_error>

#include <SDL_image.h>

#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiDraw.h"

RenderTexture::~RenderTexture() {
    // The target belongs to the renderer that made it; it goes with that renderer if that went first.
    if (target_ && Runtime::Exists())
        if (const Renderer* r = Runtime::Current().FindModule<Renderer>(); r && r->sdl() == owner_)
            SDL_DestroyTexture(target_);
    if (pixels_) SDL_FreeSurface(pixels_);
}

bool RenderTexture::Render(const Canvas& canvas) {
    const Renderer* module = Runtime::Current().FindModule<Renderer>();
    SDL_Renderer* sdl = module ? module->sdl() : nullptr;
    if (!sdl) {
        Log("Cannot draw an off-screen picture: no renderer is open", LogLevel::Error);
        return false;
    }
    if (sdl != owner_) target_ = nullptr;  // a new renderer took the old one's textures with it
    if (!target_) {
        target_ = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
        owner_ = sdl;
        if (!target_) {
            Log(std::string("Cannot make an off-screen picture: ") + SDL_GetError(), LogLevel::Error);
            return false;
        }
    }
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(sdl, &scaleX, &scaleY);
    SDL_SetRenderTarget(sdl, target_);
    SDL_RenderSetScale(sdl, 1.0f, 1.0f);
    SDL_SetRenderDrawColor(sdl, UiDraw::Channel(clearColor.r), UiDraw::Channel(clearColor.g),
                           UiDraw::Channel(clearColor.b), 255);
    SDL_RenderClear(sdl);
    canvas.Draw(sdl);
    SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    // The read has to come before the target is switched back, because SDL_RenderReadPixels reads
    // whichever target is current.
    const bool read =
        argb && SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch) == 0;
    // Target and scale are restored before the result is checked, so a failed read leaves them
    // restored too.
    SDL_SetRenderTarget(sdl, previous);
    SDL_RenderSetScale(sdl, scaleX, scaleY);
    if (!read) {
        Log(std::string("Cannot read the off-screen picture: ") + SDL_GetError(), LogLevel::Error);
        if (argb) SDL_FreeSurface(argb);
        return false;
    }
    // The old picture is freed only after a successful read, so a failed one keeps it. A surface
    // obtained earlier from pixels() dies here.
    if (pixels_) SDL_FreeSurface(pixels_);
    pixels_ = SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(argb);
    return pixels_ != nullptr;
}

bool RenderTexture::SavePng(const std::filesystem::path& file) const {
    if (!pixels_) return false;
    std::filesystem::path part = file;
    // The suffix follows the whole name: egg.png is written as egg.png.part in the same folder,
    // then renamed over any existing egg.png.
    part += ".part";
    if (IMG_SavePNG(pixels_, part.string().c_str()) != 0) {
        Log("Cannot write " + file.string() + ": " + IMG_GetError(), LogLevel::Error);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(part, file, ec);
    if (ec) {
        Log("Cannot write " + file.string() + ": " + ec.message(), LogLevel::Error);
        // This call overwrites ec, so the rename error has to be logged first.
        std::filesystem::remove(part, ec);
        return false;
    }
    return true;
}
