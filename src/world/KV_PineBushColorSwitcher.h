#pragma once
// Tints a bush picture by the theme each time it is enabled: theme 49 has its own bush colour.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class SpriteRenderer;

class KV_PineBushColorSwitcher : public Component {
public:
    static constexpr int kSpecialTheme = 49;

    Ref<SpriteRenderer> bushSpriteRenderer;
    std::vector<Color> bushColors;  ///< [0] usually, [1] in the special theme
    Color shownColor{1.0f};         ///< what the bush picture is tinted with

    void OnEnable() override;
};
