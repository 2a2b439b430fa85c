#pragma once
// The soft white disc that circle-look particles are drawn with, for every particle system.
// The disc's pixels are made once; its texture lives only through one frame's drawing, because the
// headless canvas may replace its SDL renderer between frames (a render-scale change), and a
// texture must never outlive the renderer that made it.

#include <SDL.h>

#include "platform/core/Runtime.h"

class ParticleTextures : public RuntimeModule {
public:
    /// The current Runtime's ParticleTextures (made on first use).
    static ParticleTextures& Get() { return Runtime::Current().Module<ParticleTextures>(); }

    static constexpr int kDiscPixels = 64;

    ParticleTextures();
    ~ParticleTextures() override;

    /// The disc texture for `renderer`, valid until this frame's drawing ends; null if SDL fails.
    SDL_Texture* Disc(SDL_Renderer* renderer);
    void RunPhase(FramePhase phase) override;

private:
    void Release();

    SDL_Surface* pixels_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
};
