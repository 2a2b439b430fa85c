#pragma once
// Dissolves the demo's second egg away and brings it back, over and over: "_Dissolve" rises from
// 0 to 1, holds, and falls again.

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

class DemoDissolver : public Component {
public:
    std::shared_ptr<Material> material;
    float fadeSeconds = 2.5f;
    float holdSeconds = 0.6f;
    float spinSpeed = -30.0f;  // degrees per second about the up axis

    void Update() override;

private:
    float clock_ = 0.0f;
};
