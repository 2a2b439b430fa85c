#pragma once
// The full-screen sky behind everything: a vertical gradient read from the theme's sky material
// ("_TopColor", "_HorizonColor", "_BottomColor"; "_HorizonHeight" 0..1 from the bottom).
//
// The gradient is drawn once into a cached layer and copied, opaque, each frame. With a backdrop
// (the farthest scenery picture, when nothing is drawn between the two) the layer holds the sky
// and that picture, one picture wide, and is copied at the picture's scroll: the gradient does not
// change across the screen, so the sliding picture over it is the cached pair slid. The layer is
// drawn again only when the colours, the picture or the pixel size change.

#include <cstdint>

#include <SDL.h>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/CachedLayer.h"
#include "world/KV_SceneryImage.h"
#include "world/KV_ViewDrawer.h"

struct MaterialProperties;

class KV_SkyImage : public Component {
public:
    const MaterialProperties* material = nullptr;
    int sortingOrder = -100;

    void OnEnable() override;
    void OnDisable() override;
    void Draw(SDL_Renderer* renderer);

    /// Draws `picture` with the sky from now on (null: the sky alone); the picture stops drawing
    /// itself meanwhile.
    void SetBackdrop(KV_SceneryImage* picture);
    KV_SceneryImage* backdrop() const { return backdrop_.Get(); }
    /// How many times the cached sky was drawn.
    int cachedDraws() const { return layer_.draws(); }

private:
    /// The gradient over `width` canvas units from the left edge.
    void DrawGradient(SDL_Renderer* renderer, float width) const;
    /// The sky (and its backdrop, when given) through the cached layer; false when that cannot
    /// be used.
    bool DrawCached(SDL_Renderer* renderer, KV_SceneryImage* picture);
    uint64_t Key(const KV_SceneryImage* picture, float width, float pixels) const;

    KV_ViewDrawer drawer_;
    Ref<KV_SceneryImage> backdrop_;
    CachedLayer layer_;
};
