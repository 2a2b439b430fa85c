#pragma once
// The stars of night themes: small twinkling points fixed to the view, in the upper sky.

#include <vector>

#include <SDL.h>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "world/KV_ViewDrawer.h"

class KV_StarField : public Component {
public:
    struct Star {
        Vector2 canvas{0.0f};  ///< canvas position
        float size = 8.0f;     ///< canvas pixels
        float phase = 0.0f;    ///< twinkle phase, radians
    };

    int count = 70;
    int sortingOrder = -95;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(SDL_Renderer* renderer) const;
    const std::vector<Star>& stars() const { return stars_; }

private:
    std::vector<Star> stars_;
    KV_ViewDrawer drawer_;
};
