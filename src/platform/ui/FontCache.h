#pragma once
// The label fonts (DejaVu Sans, regular and bold), opened once per pixel size.

#include <filesystem>
#include <map>
#include <utility>

#include <SDL_ttf.h>

#include "platform/core/Runtime.h"

class FontCache : public RuntimeModule {
public:
    /// The current Runtime's FontCache (made on first use).
    static FontCache& Get() { return Runtime::Current().Module<FontCache>(); }

    FontCache();
    ~FontCache() override;

    /// The face at `pixelSize` (clamped to 1..512), or null when the font file cannot be opened
    /// (logged once per face).
    TTF_Font* Get(bool bold, int pixelSize);
    static std::filesystem::path FontFile(bool bold);

private:
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
    bool ttf_ = false;
    bool warned_[2] = {false, false};
};
