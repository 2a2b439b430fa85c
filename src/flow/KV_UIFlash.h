#pragma once
// A full-screen flash in a colour that fades out quickly (theme changes).

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Image;

class KV_UIFlash : public Component {
public:
    Ref<Image> image;
    float duration = 0.5f;
    void Flash(Color color);
};
