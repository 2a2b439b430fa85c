#pragma once
// A blink: shows `spriteB` for 0.15 s, then `spriteA` for a random 0.15 to 1 s, over and over.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/time/Routine.h"

class Image;

class KV_ImageSpriteSwitcher : public Component {
public:
    static constexpr float kBlinkSeconds = 0.15f;
    Ref<Image> image;  ///< its own picture when unset
    std::string spriteA, spriteB;

    void Start() override;

private:
    Routine Blink();
};
