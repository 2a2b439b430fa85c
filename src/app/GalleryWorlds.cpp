// The gallery's world sheets: one row per world with its towers, ledge, royals, portrait and the
// sky of every theme.
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/Gallery.h"
#include "app/GalleryStyle.h"
#include "content/KV_Database.h"
#include "platform/render/Renderer.h"

using namespace GalleryStyle;

namespace {

constexpr int kSkyWidth = 200, kSkyHeight = 356, kSkyStep = 215, kSkiesLeft = 380;
// Where the horizon colour sits, from the top of the sky; the sky material blends towards its top
// and bottom colours on either side, shaped by its exponent.
constexpr float kHorizon = 0.5f;
constexpr int kBandsPerHalf = 12;

std::string ThemeFlags(const KV_Theme& t) {
    std::string out = t.isNight ? "night" : "day";
    if (t.hasStars) out += ", stars";
    if (t.hasMist) out += ", mist";
    if (t.hasRain) out += ", rain";
    if (t.environmentPrefab.sandstorm) out += ", sandstorm";
    return out;
}

}  // namespace

void Gallery::Sky(GallerySheet& sheet, const KV_Theme& theme, const SDL_Rect& rect) {
    const MaterialProperties& m = theme.skyMaterial;
    const Color top = m.GetColor("_TopColor"), horizon = m.GetColor("_HorizonColor"),
                bottom = m.GetColor("_BottomColor", horizon);
    const float exponent = std::max(0.01f, m.GetFloat("_Exponent", 1.0f));
    std::vector<std::pair<float, Color>> stops;
    for (int k = 0; k <= 2 * kBandsPerHalf; ++k) {
        const float t = float(k) / float(2 * kBandsPerHalf);
        const bool above = t < kHorizon;
        // 1 at the sky's top or bottom edge, 0 at the horizon.
        const float d = above ? (kHorizon - t) / kHorizon : (t - kHorizon) / (1.0f - kHorizon);
        stops.push_back({t, glm::mix(horizon, above ? top : bottom, std::pow(d, exponent))});
    }
    sheet.VerticalGradient(rect, stops);

    // The scenery layers over it, as on the canvas shrunk to the thumbnail: each layer's bottom
    // edge at its height above the screen's bottom, wide layers showing their first screenful.
    sheet.Clip(&rect);
    const float scale = float(rect.w) / float(Renderer::kCanvasWidth);
    for (const KV_SceneryLayer& layer : theme.environmentPrefab.layers) {
        const Vector2 bottomLeft{float(rect.x), float(rect.y) + float(rect.h) * (1.0f - layer.height)};
        sheet.ArtFromBottom(layer.sprite, bottomLeft, scale, float(Renderer::kCanvasWidth), layer.alpha);
    }
    sheet.Clip(nullptr);
}

bool Gallery::Worlds() {
    const auto& worlds = KV_Database::Get().worlds;
    size_t themes = 1;
    for (const KV_World& w : worlds) themes = std::max(themes, w.themes.size());
    const int cellWidth = kSkiesLeft + int(themes) * kSkyStep;
    return Pages("worlds", "Worlds", int(worlds.size()), {1, 4, cellWidth, 470},
                 [&](GallerySheet& s, const SDL_Rect& c, int i) {
                     const KV_World& w = worlds[size_t(i)];
                     s.Label(Named(w.id, w.name), {c.x + 12, c.y + 6, kSkiesLeft - 20, 32}, Title(24));
                     s.Art(w.tile.topTowerSprite, {c.x + 12, c.y + 44, 64, 376});
                     s.Art(w.tile.bottomTowerSprite, {c.x + 86, c.y + 44, 64, 376});
                     s.Label("top", {c.x + 12, c.y + 424, 64, 22}, Caption(14));
                     s.Label("bottom", {c.x + 86, c.y + 424, 64, 22}, Caption(14));

                     s.Art(w.tile.platformSprite, {c.x + 170, c.y + 50, 190, 62});
                     s.Label("platform", {c.x + 170, c.y + 114, 190, 20}, Caption(14));
                     for (size_t k = 0; k < w.royals.size() && k < 2; ++k) {
                         const SDL_Rect box{c.x + 170 + int(k) * 100, c.y + 146, 90, 90};
                         s.Art(w.royals[k]->idle, box);
                         s.Label(w.royals[k]->name, {box.x - 4, box.y + 92, 98, 36}, Caption(13));
                     }
                     s.Art(w.portrait, {c.x + 180, c.y + 278, 170, 150});
                     s.Label("portrait", {c.x + 170, c.y + 430, 190, 20}, Caption(14));

                     for (size_t t = 0; t < w.themes.size(); ++t) {
                         const KV_Theme& theme = *w.themes[t];
                         const SDL_Rect sky{c.x + kSkiesLeft + int(t) * kSkyStep, c.y + 44, kSkyWidth, kSkyHeight};
                         Sky(s, theme, sky);
                         s.Label(Named(theme.id, theme.name), {sky.x, sky.y + sky.h + 4, sky.w, 44},
                                 {16, false, Color(1.0f), 1});
                         s.Label(ThemeFlags(theme), {sky.x, sky.y + sky.h + 46, sky.w, 20}, Caption(13));
                     }
                 });
}
