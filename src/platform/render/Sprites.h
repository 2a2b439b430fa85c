#pragma once
// The sprite cache: SVG art rasterised once, at the size it is drawn, into a texture of the
// renderer that draws it. Textures are cached by size bucket (steps of about 9%): the first request
// in a bucket fixes the texture's size, later ones of a slightly different size (a sprite whose
// scale wobbles) reuse it, and the caller draws the texture into its own destination rectangle.
//
// Recolourable art carries key colours that are replaced in the file text before rasterising:
// #ff00ff becomes the primary colour, #00ffff the secondary one (case-insensitive); a SpriteRef
// may name any keys it likes.
//
// Textures not drawn for kKeepFrames frames are let go; holders that keep a texture mark it as
// used each time they draw it and fetch it again when the generation changes.
//
// A path is relative to assets/sprites/ ("dragons/western_1_up.svg") unless it is absolute. Art
// can also be registered from text under a name (drawn-in-code fallbacks, tests). A file that
// cannot be read or parsed is logged once and drawn as a magenta placeholder.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "platform/core/Math.h"
#include "platform/core/SpriteRef.h"
#include "platform/render/SpriteBands.h"

/// Replacement colours for the key colours of recolourable art; ignored unless `set`.
struct KeyColours {
    Color primary{1, 0, 1, 1};
    Color secondary{0, 1, 1, 1};
    bool set = false;

    static KeyColours Of(Color primary, Color secondary) { return {primary, secondary, true}; }
    bool operator==(const KeyColours&) const = default;
};

class Sprites {
public:
    /// The texture of `path` for a `w` x `h` pixel destination (the art's aspect kept inside it),
    /// owned by the cache. Never null while `renderer` is valid: missing art gives the placeholder.
    static SDL_Texture* Get(SDL_Renderer* renderer, const std::string& path, int w, int h, const KeyColours& keys = {});
    /// The same on the game's renderer; null when no renderer is open.
    static SDL_Texture* Get(const std::string& path, int w, int h, const KeyColours& keys = {});
    /// The same for a content sprite reference with its own colour replacements.
    static SDL_Texture* Get(SDL_Renderer* renderer, const SpriteRef& sprite, int w, int h);
    static SDL_Texture* Get(const SpriteRef& sprite, int w, int h);

    /// Makes `svgText` available under `name`, as if it were a file (replaces an earlier text).
    static void RegisterText(const std::string& name, std::string svgText);
    /// Whether `path` names registered text or a readable file.
    static bool Exists(const std::string& path);
    /// Size of the art in its own pixels (the SVG's width/height, else its viewBox); (0, 0) when
    /// the art is missing or gives no size.
    static Vector2 ArtSize(const std::string& path);

    /// The pixel size a request of `pixels` is rounded up to (at least 8, at most 4096).
    static int SizeBucket(int pixels);
    /// `svg` with the key colours replaced (unchanged when `keys` is not set).
    static std::string ReplaceKeyColours(std::string_view svg, const KeyColours& keys);
    /// `svg` with every "#rrggbb" key of `replacements` replaced (case-insensitive).
    static std::string ReplaceColours(std::string_view svg, const std::vector<ColorReplacement>& replacements);
    /// The two key-colour replacements (none when `keys` is not set).
    static std::vector<ColorReplacement> Replacements(const KeyColours& keys);
    /// The file a relative path names.
    static std::filesystem::path Resolve(const std::string& path);

    /// Drops the textures of `renderer` (call before destroying it).
    static void ForgetRenderer(SDL_Renderer* renderer);
    /// Drops every texture, registered text and remembered failure.
    static void Clear();
    /// A texture not drawn for this many frames is let go (it is rasterised again when asked for).
    static constexpr int kKeepFrames = 600;
    /// Frames between two looks for textures to let go.
    static constexpr int kSweepFrames = 30;
    /// Tells the cache that a texture kept by its holder (fetched once, drawn every frame) is in use.
    static void MarkUsed(SDL_Texture* texture);
    /// The part of a texture of the cache that is not fully transparent (with a pixel of margin),
    /// so a large picture with empty margins can be drawn without them; the whole texture for
    /// one the cache did not make, an empty rectangle for a picture with nothing in it.
    static SDL_Rect OpaqueRect(SDL_Texture* texture);
    /// The bands a large texture of the cache is drawn in (see SpriteBands); empty for a small one
    /// or one the cache did not make.
    static const std::vector<SpriteBand>& Bands(SDL_Texture* texture);
    /// Changes whenever textures are dropped; holders of a texture fetch it again when it changes.
    static uint32_t generation();
    /// Changes only when a renderer is forgotten (it is about to go with every texture it made):
    /// holders of textures of their own, made on a renderer, let them go with it.
    static uint32_t renderersForgotten();
    /// Rasterisations done so far (each is a cache miss).
    static int rasterCount();
    static size_t cachedCount();
    /// The pixel memory of every texture the cache holds.
    static size_t cachedBytes();

    /// One texture of the cache, as a memory listing shows it.
    struct Cached {
        std::string key;  ///< the art's path, size bucket and colour replacements
        int w = 0, h = 0;
        size_t bytes = 0;
        int idleFrames = 0;  ///< frames of the cache's clock since it was last drawn
    };
    /// The textures the cache holds, the largest first.
    static std::vector<Cached> CachedTextures();
};
