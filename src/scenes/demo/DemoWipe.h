#pragma once
// The demo's circular wipe: opens the screen when the scene starts and, on the W key, closes and
// opens it again. Drives "_Cutoff" of its material on real time and draws it on the overlay.

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

class DemoWipe : public Component {
public:
    std::shared_ptr<Material> material = std::make_shared<Material>("Wipe");
    float openSeconds = 0.6f;
    float closeSeconds = 0.25f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int drawerId_ = 0;
    float clock_ = 0.0f;
    bool closing_ = false;
};
