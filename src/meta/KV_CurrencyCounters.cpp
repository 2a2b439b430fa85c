/*
 * Keeps the crowns number, its panel width and the pulses in step with the saved balance. Each
 * count goes through CountUp, which records the balance in shownBalance_, sizes the boxes, starts
 * the counting tween and then calls Pulse. Update compares the live balance with shownBalance_ and
 * starts a new count when they differ.
 */
#include "meta/KV_CurrencyCounters.h"

#include "flow/KV_GameMode.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/KV_UiMotion.h"
#include "presentation/KV_ButtonFeedback.h"
#include "world/KV_Theme.h"

Vector2 KV_CurrencyCounters::Widths(size_t characters) {
    // Three digits give 180 and 308, five give 300 and 428; from six on the widths stay at 360 and
    // 488.
    if (characters > 5) return {kMaxNumberWidth, kMaxNumberWidth + kIconRoom};
    const float text = float(characters) * kCharacterWidth;
    return {text, text + kIconRoom};
}

int KV_CurrencyCounters::Balance() {
    return KV_PersistenceManager::instance ? KV_PersistenceManager::instance->saveData.crowns : 0;
}

void KV_CurrencyCounters::OnEnable() {
    if (crownsCounterButton) {
        // The lambda holds its own Ref and a copy of the punch, so it does not depend on this; a
        // later change to scalePunch reaches it at the next OnEnable.
        Ref<Button> button = crownsCounterButton;
        Vector3 punch = scalePunch;
        token_ = crownsCounterButton->AddListener([button, punch] {
            if (button) KV_ButtonFeedback::Play(button->transform(), false, punch);
        });
    }
    UpdateCurrenciesCounters();
}

void KV_CurrencyCounters::OnDisable() {
    if (crownsCounterButton) crownsCounterButton->RemoveListener(token_);
    token_ = 0;
}

void KV_CurrencyCounters::Update() {
    // CountUp stores the new balance at once, so one change starts one count rather than one per
    // frame.
    if (Balance() != shownBalance_) UpdateCurrenciesCountersAfterTransaction();
}

void KV_CurrencyCounters::Show() {
    if (KV_GameMode::instance && KV_GameMode::instance->currentTheme) {
        const Color accent = KV_GameMode::instance->currentTheme->UIAccentColor;
        if (crownsIcon) crownsIcon->color = accent;
        if (crownsTMP) crownsTMP->color = accent;
    }
    if (crownsCounterButton) crownsCounterButton->interactable = isInteractable;
    UpdateCurrenciesCounters();
}

void KV_CurrencyCounters::Hide() {
    count_.Kill();
    // Recorded here as well, or Update could see a difference and start the count that was just
    // stopped.
    shownBalance_ = Balance();
    if (crownsTMP) crownsTMP->text = std::to_string(shownBalance_);
    if (crownsCounterButton) crownsCounterButton->interactable = false;
}

void KV_CurrencyCounters::UpdateCurrenciesCounters() { CountUp(0, 1.0f); }

void KV_CurrencyCounters::UpdateCurrenciesCountersAfterTransaction() {
    count_.Kill();
    // Starts from what the label shows, so a count cut short at 120 on its way to 150 goes on from
    // 120 to a new balance of 170.
    CountUp(crownsTMP ? KV_UiMotion::ShownNumber(*crownsTMP) : 0, 1.0f);
}

void KV_CurrencyCounters::CountUp(int from, float seconds) {
    count_.Kill();
    shownBalance_ = Balance();
    const std::string number = std::to_string(shownBalance_);
    const Vector2 widths = Widths(number.size());
    if (crownsCounterPanel) crownsCounterPanel->sizeDelta = {widths.y, kHeight};
    if (!crownsTMP) return;
    if (auto* box = RectTransform::Of(crownsTMP->gameObject())) box->sizeDelta = {widths.x, kHeight};
    crownsTMP->text = number;
    Ref<Text> label = crownsTMP;
    count_ = Tween::Counter(from, shownBalance_, seconds, [label](int n) {
                 if (label) label->text = std::to_string(n);
             }).SetTarget(*crownsTMP);
    Pulse();
}

void KV_CurrencyCounters::Pulse() {
    // Old pulses are stopped first so that two tweens do not write one colour.
    textPulse_.Kill();
    iconPulse_.Kill();
    auto pulse = [this](Graphic& graphic) {
        return KV_UiMotion::ColorPulse(graphic, secondaryColor, primaryColor, 2.0f);
    };
    if (crownsTMP) textPulse_ = pulse(*crownsTMP);
    if (crownsIcon) iconPulse_ = pulse(*crownsIcon);
}
