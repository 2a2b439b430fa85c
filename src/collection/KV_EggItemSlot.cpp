/*
 * Shows one egg in the grid and turns a hold or a tap into a drag. Update compares the button's
 * pressed state with that of the last frame to find when the finger went down and when the tile
 * lost it. Both the hold and the tap end in the nest manager's EnableDragCanvas, and isDown marks
 * a hold still being timed.
 */
#include "collection/KV_EggItemSlot.h"

#include "collection/KV_Egg.h"
#include "collection/KV_EggItem.h"
#include "collection/KV_NestManager.h"
#include "collection/KV_NestSlot.h"
#include "content/KV_Database.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void KV_EggItemSlot::Awake() {
    if (!button) button = GetComponent<Button>();
}

void KV_EggItemSlot::Start() {
    if (!nestManager) nestManager = gameObject().GetComponentInParent<KV_NestManager>();
    Refresh();
}

void KV_EggItemSlot::OnEnable() {
    // The token is kept because OnDisable needs it to remove this same listener.
    if (button) token_ = button->AddListener([this] { EggItemSlotPressed(); });
}

void KV_EggItemSlot::OnDisable() {
    if (button) button->RemoveListener(token_);
    // Forgets a half-finished hold, so the tile does not start a drag as soon as it is enabled
    // again.
    isDown = false;
    wasPressed_ = false;
}

void KV_EggItemSlot::Refresh() {
    const KV_Egg* egg = eggItem && KV_Database::IsLoaded() ? KV_Database::Get().GetEgg(eggItem->eggID) : nullptr;
    if (eggItemImage && egg) eggItemImage->sprite = egg->shopIcon.path;
    if (timeTMP && eggItem) timeTMP->text = KV_NestSlot::SecondsToHMS(float(eggItem->remainingTime));
}

void KV_EggItemSlot::Update() {
    // The button tells when the finger went down on the tile, and when it lost it: lifted, slid
    // off, or taken by the grid's scrolling.
    const bool pressed = button && button->isPressed();
    // Needs a fresh touch in this frame as well, so a press that began earlier starts no hold.
    if (pressed && !wasPressed_ && Input::GetPointerDown()) OnPointerDown();
    if (!pressed && wasPressed_) OnPointerUp();
    wasPressed_ = pressed;
    // Real time keeps the hold the same length when game time is slowed or paused. Clearing isDown
    // makes one hold ask for the drag only once.
    if (isDown && Time::realtimeSinceStartup() - downTime > kHoldSeconds) {
        isDown = false;
        if (nestManager) nestManager->EnableDragCanvas(*this);
    }
}

void KV_EggItemSlot::OnPointerDown() {
    isDown = true;
    downTime = Time::realtimeSinceStartup();
}

void KV_EggItemSlot::OnPointerUp() { isDown = false; }

void KV_EggItemSlot::EggItemSlotPressed() {
    // Stops the hold timer, so Update does not ask for the same drag again.
    isDown = false;
    if (nestManager) nestManager->EnableDragCanvas(*this);
}

void KV_EggItemSlot::Show() {
    Transform& t = transform();
    gameObject().SetActive(true);
    // Ends a pop-in still running, so two tweens never fight over the scale.
    TweenManager::Get().Complete(t);
    TransformTween::Scale(t, Vector3(1.0f), 1.5f).From(Vector3(0.0f)).SetEase(Ease::OutElastic).SetTarget(t);
}

void KV_EggItemSlot::Hide() { gameObject().SetActive(false); }
