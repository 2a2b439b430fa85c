#pragma once
// The full-screen sky behind everything: a vertical gradient read from the theme's sky material
// ("_TopColor", "_HorizonColor", "_BottomColor"; "_HorizonHeight" 0..1 from the bottom).

#include <SDL.h>

#include "platform/core/Component.h"
#include "world/KV_ViewDrawer.h"

struct MaterialProperties;

class KV_SkyImage : public Component {
public:
    const MaterialProperties* material = nullptr;
    int sortingOrder = -100;

    void OnEnable() override;
    void OnDisable() override;
    void Draw(SDL_Renderer* renderer) const;

private:
    KV_ViewDrawer drawer_;
};
