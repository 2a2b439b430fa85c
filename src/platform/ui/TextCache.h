#pragma once
// Rendered label textures, shared by every label and kept while they are used: a label whose text,
// size, colour and width do not change costs one look-up per frame and no glyph rendering. A
// texture not asked for in kKeepFrames frames is released.
//
// Labels without colour tags are rendered white and tinted when drawn, so fading or pulsing their
// colour never renders glyphs again; labels with colour tags bake their colours in.

#include <cstdint>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "platform/core/Math.h"
#include "platform/core/Runtime.h"

struct TextKey {
    std::string text;  ///< with its rich-text tags
    int fontSize = 36;
    bool bold = false;
    uint32_t rgb = 0xFFFFFF;  ///< colour of the untagged text, 0xRRGGBB
    int wrapWidth = 0;        ///< 0: no wrapping
    int align = 0;            ///< 0 left, 1 centre, 2 right: how lines sit against the widest one

    bool operator==(const TextKey&) const = default;
};

struct TextTexture {
    SDL_Texture* texture = nullptr;  ///< null for a text with nothing visible
    int width = 0, height = 0;       ///< pixels
    int lastUsedFrame = 0;
};

class TextCache : public RuntimeModule {
public:
    /// The current Runtime's TextCache (made on first use).
    static TextCache& Get() { return Runtime::Current().Module<TextCache>(); }

    static constexpr int kKeepFrames = 600;

    TextCache();
    ~TextCache() override;

    /// The texture for `key`, rendered on first use; null when fonts are unavailable.
    const TextTexture* Get(SDL_Renderer* renderer, const TextKey& key);
    /// Width and height the text takes, without rendering it.
    static Vector2 Measure(const TextKey& key);
    size_t size() const { return entries_.size(); }

private:
    struct Hash {
        size_t operator()(const TextKey& k) const;
    };
    TextTexture Render(SDL_Renderer* renderer, const TextKey& key);
    void Forget(bool destroyTextures);
    void Sweep();

    std::unordered_map<TextKey, TextTexture, Hash> entries_;
    SDL_Renderer* owner_ = nullptr;
    float ownerScale_ = 0.0f;
    int lastSweep_ = 0;
};
