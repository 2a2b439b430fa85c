#pragma once
// Scrolls a scenery picture sideways: slowly by itself, faster the faster the dragon flies. While a
// run waits for the dragon's first move the picture holds still on screen.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class KV_DragonController;
class KV_SceneryImage;

class KV_Parallax : public Component {
public:
    Ref<KV_DragonController> dragon;  ///< looked up on the first frame; may be absent
    Ref<KV_SceneryImage> image;
    float scrollSpeed = 0.5f;
    Vector2 textureOffset{0.0f};

    void Start() override;
    void Update() override;
};
