#pragma once
// The full-screen sky behind everything: a vertical gradient read from the theme's sky material
// ("_TopColor", "_HorizonColor", "_BottomColor"; "_HorizonHeight" 0..1 from the bottom).

#include "platform/core/Component.h"

struct MaterialProperties;

class KV_SkyImage : public Component {
public:
    const MaterialProperties* material = nullptr;
    int sortingOrder = -100;
};
