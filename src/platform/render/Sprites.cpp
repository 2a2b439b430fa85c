#include "platform/render/Sprites.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>
#include <vector>

#include <SDL_image.h>

#include "platform/core/Assets.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteBands.h"
#include "platform/time/Time.h"

namespace {

/// What the cache knows of a texture it made from art.
struct Made {
    SDL_Rect opaque;                // the part with something in it
    size_t bytes;                   // its pixels' memory
    std::vector<SpriteBand> bands;  // of the large ones (none for the others)
};

struct Cache {
    std::unordered_map<std::string, SDL_Texture*> textures;
    std::unordered_map<SDL_Texture*, Made> made;
    size_t bytes = 0;  // of every texture made from art
    std::map<SDL_Renderer*, SDL_Texture*> placeholders;
    std::map<std::string, std::string> registered;
    std::map<std::string, std::string> fileTexts;
    std::map<std::string, Vector2> artSizes;
    std::set<std::string> broken;  // logged once, drawn as the placeholder from then on
    uint32_t generation = 1;
    uint32_t renderersForgotten = 0;
    int rasterCount = 0;
    int clock = 0, clockFrame = -1, lastSweep = 0;  // the clock counts frames that looked art up
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

const char* const kSpritesTag = "<b><color=orange>SPRITES ► </color></b>";

void ReportOnce(const std::string& path, const std::string& why) {
    if (!TheCache().broken.insert(path).second) return;
    Log(std::string(kSpritesTag) + why + ": " + path + " (drawn as a placeholder)", LogLevel::Warning);
}

/// The SVG text of `path`, or null when it cannot be read.
const std::string* SourceText(const std::string& path) {
    Cache& c = TheCache();
    if (auto it = c.registered.find(path); it != c.registered.end()) return &it->second;
    if (auto it = c.fileTexts.find(path); it != c.fileTexts.end()) return &it->second;
    if (c.broken.count(path)) return nullptr;
    std::ifstream in(Sprites::Resolve(path), std::ios::binary);
    if (!in) {
        ReportOnce(path, "Missing sprite");
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return &(c.fileTexts[path] = text.str());
}

bool IsHex(char ch) { return std::isxdigit(static_cast<unsigned char>(ch)) != 0; }

bool SameHex(std::string_view text, size_t at, std::string_view lowerHex) {
    if (at + lowerHex.size() > text.size()) return false;
    for (size_t i = 0; i < lowerHex.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != lowerHex[i]) return false;
    return true;
}

std::string Hex(const Color& c) {
    auto channel = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
    return buf;
}

/// The number at the start of an attribute value, when it is a plain length (not a percentage).
bool LeadingLength(std::string_view value, float& out) {
    std::string s(value);
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    if (end == s.c_str() || out <= 0) return false;
    return *end != '%';
}

/// Value of the attribute `name` inside the tag text `tag`; empty when absent.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t eq = at + name.size();
        while (eq < tag.size() && std::isspace(static_cast<unsigned char>(tag[eq]))) ++eq;
        if (!startsWord || eq >= tag.size() || tag[eq] != '=') continue;
        size_t q = eq + 1;
        while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q]))) ++q;
        if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\'')) continue;
        size_t close = tag.find(tag[q], q + 1);
        if (close == std::string_view::npos) return {};
        return tag.substr(q + 1, close - q - 1);
    }
    return {};
}

Vector2 ParseArtSize(std::string_view svg) {
    size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return {0, 0};
    size_t close = svg.find('>', open);
    std::string_view tag = svg.substr(open, close == std::string_view::npos ? svg.npos : close - open);
    float w = 0, h = 0;
    if (LeadingLength(Attribute(tag, "width"), w) && LeadingLength(Attribute(tag, "height"), h)) return {w, h};
    std::string box(Attribute(tag, "viewBox"));
    std::replace(box.begin(), box.end(), ',', ' ');
    float minX, minY;
    if (std::sscanf(box.c_str(), "%f %f %f %f", &minX, &minY, &w, &h) == 4 && w > 0 && h > 0) return {w, h};
    return {0, 0};
}

SDL_Texture* Placeholder(SDL_Renderer* renderer) {
    Cache& c = TheCache();
    if (auto it = c.placeholders.find(renderer); it != c.placeholders.end()) return it->second;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (t) c.placeholders[renderer] = t;
    return t;
}

/// Cache keys start with the renderer they belong to.
std::string RendererPrefix(SDL_Renderer* renderer) {
    char head[32];
    std::snprintf(head, sizeof head, "%p|", static_cast<void*>(renderer));
    return head;
}

/// The cache's clock: frames in which art was asked for (a headless run that draws only for its
/// screenshots counts one per screenshot, so its textures are never let go between them).
int Clock() {
    Cache& c = TheCache();
    if (const int frame = Time::frameCount(); frame != c.clockFrame) {
        c.clockFrame = frame;
        ++c.clock;
    }
    return c.clock;
}

// A texture's last use is kept in its user data (clock + 1; 0 when never marked).
void Mark(SDL_Texture* texture) { SDL_SetTextureUserData(texture, reinterpret_cast<void*>(intptr_t(Clock()) + 1)); }

int LastUse(SDL_Texture* texture) { return int(reinterpret_cast<intptr_t>(SDL_GetTextureUserData(texture))) - 1; }

void ForgetTexture(Cache& c, SDL_Texture* texture) {
    if (auto it = c.made.find(texture); it != c.made.end()) {
        c.bytes -= it->second.bytes;
        c.made.erase(it);
    }
    SDL_DestroyTexture(texture);
}

/// Lets go of the textures not drawn for Sprites::kKeepFrames frames (art of screens left behind,
/// sizes a scale animation passed through); their holders fetch again on the new generation. The
/// look is taken often, so a texture goes soon after its time rather than up to twice its time
/// later, while the screen after it fills the cache.
void Sweep() {
    Cache& c = TheCache();
    const int now = Clock();
    if (now - c.lastSweep < Sprites::kSweepFrames) return;
    c.lastSweep = now;
    bool dropped = false;
    for (auto it = c.textures.begin(); it != c.textures.end();) {
        if (now - LastUse(it->second) > Sprites::kKeepFrames) {
            ForgetTexture(c, it->second);
            it = c.textures.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    if (dropped) ++c.generation;
}

SDL_Surface* Rasterise(const std::string& svg, int w, int h) {
    // Text without an <svg> element is refused here: the loader would fail on it anyway and
    // keep a little memory each time.
    if (svg.find("<svg") == std::string::npos) {
        SDL_SetError("not an SVG picture");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

// The smallest rectangle holding every pixel that is not fully transparent, one pixel wider on
// each side so a filtered draw of it reaches as far as a draw of the whole picture.
SDL_Rect OpaqueBounds(SDL_Surface* s) {
    SDL_Surface* argb =
        s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return {0, 0, s->w, s->h};
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if (row[x] >> 24) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    if (argb != s) SDL_FreeSurface(argb);
    if (x1 < 0) return {0, 0, 0, 0};
    x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
    x1 = std::min(s->w - 1, x1 + 1), y1 = std::min(s->h - 1, y1 + 1);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

SDL_Renderer* GameRenderer() {
    if (!Runtime::Exists()) return nullptr;
    Renderer* r = Runtime::Current().FindModule<Renderer>();
    return r ? r->sdl() : nullptr;
}

}  // namespace

std::filesystem::path Sprites::Resolve(const std::string& path) {
    std::filesystem::path p(path);
    return p.is_absolute() ? p : AssetPath("sprites") / p;
}

int Sprites::SizeBucket(int pixels) {
    // Sizes growing by 2^(1/8) (at least one pixel) from 8 to 4096: at most about 9% more pixels
    // than asked for, and a bucket is its own bucket.
    static const std::vector<int> buckets = [] {
        std::vector<int> b{8};
        for (int k = 1; b.back() < 4096; ++k)
            b.push_back(std::min(4096, std::max(b.back() + 1, int(std::ceil(8.0 * std::exp2(k / 8.0) - 1e-9)))));
        return b;
    }();
    auto it = std::lower_bound(buckets.begin(), buckets.end(), pixels);
    return it == buckets.end() ? buckets.back() : *it;
}

std::vector<ColorReplacement> Sprites::Replacements(const KeyColours& keys) {
    if (!keys.set) return {};
    return {{"#ff00ff", keys.primary}, {"#00ffff", keys.secondary}};
}

std::string Sprites::ReplaceColours(std::string_view svg, const std::vector<ColorReplacement>& replacements) {
    std::string out(svg);
    if (replacements.empty()) return out;
    std::vector<std::pair<std::string, std::string>> table;  // key digits (lower case) -> new digits
    for (const ColorReplacement& r : replacements) {
        std::string key = r.key.size() == 7 && r.key[0] == '#' ? r.key.substr(1) : r.key;
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
        if (key.size() == 6) table.emplace_back(key, Hex(r.color));
    }
    for (size_t at = out.find('#'); at != std::string::npos; at = out.find('#', at + 1)) {
        // A colour is 6 hex digits, or 8 with alpha (kept); longer runs are some other token.
        size_t run = 0;
        while (at + 1 + run < out.size() && IsHex(out[at + 1 + run])) ++run;
        if (run != 6 && run != 8) continue;
        for (const auto& [key, with] : table)
            if (SameHex(out, at + 1, key)) {
                out.replace(at + 1, 6, with);
                break;
            }
    }
    return out;
}

std::string Sprites::ReplaceKeyColours(std::string_view svg, const KeyColours& keys) {
    return ReplaceColours(svg, Replacements(keys));
}

void Sprites::RegisterText(const std::string& name, std::string svgText) {
    Cache& c = TheCache();
    c.registered[name] = std::move(svgText);
    c.broken.erase(name);
    c.artSizes.erase(name);
    // Textures made from an earlier text under this name are stale.
    for (auto it = c.textures.begin(); it != c.textures.end();) {
        if (it->first.find("|" + name + "|") != std::string::npos) {
            ForgetTexture(c, it->second);
            it = c.textures.erase(it);
        } else {
            ++it;
        }
    }
    ++c.generation;
}

bool Sprites::Exists(const std::string& path) {
    if (TheCache().registered.count(path)) return true;
    std::error_code ec;
    return std::filesystem::is_regular_file(Resolve(path), ec);
}

Vector2 Sprites::ArtSize(const std::string& path) {
    Cache& c = TheCache();
    if (auto it = c.artSizes.find(path); it != c.artSizes.end()) return it->second;
    const std::string* text = SourceText(path);
    Vector2 size = text ? ParseArtSize(*text) : Vector2(0, 0);
    c.artSizes[path] = size;
    return size;
}

namespace {

/// The texture of `path` with `count` replacements. A hit allocates nothing: the key is built in a
/// buffer kept from call to call, and it is the drawers' path every frame.
SDL_Texture* Lookup(SDL_Renderer* renderer, const std::string& path, const ColorReplacement* replacements, size_t count,
                    int w, int h) {
    if (!renderer) return nullptr;
    const std::string* text = SourceText(path);
    if (!text || TheCache().broken.count(path)) return Placeholder(renderer);
    w = std::max(1, w);
    h = std::max(1, h);
    // The key holds the bucket; the texture is made at the size first asked for, so art that
    // keeps its size is copied pixel for pixel, and other sizes in the bucket scale a little.
    static std::string key;
    char prefix[32], bucket[16];
    std::snprintf(prefix, sizeof prefix, "%p|", static_cast<void*>(renderer));  // as RendererPrefix
    std::snprintf(bucket, sizeof bucket, "|%d", Sprites::SizeBucket(std::max(w, h)));
    key.clear();
    key.append(prefix).append(path).append(bucket);
    for (size_t i = 0; i < count; ++i) key.append("|").append(replacements[i].key).append(Hex(replacements[i].color));
    Sweep();
    Cache& c = TheCache();
    if (auto it = c.textures.find(key); it != c.textures.end()) {
        Mark(it->second);
        return it->second;
    }

    ++c.rasterCount;
    const std::vector<ColorReplacement> wanted(replacements, replacements + count);
    SDL_Surface* surface = Rasterise(Sprites::ReplaceColours(*text, wanted), w, h);
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        if (surface) SDL_FreeSurface(surface);
        ReportOnce(path, std::string("Cannot draw sprite (") + IMG_GetError() + ")");
        return Placeholder(renderer);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    const SDL_Rect opaque = OpaqueBounds(surface);
    std::vector<SpriteBand> bands = SpriteBands::Of(surface, opaque);
    const size_t bytes = size_t(surface->w) * size_t(surface->h) * 4;
    SDL_FreeSurface(surface);
    if (!texture) {
        Log(std::string(kSpritesTag) + "Cannot make a texture for " + path + ": " + SDL_GetError(), LogLevel::Error);
        return Placeholder(renderer);
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    Mark(texture);
    c.made[texture] = {opaque, bytes, std::move(bands)};
    c.bytes += bytes;
    c.textures.emplace(key, texture);
    return texture;
}

}  // namespace

SDL_Texture* Sprites::Get(SDL_Renderer* renderer, const std::string& path, int w, int h, const KeyColours& keys) {
    if (!keys.set) return Lookup(renderer, path, nullptr, 0, w, h);
    // The same two replacements as Replacements(keys), without a vector on the heap.
    static ColorReplacement pair[2] = {{"#ff00ff", {}}, {"#00ffff", {}}};
    pair[0].color = keys.primary;
    pair[1].color = keys.secondary;
    return Lookup(renderer, path, pair, 2, w, h);
}

SDL_Texture* Sprites::Get(SDL_Renderer* renderer, const SpriteRef& sprite, int w, int h) {
    return Lookup(renderer, sprite.path, sprite.replacements.data(), sprite.replacements.size(), w, h);
}

SDL_Texture* Sprites::Get(const std::string& path, int w, int h, const KeyColours& keys) {
    SDL_Renderer* r = GameRenderer();
    return r ? Get(r, path, w, h, keys) : nullptr;
}

SDL_Texture* Sprites::Get(const SpriteRef& sprite, int w, int h) {
    SDL_Renderer* r = GameRenderer();
    return r ? Get(r, sprite, w, h) : nullptr;
}

void Sprites::ForgetRenderer(SDL_Renderer* renderer) {
    Cache& c = TheCache();
    const std::string prefix = RendererPrefix(renderer);
    for (auto it = c.textures.begin(); it != c.textures.end();) {
        if (it->first.compare(0, prefix.size(), prefix) == 0) {
            ForgetTexture(c, it->second);
            it = c.textures.erase(it);
        } else {
            ++it;
        }
    }
    if (auto it = c.placeholders.find(renderer); it != c.placeholders.end()) {
        SDL_DestroyTexture(it->second);
        c.placeholders.erase(it);
    }
    ++c.generation;
    ++c.renderersForgotten;
}

void Sprites::Clear() {
    Cache& c = TheCache();
    // Called while the renderers live (they forget their textures before they are destroyed).
    for (auto& [key, texture] : c.textures) SDL_DestroyTexture(texture);
    for (auto& [renderer, texture] : c.placeholders) SDL_DestroyTexture(texture);
    uint32_t next = c.generation + 1;
    const uint32_t forgotten = c.renderersForgotten;
    const int clock = c.clock, clockFrame = c.clockFrame;
    c = Cache{};
    c.generation = next;
    c.renderersForgotten = forgotten;
    c.clock = c.lastSweep = clock;
    c.clockFrame = clockFrame;
}

void Sprites::MarkUsed(SDL_Texture* texture) {
    if (texture) Mark(texture);
}

SDL_Rect Sprites::OpaqueRect(SDL_Texture* texture) {
    const Cache& c = TheCache();
    if (auto it = c.made.find(texture); it != c.made.end()) return it->second.opaque;
    int w = 0, h = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return {0, 0, w, h};
}

const std::vector<SpriteBand>& Sprites::Bands(SDL_Texture* texture) {
    static const std::vector<SpriteBand> kNone;
    const Cache& c = TheCache();
    auto it = c.made.find(texture);
    return it != c.made.end() ? it->second.bands : kNone;
}

uint32_t Sprites::generation() { return TheCache().generation; }
uint32_t Sprites::renderersForgotten() { return TheCache().renderersForgotten; }
int Sprites::rasterCount() { return TheCache().rasterCount; }
size_t Sprites::cachedCount() { return TheCache().textures.size(); }
size_t Sprites::cachedBytes() { return TheCache().bytes; }

std::vector<Sprites::Cached> Sprites::CachedTextures() {
    const Cache& c = TheCache();
    std::vector<Cached> list;
    list.reserve(c.textures.size());
    const int now = c.clock;
    for (const auto& [key, texture] : c.textures) {
        Cached entry;
        // The key's renderer prefix says nothing to a reader.
        entry.key = key.substr(std::min(key.size(), key.find('|') + 1));
        SDL_QueryTexture(texture, nullptr, nullptr, &entry.w, &entry.h);
        if (auto it = c.made.find(texture); it != c.made.end()) entry.bytes = it->second.bytes;
        entry.idleFrames = std::max(0, now - LastUse(texture));
        list.push_back(std::move(entry));
    }
    std::sort(list.begin(), list.end(),
              [](const Cached& a, const Cached& b) { return a.bytes != b.bytes ? a.bytes > b.bytes : a.key < b.key; });
    return list;
}
