#pragma once
// The three cloud layers behind the towers (low, middle, high). The theme sets their colour,
// density and wind; a theme with high-level clouds shows only the high layer, any other the low and
// middle ones.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class KV_DriftEmitter;

class KV_CloudSystem : public Component {
public:
    Vector3 defaultLocalPosition{0.0f};
    Vector3 reverseLocalPosition{0.0f};
    Color cloudColor{1.0f};
    float windForce = 1.0f;     ///< simulation speed of every layer
    float cloudDensity = 1.0f;  ///< emission rate of every layer
    bool reverseWindDirection = false;
    Ref<KV_DriftEmitter> lowLevelClouds;
    bool lowLevelCloudsEnabled = true;
    Ref<KV_DriftEmitter> midLevelClouds;
    bool midLevelCloudsEnabled = true;
    Ref<KV_DriftEmitter> highLevelClouds;
    float highLevelCloudsSize = 3.0f;
    bool highLevelCloudsEnabled = false;

    void Start() override { Setup(); }
    void Update() override { UpdateValues(); }

    /// Places the system, configures each layer by its flag and restarts all three.
    void Setup();
    /// The same without the restart, so field changes show at once.
    void UpdateValues();

private:
    void ApplyLayer(KV_DriftEmitter* layer, bool enabled, bool high);
};
