#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

Vector2 SpriteRenderer::size() {
    if (sizeOf_ != sprite) {
        sizeOf_ = sprite;
        artSize_ = sprite.empty() ? Vector2(0.0f) : Sprites::ArtSize(sprite);
        // Art that gives no size (or is missing) is drawn as one unit square.
        if (artSize_.x <= 0 || artSize_.y <= 0) artSize_ = Vector2(pixelsPerUnit);
    }
    return artSize_ / pixelsPerUnit;
}

SDL_Texture* SpriteRenderer::Texture(SDL_Renderer* renderer, int w, int h) {
    int bucket = Sprites::SizeBucket(std::max(w, h));
    if (!texture_ || renderer != textureRenderer_ || bucket != textureBucket_ || keys != textureKeys_ ||
        sprite != textureSprite_ || replacements != textureReplacements_ ||
        Sprites::generation() != textureGeneration_) {
        SpriteRef ref{sprite, Sprites::Replacements(keys)};
        ref.replacements.insert(ref.replacements.end(), replacements.begin(), replacements.end());
        texture_ = Sprites::Get(renderer, ref, w, h);
        textureReplacements_ = replacements;
        textureRenderer_ = renderer;
        textureBucket_ = bucket;
        textureKeys_ = keys;
        textureSprite_ = sprite;
        textureGeneration_ = Sprites::generation();
    }
    Sprites::MarkUsed(texture_);
    return texture_;
}

void SpriteRenderer::Draw(SDL_Renderer* renderer, const CameraView& view) {
    if (sprite.empty()) return;
    Color tint = color;
    if (material) {
        tint *= material->GetColor("_Color");
        tint.a *= material->GetFloat("_Alpha", 1.0f);
    }
    if (tint.a <= 0.0f) return;

    const Vector2 s = size();
    const float x0 = -pivot.x * s.x, x1 = (1.0f - pivot.x) * s.x;
    const float y0 = -pivot.y * s.y, y1 = (1.0f - pivot.y) * s.y;
    const glm::mat4 m = transform().LocalToWorldMatrix();
    const Vector2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    Vector2 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 4; ++i) {
        glm::vec4 w = m * glm::vec4(local[i], 0.0f, 1.0f);
        corners_[size_t(i)] = WorldToCanvas(view, {w.x, w.y});
        lo = glm::min(lo, corners_[size_t(i)]);
        hi = glm::max(hi, corners_[size_t(i)]);
    }
    if (hi.x < 0 || hi.y < 0 || lo.x > Renderer::kCanvasWidth || lo.y > Renderer::kCanvasHeight) return;
    // A degenerate transform (a scale tweened through infinity, a zero-size camera) gives corners
    // the rasteriser cannot take: SDL's software path reads outside its buffers on them.
    const float kMaxExtent = 8.0f * Renderer::kCanvasHeight;
    if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y) ||
        hi.x - lo.x > kMaxExtent || hi.y - lo.y > kMaxExtent)
        return;

    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    const int w = int(std::ceil(glm::length(corners_[1] - corners_[0]) * scaleX));
    const int h = int(std::ceil(glm::length(corners_[3] - corners_[0]) * scaleY));
    if (w <= 0 || h <= 0) return;
    SDL_Texture* texture = Texture(renderer, w, h);
    if (!texture) return;

    auto channel = [](float c) { return Uint8(std::lround(Math::Clamp01(c) * 255.0f)); };
    const SDL_Color c{channel(tint.r), channel(tint.g), channel(tint.b), channel(tint.a)};

    // Upright art is a plain copy, which the software renderer does several times faster than
    // triangles (and faster still untinted); turned or skewed art is drawn as two triangles.
    const Vector2 ex = corners_[1] - corners_[0], ey = corners_[3] - corners_[0];
    const float lx = glm::length(ex), ly = glm::length(ey);
    const bool upright = std::abs(ex.y) <= 1e-3f * lx && std::abs(ey.x) <= 1e-3f * ly;
    if (upright) {
        // A transform that mirrors the art turns ex to the left or ey downwards.
        int flip = SDL_FLIP_NONE;
        if (flipX != (ex.x < 0)) flip |= SDL_FLIP_HORIZONTAL;
        if (flipY != (ey.y > 0)) flip |= SDL_FLIP_VERTICAL;
        SDL_FRect dst{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        // Within a pixel of the texture's own size: copy it pixel for pixel (much cheaper in
        // software, and sharper), centred where it should be.
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        if (std::abs(float(tw) - dst.w * scaleX) <= 1.0f && std::abs(float(th) - dst.h * scaleY) <= 1.0f) {
            const float cw = float(tw) / scaleX, ch = float(th) / scaleY;
            dst = {std::round((lo.x + hi.x - cw) * 0.5f * scaleX) / scaleX,
                   std::round((lo.y + hi.y - ch) * 0.5f * scaleY) / scaleY, cw, ch};
        }
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(renderer, texture, nullptr, &dst);
        else
            SDL_RenderCopyExF(renderer, texture, nullptr, &dst, 0.0, nullptr, SDL_RendererFlip(flip));
        return;
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    const float vTop = flipY ? 1.0f : 0.0f, vBottom = 1.0f - vTop;
    const Vector2 uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = {{corners_[size_t(i)].x, corners_[size_t(i)].y}, c, {uv[i].x, uv[i].y}};
    // SDL's software rasteriser reads outside the texture on triangles that reach far past the
    // target's edge, so the quad is cut to the canvas first and drawn as a fan.
    SDL_Vertex clipped[8];
    const int n = ClipToCanvas(quad, clipped);
    if (n < 3) return;
    int fan[18];
    for (int i = 0; i + 2 < n; ++i) {
        fan[i * 3] = 0;
        fan[i * 3 + 1] = i + 1;
        fan[i * 3 + 2] = i + 2;
    }
    SDL_RenderGeometry(renderer, texture, clipped, n, fan, (n - 2) * 3);
}

int SpriteRenderer::ClipToCanvas(const SDL_Vertex (&quad)[4], SDL_Vertex (&out)[8]) {
    // Sutherland-Hodgman against the four edges of the canvas, colours and texture coordinates
    // carried along. A convex quad cut by four lines has at most eight corners.
    SDL_Vertex a[8], b[8];
    int count = 4;
    for (int i = 0; i < 4; ++i) a[i] = quad[i];
    const auto lerp = [](const SDL_Vertex& p, const SDL_Vertex& q, float t) {
        SDL_Vertex r = p;
        r.position.x = p.position.x + (q.position.x - p.position.x) * t;
        r.position.y = p.position.y + (q.position.y - p.position.y) * t;
        r.tex_coord.x = p.tex_coord.x + (q.tex_coord.x - p.tex_coord.x) * t;
        r.tex_coord.y = p.tex_coord.y + (q.tex_coord.y - p.tex_coord.y) * t;
        return r;
    };
    struct Edge {
        bool alongX;
        float limit;
        bool keepBelow;
    };
    const Edge edges[4] = {{true, 0.0f, false},
                           {true, float(Renderer::kCanvasWidth), true},
                           {false, 0.0f, false},
                           {false, float(Renderer::kCanvasHeight), true}};
    SDL_Vertex* in = a;
    SDL_Vertex* next = b;
    for (const Edge& e : edges) {
        const auto inside = [&e](const SDL_Vertex& v) {
            const float x = e.alongX ? v.position.x : v.position.y;
            return e.keepBelow ? x <= e.limit : x >= e.limit;
        };
        const auto cut = [&e](const SDL_Vertex& p, const SDL_Vertex& q) {
            const float pv = e.alongX ? p.position.x : p.position.y;
            const float qv = e.alongX ? q.position.x : q.position.y;
            return (e.limit - pv) / (qv - pv);
        };
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            const SDL_Vertex& p = in[i];
            const SDL_Vertex& q = in[(i + 1) % count];
            const bool pIn = inside(p), qIn = inside(q);
            if (pIn) next[kept++] = p;
            if (pIn != qIn && kept < 8) next[kept++] = lerp(p, q, cut(p, q));
        }
        count = kept;
        std::swap(in, next);
        if (count < 3) return 0;
    }
    for (int i = 0; i < count; ++i) out[i] = in[i];
    return count;
}
