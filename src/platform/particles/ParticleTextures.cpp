/*
 * Paints a white disc with a soft rim into a surface in memory and turns it into an SDL texture on
 * demand. Disc reuses the texture while the renderer stays the same; RunPhase drops it in the draw
 * phase, so the next frame uploads the kept pixels again without repainting them.
 */
#include "platform/particles/ParticleTextures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/Log.h"
#include "platform/render/Renderer.h"

ParticleTextures::ParticleTextures() {
    // Made after the renderer, so this module's draw phase runs after the frame is drawn.
    Renderer::Get();
}

ParticleTextures::~ParticleTextures() {
    Release();
    if (pixels_) SDL_FreeSurface(pixels_);
}

void ParticleTextures::Release() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    owner_ = nullptr;
}

void ParticleTextures::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Draw) Release();
}

SDL_Texture* ParticleTextures::Disc(SDL_Renderer* renderer) {
    if (texture_ && owner_ == renderer) return texture_;
    Release();
    if (!pixels_) {
        pixels_ = SDL_CreateRGBSurfaceWithFormat(0, kDiscPixels, kDiscPixels, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!pixels_) {
            Log(std::string("Cannot make the particle disc: ") + SDL_GetError(), LogLevel::Error);
            return nullptr;
        }
        const float r = kDiscPixels * 0.5f;
        for (int y = 0; y < kDiscPixels; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels_->pixels) + y * pixels_->pitch);
            for (int x = 0; x < kDiscPixels; ++x) {
                // Distances are taken from pixel centres. With r = 32, a pixel at d = 31 gets
                // alpha 0.5, stored as 128; from d = 32 outwards it is 0.
                float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
                // Solid inside, a two-pixel soft rim so small particles do not look square.
                float a = std::clamp((r - d) / 2.0f, 0.0f, 1.0f);
                row[x] = (Uint32(a * 255.0f + 0.5f) << 24) | 0x00ffffffu;
            }
        }
    }
    texture_ = SDL_CreateTextureFromSurface(renderer, pixels_);
    // owner_ is still null here, so a later call tries the upload again.
    if (!texture_) return nullptr;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    owner_ = renderer;
    return texture_;
}
