#pragma once
// The frame-time readout: the smoothed real frame time in milliseconds and frames per second,
// at the bottom centre of the screen, while the debug console is switched on.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameObject;
class Text;

class FPSDisplay : public Component {
public:
    float deltaTime = 0.0f;
    Ref<Text> label;
    Ref<GameObject> panel;  ///< shown and hidden with the readout (the label's backing); the label when unset

    void Update() override;
    /// "16.7 ms (60 fps)" for the current smoothed time.
    static void Format(float deltaTime, char* out, int size);
};
