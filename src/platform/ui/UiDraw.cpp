/*
 * Maps shapes from a layout's local units, where y points up, to the canvas, where it points down,
 * and draws them with SDL. Polygon chooses the path: an upright rectangle becomes a plain fill or
 * copy, and other shapes become a triangle fan. TexturedRect calls Polygon with the rect as its
 * own texture bounds. The scratch buffers are shared between calls, so drawing must stay on one
 * thread.
 */
#include "platform/ui/UiDraw.h"

#include <algorithm>
#include <cmath>

namespace UiDraw {

// Clamps first, because a value past 255 would wrap in the cast. 0.5 gives 127.5, rounded to 128.
Uint8 Channel(float v) { return Uint8(std::lround(Math::Clamp01(v) * 255.0f)); }

namespace {

std::vector<SDL_Vertex> verts_;
std::vector<int> indices_;

// An axis-aligned quad that is the rect itself (a Simple image or a linear fill of an upright element).
bool IsUprightQuad(const RectLayout& layout, const std::vector<Vector2>& p) {
    if (p.size() != 4 || !layout.IsUpright()) return false;
    // Expects the corners as bottom left, bottom right, top right, top left. Another order is
    // still drawn, through the geometry path.
    return p[0].x == p[3].x && p[1].x == p[2].x && p[0].y == p[1].y && p[2].y == p[3].y && p[0].x < p[1].x &&
           p[0].y < p[3].y;
}

}  // namespace

void Polygon(SDL_Renderer* r, const RectLayout& layout, const std::vector<Vector2>& points, SDL_Texture* texture,
             Vector2 uvMin, Vector2 uvMax, Color color) {
    if (points.size() < 3 || color.a <= 0.0f) return;
    const Uint8 cr = Channel(color.r), cg = Channel(color.g), cb = Channel(color.b), ca = Channel(color.a);
    // Keeps the divisions below from dividing by zero when the texture bounds have no size.
    const Vector2 uvSize = glm::max(uvMax - uvMin, Vector2(1e-6f));
    if (IsUprightQuad(layout, points)) {
        Vector2 topLeft = layout.ToCanvas({points[0].x, points[3].y});
        Vector2 bottomRight = layout.ToCanvas({points[1].x, points[0].y});
        SDL_FRect dst{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
        if (!texture) {
            // Opaque fills need no blending, which the software renderer does per pixel.
            SDL_SetRenderDrawBlendMode(r, ca == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r, cr, cg, cb, ca);
            SDL_RenderFillRectF(r, &dst);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);  // what every other drawer expects
            return;
        }
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        // A fill covering x 0..100 of bounds 0..200 gets u 0..0.5, which copies 32 columns of a
        // texture 64 wide. v is flipped because texture rows run downwards.
        float u0 = (points[0].x - uvMin.x) / uvSize.x, u1 = (points[1].x - uvMin.x) / uvSize.x;
        float v0 = (uvMax.y - points[3].y) / uvSize.y, v1 = (uvMax.y - points[0].y) / uvSize.y;
        // At least one texel each way, so a very thin fill still has a source.
        SDL_Rect src{int(std::lround(u0 * float(tw))), int(std::lround(v0 * float(th))),
                     std::max(1, int(std::lround((u1 - u0) * float(tw)))),
                     std::max(1, int(std::lround((v1 - v0) * float(th))))};
        SDL_SetTextureColorMod(texture, cr, cg, cb);
        SDL_SetTextureAlphaMod(texture, ca);
        SDL_RenderCopyF(r, texture, &src, &dst);
        return;
    }
    verts_.clear();
    indices_.clear();
    for (const Vector2& p : points) {
        Vector2 c = layout.ToCanvas(p);
        SDL_Vertex v;
        v.position = {c.x, c.y};
        v.color = {cr, cg, cb, ca};
        v.tex_coord = {(p.x - uvMin.x) / uvSize.x, (uvMax.y - p.y) / uvSize.y};
        verts_.push_back(v);
    }
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4, which suits convex shapes.
    for (int i = 1; i + 1 < int(points.size()); ++i) {
        indices_.push_back(0);
        indices_.push_back(i);
        indices_.push_back(i + 1);
    }
    if (texture) {
        // The colour is in the vertices here; a tint left on the texture by the copy path would
        // multiply it again.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(r, texture, verts_.data(), int(verts_.size()), indices_.data(), int(indices_.size()));
}

void TexturedRect(SDL_Renderer* r, const RectLayout& layout, Vector2 min, Vector2 max, SDL_Texture* texture,
                  Color color) {
    static std::vector<Vector2> quad(4);
    quad[0] = min;
    quad[1] = {max.x, min.y};
    quad[2] = max;
    quad[3] = {min.x, max.y};
    Polygon(r, layout, quad, texture, min, max, color);
}

}  // namespace UiDraw
