/*
 * Builds a bench screen for trying the two kinds of popup without a store. Missing managers are
 * created first, then the canvas with its PopupTestScreen, then the open buttons, and the popups
 * last. The buttons and answers are created before the popups exist, so they reach them through
 * the screen's Refs at press time. Each answer ends in PopupTestScreen::Answer, which counts it
 * and shows its words.
 */
#include "scenes/PopupTestScene.h"

#include "content/KV_Database.h"
#include "flow/KV_GameMode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_Popup.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_VibrationManager.h"
#include "scenes/PopupBuild.h"
#include "scenes/UiBuild.h"
#include "presentation/KV_Cues.h"

void PopupTestScreen::Answer(const std::string& words, bool confirmed) {
    // The conditional picks the counter itself, not a copy, so exactly one of the two goes up per
    // answer.
    ++(confirmed ? confirmations : cancellations);
    lastAnswer = words;
    if (answerTMP) answerTMP->text = words;
}

namespace PopupTestScene {

namespace {

// Run alone (--scene S_PopupTest) the scene brings the managers its popups call.
template <typename T>
void Ensure(Scene& scene, const char* name) {
    // Creates a manager only when none is registered, so one brought by an earlier scene is kept
    // and not doubled.
    if (!T::instance) scene.CreateGameObject(name).AddComponent<T>();
}

}  // namespace

void Build(Scene& scene) {
    Ensure<KV_GameMode>(scene, "GameMode");
    Ensure<KV_AudioManager>(scene, "AudioManager");
    Ensure<KV_VibrationManager>(scene, "VibrationManager");

    GameObject& canvas = UiBuild::Canvas(scene, "Canvas", 10);
    UiBuild::Fill(canvas.transform, "Background", Math::Rgba(38, 32, 64));
    UiBuild::Label(canvas.transform, "Title", "<b>POPUPS</b>", 72, {0.5f, 1}, {0, -200}, {1000, 120});
    PopupTestScreen& screen = canvas.AddComponent<PopupTestScreen>();
    Text& answer = UiBuild::Label(canvas.transform, "Answer", "", 44, {0.5f, 0.5f}, {0, -420}, {1000, 90});
    screen.answerTMP = &answer;
    // Captured by value in the lambdas below, which run long after this function has returned and
    // its locals are gone.
    Ref<PopupTestScreen> owner = &screen;

    PopupBuild::Settings price;
    price.name = "PricePopup";
    price.titleKey = "S_STORE.BUY_EGG_POPUP_RARE";
    price.leftKey = "S_STORE.BUY_EGG_POPUP_NO";
    price.rightKey = "S_STORE.BUY_EGG_POPUP_BUY";
    price.picture = "eggs/egg_3_icon.svg";
    price.hasPrice = true;
    price.price = "225";
    price.onLeft = [owner] {
        if (owner) owner->Answer("Kept the crowns", false);
    };
    price.onRight = [owner] {
        // The price comes from the popup at the moment of the press, not from the settings. While
        // it is still the initial 225, the answer reads "Bought for 225 crowns".
        if (owner && owner->pricePopup) owner->Answer("Bought for " + owner->pricePopup->price + " crowns", true);
    };

    PopupBuild::Settings counter;
    counter.name = "CounterPopup";
    counter.titleKey = "S_STORE.MYSTERY_EGG";
    counter.leftKey = "S_STORE.BUY_MYSTERY_EGG_POPUP_NO";
    // This alone also brings the price row, so hasPrice is not set. No right caption or first
    // price is given either.
    counter.hasCounter = true;
    counter.isTransactional = true;
    counter.onLeft = [owner] {
        if (owner) owner->Answer("Kept the crowns", false);
    };
    counter.onRight = [owner] {
        // Both Refs are tested before the popup is dereferenced, and a missing one ends the press
        // with no sound and no count.
        if (!owner || !owner->counterPopup) return;
        const KV_Popup& p = *owner->counterPopup;
        // The popup leaves the confirmation sound to its owner.
        PlaySound(Sound::Transaction);
        owner->Answer(std::to_string(p.eggCounterValue) + " mystery eggs for " + p.price + " crowns", true);
    };

    UiBuild::LabelButton(canvas.transform, "PriceButton", "PRICE", {0.5f, 0.5f}, {0, 120}, {520, 150},
                         Math::Rgba(247, 181, 56), [owner] {
                             if (owner && owner->pricePopup) owner->pricePopup->Show();
                         });
    UiBuild::LabelButton(canvas.transform, "CounterButton", "MYSTERY EGGS", {0.5f, 0.5f}, {0, -80}, {520, 150},
                         Math::Rgba(247, 181, 56), [owner] {
                             if (owner && owner->counterPopup) owner->counterPopup->Show();
                         });
    // Built last, so each lies over the screen.
    screen.pricePopup = &PopupBuild::Build(canvas.transform, price);
    screen.counterPopup = &PopupBuild::Build(canvas.transform, counter);
}

}  // namespace PopupTestScene
