/*
 * Runs a confirmation dialog from show to hide. Show resets the dialog, opens it to input and
 * scales the panel in; a button press records itself, locks both buttons and starts Hide, whose
 * last tween closes the dialog to input and clears the press flags. The egg counter feeds the
 * price text, and the price row animates towards that text. Tweens are tied to the object they
 * change, so each new animation first kills the one before it.
 */
#include "presentation/KV_Popup.h"

#include <algorithm>
#include <charconv>

#include "flow/KV_GameMode.h"
#include "meta/KV_CurrencyCounters.h"
#include "platform/core/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/KV_ButtonFeedback.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_UiMotion.h"
#include "world/KV_Theme.h"
#include "presentation/KV_Cues.h"
#include "presentation/KV_LocalizedText.h"

namespace {

// About 0.196 of full opacity for the backdrop; the dim text colour below uses 150/255, about
// 0.588.
constexpr float kDarkAlpha = 50.0f / 255.0f;
constexpr float kDimAlpha = 150.0f / 255.0f;

// Kills the running fade before starting its own, so two tweens never write the same alpha. The
// callback checks the image again because it may be gone before the fade ends.
void FadeAlpha(Ref<Image> image, float from, float to, float seconds) {
    if (!image) return;
    TweenManager::Get().Kill(*image);
    image->color.a = from;
    Tween::Value(from, to, seconds, [image](float a) {
        if (image) image->color.a = a;
    }).SetTarget(*image);
}

}  // namespace

// Leaves the popup invisible and closed to input until Show is called.
void KV_Popup::Awake() {
    SetUp();
    if (myCanvasGroup) myCanvasGroup->alpha = 0;  // created hidden
    if (fullscreenDark) fullscreenDark->color.a = 0;
}

void KV_Popup::OnEnable() {
    // The tokens are kept so that OnDisable can take off exactly these two handlers.
    if (leftOptionButton) leftToken_ = leftOptionButton->AddListener([this] { LeftButtonPressed(); });
    if (rightOptionButton) rightToken_ = rightOptionButton->AddListener([this] { RightButtonPressed(); });
}

void KV_Popup::OnDisable() {
    // Only our own handlers: the owner's action stays bound to the buttons.
    if (leftOptionButton) leftOptionButton->RemoveListener(leftToken_);
    if (rightOptionButton) rightOptionButton->RemoveListener(rightToken_);
    leftToken_ = rightToken_ = 0;
}

// Reads the raycast flag rather than the alpha, so the popup still counts as shown while Hide is
// animating; the flag falls only when the fade completes.
bool KV_Popup::isShown() const { return myCanvasGroup && myCanvasGroup->blocksRaycasts; }

// Runs at Awake and again at each Show, so a reopened popup starts from its configured state. It
// closes the group to input, which Show opens again afterwards.
void KV_Popup::SetUp() {
    if (myCanvasGroup) {
        myCanvasGroup->interactable = false;
        myCanvasGroup->blocksRaycasts = false;
    }
    if (detailsImage) detailsImage->sprite = detailsSprite;
    if (hasSlider) {
        // Each showing starts again at one egg, and the call below replaces `price` with "100".
        eggCounterValue = kMinEggs;
        OnEggCounterValueChanged();
    }
    if (subtitleTMP) subtitleTMP->gameObject().SetActive(hasSubtitle);
    if (priceCounterPanel) priceCounterPanel->gameObject().SetActive(hasPrice);
}

void KV_Popup::SetButtonsInteractable(bool interactable) {
    if (leftOptionButton) leftOptionButton->interactable = interactable;
    if (rightOptionButton) rightOptionButton->interactable = interactable;
}

void KV_Popup::Show() {
    SetUp();
    PlaySound(isError ? Sound::Error : Sound::Popup);
    if (isNest && nestCanDrag) nestCanDrag(false);
    if (hasPrice) UpdatePriceCounter();
    if (getUIColor && KV_GameMode::instance && KV_GameMode::instance->currentTheme) {
        const Color accent = KV_GameMode::instance->currentTheme->UIAccentColor;
        // Keeps the accent's colour channels and lowers only its alpha, for the subtitle and the
        // cancel caption.
        const Color dim(accent.r, accent.g, accent.b, kDimAlpha);
        if (titleTMP) titleTMP->color = accent;
        if (rightOptionTMP) rightOptionTMP->color = accent;
        if (subtitleTMP) subtitleTMP->color = dim;
        if (leftOptionTMP) leftOptionTMP->color = dim;
    }
    if (Ref<CanvasGroup> group = myCanvasGroup) {
        // A hide may still be fading this group; it is stopped before the group is made visible
        // again.
        TweenManager::Get().Kill(*group);
        group->interactable = true;
        group->blocksRaycasts = true;
        group->alpha = 1;
    }
    FadeAlpha(fullscreenDark, 0.0f, kDarkAlpha, 0.35f);
    if (popupTransform) {
        Transform& panel = popupTransform->transform();
        TweenManager::Get().Kill(panel);
        TransformTween::Scale(panel, Vector3(1.0f), 1.5f).From(Vector3(0.0f)).SetEase(Ease::OutElastic);
    }
    // A press in the previous showing left both buttons disabled.
    SetButtonsInteractable(true);
}

// The panel shrinks for 0.35 s, and only then does the group fade for 0.15 s. Both end at 0.5 s,
// together with the backdrop's fade, so the shrinking stays visible.
void KV_Popup::Hide() {
    FadeAlpha(fullscreenDark, fullscreenDark ? fullscreenDark->color.a : 0.0f, 0.0f, 0.5f);
    if (popupTransform) {
        Transform& panel = popupTransform->transform();
        TweenManager::Get().Kill(panel);
        TransformTween::Scale(panel, Vector3(0.0f), 0.35f).From(Vector3(1.0f)).SetEase(Ease::InBack);
    }
    Ref<CanvasGroup> group = myCanvasGroup;
    if (!group) return;
    TweenManager::Get().Kill(*group);
    Tween::Value(group->alpha, 0.0f, 0.15f,
                 [group](float a) {
                     if (group) group->alpha = a;
                 })
        .SetDelay(0.35f)
        .SetTarget(*group)
        .OnComplete([self = Ref<KV_Popup>(this), group] {
            // The tween can outlive the popup or its group, so both are checked before use.
            if (!self || !group) return;
            if (self->isNest && self->nestCanDrag) self->nestCanDrag(true);
            group->interactable = false;
            group->blocksRaycasts = false;
            // The flags stay set while the popup closes, so an owner can still read which button
            // was pressed.
            self->leftButtonPressed = self->rightButtonPressed = false;
        });
}

void KV_Popup::LeftButtonPressed() {
    PlaySound(Sound::Cancel);
    SetButtonsInteractable(false);
    if (leftOptionButton) ButtonClickAnimation(leftOptionButton->transform(), scalePunch);
    // Read before the flag is set, so a repeated press does not restart the hide.
    const bool already = leftButtonPressed || rightButtonPressed;
    leftButtonPressed = true;
    if (!already) Hide();
}

void KV_Popup::RightButtonPressed() {
    if (!isTransactional) PlaySound(Sound::Success_2);
    SetButtonsInteractable(false);
    if (rightOptionButton) ButtonClickAnimation(rightOptionButton->transform(), scalePunch);
    const bool already = rightButtonPressed;
    rightButtonPressed = true;
    if (!already) Hide();
}

void KV_Popup::PlusButton() {
    // At 10 eggs another press leaves the count at 10; the texts are refreshed all the same.
    eggCounterValue = std::min(kMaxEggs, eggCounterValue + 1);
    OnEggCounterValueChanged();
}

void KV_Popup::MinusButton() {
    eggCounterValue = std::max(kMinEggs, eggCounterValue - 1);
    OnEggCounterValueChanged();
}

void KV_Popup::OnEggCounterValueChanged() {
    // Three eggs give the price "300", which replaces whatever the owner had set.
    price = std::to_string(eggCounterValue * kCrownsPerEgg);
    UpdatePriceCounter();
    const std::string count = std::to_string(eggCounterValue);
    // The callback holds its own copy of the count, so whenever it runs it builds the caption for
    // that count.
    if (rightOptionTMP)
        KV_LocalizedText::Set(*rightOptionTMP, [count] {
            return Localization::Translate("S_STORE.BUY_MYSTERY_EGG_POPUP_BUY") + " " + count;
        });
    if (shinyCounter) shinyCounter->text = count;
}

void KV_Popup::UpdatePriceCounter() {
    if (!priceTMP) return;
    // What the row shows now, once any running count has reached its end.
    if (count_.IsActive()) count_.Complete();
    const std::optional<int> shownNow = KV_UiMotion::WholeNumber(priceTMP->text);
    const bool showsNumber = shownNow.has_value();
    const int shown = shownNow.value_or(0);

    // The full price is written and measured before counting starts, so the row has its final
    // width from the first frame: "1000" is sized as four characters even while the label shows
    // fewer.
    priceTMP->text = price;
    const Vector2 widths = KV_CurrencyCounters::Widths(price.size());
    if (auto* box = RectTransform::Of(priceTMP->gameObject()))
        box->sizeDelta = {widths.x, KV_CurrencyCounters::kHeight};
    if (priceCounterPanel) priceCounterPanel->sizeDelta = {widths.y, KV_CurrencyCounters::kHeight};

    // The old pulses go first, so each graphic has one tween on its colour.
    textPulse_.Kill();
    iconPulse_.Kill();
    auto pulse = [this](Graphic& graphic) {
        return KV_UiMotion::ColorPulse(graphic, secondaryColor, primaryColor, 2.0f);
    };
    if (iconImage) {
        iconImage->sprite = crownSprite;
        iconPulse_ = pulse(*iconImage);
    }
    textPulse_ = pulse(*priceTMP);

    const std::optional<int> priced = KV_UiMotion::WholeNumber(price);
    // A price that is not a whole number keeps its text, width and pulse, and only the counting is
    // left out.
    if (!priced) {
        Log("POPUP: the price \"" + price + "\" is not a whole number of crowns; it is shown as it is",
            LogLevel::Warning);
        return;
    }
    // A change on the egg counter runs on from the old price: going from 3 to 4 eggs counts from
    // 300 to 400 in 0.5 s. Otherwise the count starts at 0 and takes 1 s.
    const bool fromShown = hasSlider && showsNumber && shown != 0;
    Ref<Text> label = priceTMP;
    count_ = Tween::Counter(fromShown ? shown : 0, *priced, fromShown ? 0.5f : 1.0f, [label](int n) {
        if (label) label->text = std::to_string(n);
    });
}

void KV_Popup::ButtonClickAnimation(Transform& button, Vector3 punch) { KV_ButtonFeedback::Punch(button, punch); }
