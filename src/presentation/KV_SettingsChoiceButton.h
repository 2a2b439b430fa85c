#pragma once
// One choice of a settings row (a quality level, a frame rate, a language): selected when the
// game's current value is this button's; a click deselects the row, selects this one and applies
// its value. The three kinds differ only in their value and what applying it does.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

class Image;
class KV_SettingsManager;
class Text;

class KV_SettingsChoiceButton : public Component {
public:
    bool isSelected = false;
    Ref<KV_SettingsManager> settingsManager;
    Ref<Button> button;
    Ref<Image> buttonImage;
    Ref<Text> buttonTMP;
    Color filledColor{1, 1, 1, 1}, unfilledColor{0, 0, 0, 1};
    std::string filledSprite = "ui/pill.svg", unfilledSprite = "ui/pill_outline.svg";
    Vector3 scalePunch{0.15f, 0.15f, 0.15f};

    void OnEnable() override;
    void OnDisable() override;
    void Select();
    void Deselect();
    void OnButtonClicked();

protected:
    /// Whether the game's current value is this button's.
    virtual bool IsCurrent() const = 0;
    /// Deselects every button of this button's row on the manager.
    virtual void DeselectRow(KV_SettingsManager& manager) = 0;
    /// Makes this button's value the game's and stores it.
    virtual void Apply() = 0;

private:
    Button::Token click_ = 0;
};
