#pragma once
// The press feedback of a button that needs nothing else: its sound (by name, "Click" unless
// set), the haptic "Selection" and the scale punch.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

class KV_ButtonClickAnimation : public Component {
public:
    std::string audioClipKey = "Click";
    Ref<Button> button;  ///< its own button when unset

    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClicked();

private:
    Button::Token click_ = 0;
};
