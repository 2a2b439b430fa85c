/*
 * Turns a label's key into a texture: the tagged text is parsed into styled runs, broken into
 * lines, drawn piece by piece into one surface in memory and uploaded through the SDL renderer.
 * Get is the entry point: it forgets the entries of a replaced renderer, sweeps out stale ones
 * from time to time, and renders on a miss. Measure runs the same parse and layout without
 * drawing. The textures belong to the cache but live inside the SDL renderer, so they may be
 * destroyed only while that renderer still exists.
 */
#include "platform/ui/TextCache.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"
#include "platform/ui/FontCache.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

namespace {

struct Faces {
    TTF_Font* regular = nullptr;
    TTF_Font* bold = nullptr;
    TTF_Font* Of(bool b) const { return b ? bold : regular; }
};

Faces FacesFor(const TextKey& key) {
    FontCache& fonts = FontCache::Get();
    // A label set bold draws every run bold; <b> makes single runs bold.
    Faces f;
    f.bold = fonts.Get(true, key.fontSize);
    // With key.bold both members hold the same font, so Of() gives bold whatever a run asks for.
    f.regular = key.bold ? f.bold : fonts.Get(false, key.fontSize);
    return f;
}

// The returned function keeps its own copy of the font pointers, so it may outlive `faces` but not
// the fonts. A missing font or an empty text measures 0.
TextMeasure MeasureWith(const Faces& faces) {
    return [faces](std::string_view text, bool bold) {
        TTF_Font* font = faces.Of(bold);
        int w = 0, h = 0;
        // The copy is needed because SDL_ttf reads up to a terminating zero, which a string_view
        // does not promise.
        if (font && !text.empty()) TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
        return w;
    };
}

Color FromRgb(uint32_t rgb) { return Math::Rgba(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)); }

// Draws straight-alpha ARGB pixels of `src` over `dst` at (x, y), multiplying their alpha by `alpha`.
void Composite(SDL_Surface* dst, SDL_Surface* src, int x, int y, float alpha) {
    for (int sy = 0; sy < src->h; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= dst->h) continue;
        auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + sy * src->pitch);
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch);
        for (int sx = 0; sx < src->w; ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= dst->w) continue;
            uint32_t sp = s[sx];
            if ((sp >> 24) == 0) continue;
            uint32_t dp = d[dx];
            if ((dp >> 24) == 0) {  // nothing there yet: the usual case, runs rarely overlap
                d[dx] = uint32_t(std::lround(float(sp >> 24) * alpha)) << 24 | (sp & 0xFFFFFFu);
                continue;
            }
            // Both layers show here. White at 0.5 over black at 0.5 gives oa = 0.5 + 0.5 * 0.5 =
            // 0.75 and a channel of 255 * 0.5 / 0.75 = 170. The division is sound because da is
            // above 0 on this path.
            float sa = float(sp >> 24) / 255.0f * alpha;
            float da = float(dp >> 24) / 255.0f;
            float oa = sa + da * (1.0f - sa);
            auto mix = [&](int shift) {
                float sc = float(sp >> shift & 0xFF), dc = float(dp >> shift & 0xFF);
                return uint32_t(std::lround((sc * sa + dc * da * (1.0f - sa)) / oa)) & 0xFF;
            };
            d[dx] = uint32_t(std::lround(oa * 255.0f)) << 24 | mix(16) << 16 | mix(8) << 8 | mix(0);
        }
    }
}

}  // namespace

// Covers the same fields as the defaulted operator==. A field missing here would cost extra
// collisions, not wrong matches.
size_t TextCache::Hash::operator()(const TextKey& k) const {
    size_t h = std::hash<std::string>()(k.text);
    auto mixIn = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mixIn(size_t(k.fontSize));
    mixIn(size_t(k.bold));
    mixIn(size_t(k.rgb));
    mixIn(size_t(k.wrapWidth));
    mixIn(size_t(k.align));
    return h;
}

TextCache::TextCache() {
    // The renderer module must outlive this cache: its SDL renderer owns the textures.
    Renderer::Get();
}

// Textures are destroyed only if their renderer is still the current one. A headless renderer at
// another scale has been recreated, so its textures are already gone and just the entries are
// dropped.
TextCache::~TextCache() {
    Renderer* r = Runtime::Exists() ? Runtime::Current().FindModule<Renderer>() : nullptr;
    bool alive = r && r->sdl() == owner_ && !(r->headless() && r->renderScale() != ownerScale_);
    Forget(alive);
}

// Pass false when the renderer has gone: its textures went with it, and destroying them again
// would touch freed memory.
void TextCache::Forget(bool destroyTextures) {
    if (destroyTextures)
        for (auto& [key, t] : entries_)
            if (t.texture) SDL_DestroyTexture(t.texture);
    entries_.clear();
}

void TextCache::Sweep() {
    const int now = Time::frameCount();
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry idle for exactly kKeepFrames stays. One last used at frame 400 survives a sweep
        // at 1000 and goes at the next, at 1601 or later.
        if (now - it->second.lastUsedFrame > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    lastSweep_ = now;
}

const TextTexture* TextCache::Get(SDL_Renderer* renderer, const TextKey& key) {
    if (!renderer) return nullptr;
    // The headless canvas renderer is recreated when the render scale changes, taking its
    // textures with it; the window's renderer lives as long as the window.
    Renderer& module = Renderer::Get();
    // Comparing pointers is not enough when headless, since a recreated renderer can get the same
    // address; the scale tells them apart.
    if (renderer != owner_ || (module.headless() && module.renderScale() != ownerScale_)) {
        Forget(false);
        owner_ = renderer;
        ownerScale_ = module.renderScale();
    }
    const int now = Time::frameCount();
    // Sweeping comes before the look-up, so the entry returned below cannot be erased by this
    // call.
    if (now - lastSweep_ > kKeepFrames) Sweep();
    auto it = entries_.find(key);
    // A result without a texture is stored too, so a blank label is not laid out again each frame.
    if (it == entries_.end()) it = entries_.emplace(key, Render(renderer, key)).first;
    it->second.lastUsedFrame = now;
    // The address survives later insertions, because unordered_map does not move its elements, and
    // ends when the entry is swept or forgotten.
    return &it->second;
}

Vector2 TextCache::Measure(const TextKey& key) {
    Faces faces = FacesFor(key);
    if (!faces.regular) return {0.0f, 0.0f};
    auto lines = TextLayout::Lines(RichText::Parse(key.text), key.wrapWidth, MeasureWith(faces));
    int w = 0;
    for (const TextLine& l : lines) w = std::max(w, l.width);
    // The widest line by the number of lines: three lines with a skip of 40 are 120 high, even if
    // one is empty.
    return {float(w), float(int(lines.size()) * TTF_FontLineSkip(faces.regular))};
}

TextTexture TextCache::Render(SDL_Renderer* renderer, const TextKey& key) {
    TextTexture out;
    Faces faces = FacesFor(key);
    if (!faces.regular || !faces.bold) return out;
    auto runs = RichText::Parse(key.text);
    auto lines = TextLayout::Lines(runs, key.wrapWidth, MeasureWith(faces));
    const int lineSkip = TTF_FontLineSkip(faces.regular);
    int w = 0;
    for (const TextLine& l : lines) w = std::max(w, l.width);
    const int h = int(lines.size()) * lineSkip;
    // Text made of spaces or line breaks alone has lines but no width, and ends here without a
    // texture.
    if (w <= 0 || h <= 0) return out;

    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return out;
    // Composite takes alpha 0 to mean that nothing has been drawn there yet.
    SDL_FillRect(block, nullptr, 0);
    const Color base = FromRgb(key.rgb);
    const float alignFactor = key.align == 1 ? 0.5f : key.align == 2 ? 1.0f : 0.0f;
    const int ascent = TTF_FontAscent(faces.regular);
    for (size_t li = 0; li < lines.size(); ++li) {
        const TextLine& line = lines[li];
        // In a block 200 wide, a line of 120 starts at 80 * 0.5 = 40 when centred and at 80 when
        // right-aligned.
        const int x0 = int(std::lround(float(w - line.width) * alignFactor));
        for (const TextPiece& piece : line.pieces) {
            const RichRun& run = runs[piece.run];
            TTF_Font* font = faces.Of(run.bold);
            Color c = run.hasColor ? run.color : base;
            // Glyphs are rendered opaque; the colour's alpha and the run's alpha are applied
            // together in Composite.
            SDL_Color sc{Uint8(std::lround(c.r * 255)), Uint8(std::lround(c.g * 255)), Uint8(std::lround(c.b * 255)),
                         255};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, piece.text.c_str(), sc);
            if (!glyphs) continue;
            if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
                SDL_Surface* converted = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
                // Freed before the result is checked, so a failed conversion leaks nothing.
                SDL_FreeSurface(glyphs);
                glyphs = converted;
                if (!glyphs) continue;
            }
            // Regular and bold share the line; their baselines line up.
            int y = int(li) * lineSkip + ascent - TTF_FontAscent(font);
            Composite(block, glyphs, x0 + piece.x, y, c.a * run.alpha);
            SDL_FreeSurface(glyphs);
        }
    }
    out.texture = SDL_CreateTextureFromSurface(renderer, block);
    SDL_FreeSurface(block);
    if (!out.texture) {
        Log(std::string("Cannot make a label texture: ") + SDL_GetError(), LogLevel::Warning);
        return out;
    }
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    out.width = w;
    out.height = h;
    return out;
}
