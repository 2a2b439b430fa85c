/*
 * Opens label fonts on demand and keeps each result, failures included, until the module is
 * destroyed. Get looks in the map first and goes to the file only for a new pair of weight and
 * size.
 */
#include "platform/ui/FontCache.h"

#include <algorithm>

#include "platform/core/GameFiles.h"
#include "platform/log/Log.h"

FontCache::FontCache() {
    ttf_ = TTF_Init() == 0;
    if (!ttf_) Log(std::string("Cannot start the font renderer: ") + TTF_GetError(), LogLevel::Error);
}

FontCache::~FontCache() {
    // Fonts must be closed before TTF_Quit; failed opens are stored as null and skipped.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttf_) TTF_Quit();
}

std::filesystem::path FontCache::FontFile(bool bold) {
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::filesystem::path bundled = GameFiles::Assets() / "fonts" / name;
    // The font in the game's assets wins; the system folder is the fallback.
    if (std::filesystem::exists(bundled)) return bundled;
    return std::filesystem::path("/usr/share/fonts/truetype/dejavu") / name;
}

TTF_Font* FontCache::Get(bool bold, int pixelSize) {
    if (!ttf_) return nullptr;
    // Clamped before the key is made, so sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(bold, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(FontFile(bold).string().c_str(), pixelSize);
    if (!font && !warned_[bold]) {
        warned_[bold] = true;
        Log("Cannot open the font " + FontFile(bold).string() + ": " + TTF_GetError(), LogLevel::Error);
    }
    // Null is stored too, so a missing file is not tried again on every request.
    fonts_[key] = font;
    return font;
}
