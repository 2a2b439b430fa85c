#pragma once
// One look of a world: sky, stars, mist, clouds, wind, day or night, rain, the screens' accent
// colour and the scenery.

#include <cstdint>
#include <string>

#include "platform/core/MaterialProperties.h"
#include "platform/core/Math.h"
#include "platform/core/SpriteRef.h"
#include "world/KV_EnvironmentTemplate.h"

class KV_Theme {
public:
    int32_t worldId = 0;  ///< applying the theme makes this world current
    int32_t id = 0;       ///< unique over all worlds; theme 49 gets the second bush colour
    std::string name;
    SpriteRef portrait;  ///< shown inside a portal leading here
    bool isNight = false;
    bool hasStars = false;
    bool hasMist = false;
    bool hasHighLevelClouds = false;  ///< only the high cloud layer, else the low and middle ones
    float cloudDensity = 1.0f;        ///< emission rate of every cloud layer
    float windForce = 1.0f;           ///< simulation speed of every cloud layer
    bool hasRain = false;
    Color UIAccentColor{1, 1, 1, 1};
    MaterialProperties skyMaterial;  ///< the full-screen sky ("_TopColor", "_HorizonColor", "_BottomColor")
    Color cloudColor{1, 1, 1, 1};    ///< mist and clouds
    KV_EnvironmentTemplate environmentPrefab;
};
