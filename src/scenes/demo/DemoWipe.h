#pragma once
// The demo's circular wipe: opens the screen when the scene starts; Replay() (the W key or the
// demo's button) closes it and opens it again. Tweens "_Cutoff" of its material on real time and
// draws it on the overlay.

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

class DemoWipe : public Component {
public:
    std::shared_ptr<Material> material = std::make_shared<Material>("Wipe");
    float openSeconds = 0.6f;
    float closeSeconds = 0.25f;

    /// Closes the screen, then opens it again.
    void Replay();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Open();
    int drawerId_ = 0;
};
