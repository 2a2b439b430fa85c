#pragma once
// A blink: shows `spriteB` for 0.15 s, then `spriteA` for a random 0.15 to 1 s, over and over,
// from its first frame. Switched off it stops on `spriteA`; switched on again it blinks again.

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

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Routine Blink();
    bool started_ = false;
};
