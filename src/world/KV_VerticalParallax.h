#pragma once
// Scrolls a scenery picture upwards at a steady speed (rising bubbles, falling sand, drifting mist).

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class KV_SceneryImage;

class KV_VerticalParallax : public Component {
public:
    Ref<KV_SceneryImage> image;
    float scrollSpeed = 0.5f;
    Vector2 textureOffset{0.0f};

    void Start() override;
    void Update() override;
};
