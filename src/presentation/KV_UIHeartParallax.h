#pragma once
// Two heart pictures scrolling sideways at one speed: each shows the window of its texture that
// starts at x = game time since start × scrollSpeed (y 0, width 1, height 0.9). The pictures are
// tileable strips drawn twice as wide as their frame (the frame clips them), so the window is
// shown by sliding each strip left by the window's fractional x times its frame width.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Image;

class KV_UIHeartParallax : public Component {
public:
    Ref<Image> heartForeground, heartBackground;
    float scrollSpeed = 0.1f;

    /// The texture window shown at `seconds`: x, y, width, height.
    static Vector4 Window(double seconds, float scrollSpeed);

    void Update() override;

private:
    void Slide(Image& image, float x);
};
