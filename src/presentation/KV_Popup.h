#pragma once
// The game's one confirmation dialog: a title, an optional subtitle, a picture, an optional price
// in crowns, an optional mystery-egg counter (1 to 10, 100 crowns each), and a cancel (left) and a
// confirm (right) button. A screen that needs a confirmation owns a configured popup, sets its
// price or counter, shows it and reacts to its buttons: the owner's action is a listener of its
// own on the button, beside the popup's. The first press wins; the popup hides itself after it.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;

class KV_Popup : public Component {
public:
    static constexpr int32_t kMinEggs = 1, kMaxEggs = 10, kCrownsPerEgg = 100;

    Ref<CanvasGroup> myCanvasGroup;
    Ref<Image> fullscreenDark;  ///< darkens what lies behind while shown
    Ref<Image> detailsImage;
    Ref<RectTransform> popupTransform;  ///< the panel that scales in and out
    Ref<Text> titleTMP, subtitleTMP, leftOptionTMP, rightOptionTMP;
    Ref<Button> leftOptionButton, rightOptionButton;
    std::string detailsSprite;
    std::string titleText, subtitleText, leftOptionText, rightOptionText;
    bool hasSubtitle = false;
    bool isNest = false;  ///< while shown, the nest ring cannot be swiped
    bool hasPrice = false;
    std::string price;  ///< whole crowns as decimal text; the owner sets it before showing
    Color primaryColor{1, 1, 1, 1}, secondaryColor{1, 1, 1, 1};  ///< the price and crown pulse between them
    Ref<RectTransform> priceCounterPanel;
    Ref<Text> priceTMP;
    Ref<Image> iconImage;
    std::string crownSprite;
    bool hasSlider = false;  ///< the mystery-egg counter with its plus and minus buttons
    Ref<Text> shinyCounter;
    int32_t eggCounterValue = 1;
    bool isTransactional = false;  ///< the owner plays its own confirmation sound
    bool isError = false;          ///< shown with "Error" instead of "Popup"
    bool leftButtonPressed = false, rightButtonPressed = false;
    Vector3 scalePunch{0.15f, 0.15f, 0.15f};
    bool getUIColor = false;  ///< texts take the theme's accent colour when shown
    /// Allows (true) or blocks (false) swiping the nest ring; called for an `isNest` popup.
    std::function<void(bool canDrag)> nestCanDrag;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show();
    void Hide();
    void LeftButtonPressed();
    void RightButtonPressed();
    void PlusButton();
    void MinusButton();
    /// Lays the price row out for `price`, pulses it and counts up to it.
    void UpdatePriceCounter();
    /// Price, caption and counter text for the current count of eggs.
    void OnEggCounterValueChanged();
    /// The press feedback without a sound: "Selection" and a punch of the button's scale.
    void ButtonClickAnimation(Transform& button, Vector3 punch);

    /// Whether the popup is up (from Show until its hide has faded it out).
    bool isShown() const;

private:
    void SetUp();
    void SetButtonsInteractable(bool interactable);

    Button::Token leftToken_ = 0, rightToken_ = 0;
    Tween count_, textPulse_, iconPulse_;
};
