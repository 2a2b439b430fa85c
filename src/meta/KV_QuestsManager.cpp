/*
 * Drives the quest screen from the saved list of active quests. Start makes sure that there are
 * quests, then shows the egg and reveals the cards one after another. From then on Update lays out
 * the cards and recolours the strip each frame from the number of quests left. The animation,
 * crown and egg methods are public steps of a collection, to be called from outside this class.
 * Giving the egg disables the back button and leads to the egg screen a second later.
 */
#include "meta/KV_QuestsManager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "collection/KV_Egg.h"
#include "content/KV_Database.h"
#include "flow/KV_GameManager.h"
#include "meta/KV_ActiveQuestDisplay.h"
#include "meta/KV_CrownFlight.h"
#include "meta/KV_CurrencyCounters.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "presentation/KV_ButtonFeedback.h"
#include "presentation/KV_LocalizedText.h"

namespace {

constexpr float kOpeningSpacing = 300;
/// Degrees per frame of the egg's idle turn (the flick spin's resting speed).
constexpr float kIdleTurnDegrees = 0.5f;

}  // namespace

void KV_QuestsManager::Awake() {
    if (completeQuestsTMP) KV_LocalizedText::Set(*completeQuestsTMP, "S_QUESTS.COMPLETE_ALL_QUESTS");
    for (const Ref<KV_ActiveQuestDisplay>& card : cards)
        if (card) card->questsManager = this;
}

void KV_QuestsManager::OnEnable() {
    if (backButton) backButton->AddListener([this] { BackButtonPressed(); });
    // Re-arms the back button, which BackButtonPressed latches after one accepted press.
    backButtonPressed = false;
}

void KV_QuestsManager::OnDisable() {
    if (backButton) backButton->RemoveAllListeners();
}

void KV_QuestsManager::Start() {
    KV_PersistenceManager* pm = KV_PersistenceManager::instance;
    // This has to come before ShowEgg and the card loop, which read the egg id and the quests from
    // the save data.
    if (pm && pm->saveData.activeQuests.empty()) {
        pm->GenerateNewQuests();
        pm->SaveGame();
    }
    backUsable_ = true;
    if (backButton) backButton->interactable = true;
    ShowEgg();

    spacing = kOpeningSpacing;
    // The tween only changes the number, from 300 down to 50 in one second; the cards move because
    // Update lays them out again each frame.
    Tween::Value(kOpeningSpacing, 50.0f, 1.0f, [this](float s) { spacing = s; })
        .SetEase(Ease::OutQuad)
        .SetTarget(gameObject());
    if (backButtonImage) backButtonImage->color = kAccent;

    // Ordering comes before the copy, because a card takes the quest at its own index.
    if (pm) pm->OrderActiveQuests();
    std::vector<KV_ActiveQuest> shown;
    if (pm) shown.assign(pm->saveData.activeQuests.begin(), pm->saveData.activeQuests.end());
    for (size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i]) continue;
        cards[i]->Hide();
        std::optional<KV_ActiveQuest> quest;
        // A card beyond the end of the list keeps an empty optional and is still shown with it.
        if (i < shown.size()) quest = shown[i];
        Ref<KV_ActiveQuestDisplay> card = cards[i];
        // Cards appear at 0, 0.1 and 0.2 seconds. Each call has its own name, and the lambda holds
        // copies of the card and quest, so later changes to the list do not reach it.
        Invoke("ShowCard" + std::to_string(i), 0.1f * float(i), [card, quest] {
            if (card) card->Show(quest);
        });
    }
    LayOutCards();
}

void KV_QuestsManager::ShowEgg() {
    if (!egg || !KV_Database::IsLoaded()) return;
    const KV_PersistenceManager* pm = KV_PersistenceManager::instance;
    const KV_Egg* kind = pm ? KV_Database::Get().GetEgg(pm->saveData.questEggID) : nullptr;
    if (!kind) {
        egg->SetActive(false);
        return;
    }
    // The mesh gets a newly made material, so changing it later does not replace the one held by
    // the database entry.
    if (auto* mesh = egg->GetComponent<MeshRenderer>()) mesh->material = std::make_shared<Material>(kind->material);
    // The base scale is in canvas pixels; the egg lives in the world under the screen's camera.
    const float pixelsPerUnit = Camera::CurrentView().PixelsPerUnit();
    // Dividing by the view's pixels per unit turns canvas size into world size: at 100 pixels per
    // unit the egg's own scale is multiplied by 2.96.
    egg->transform.localScale = kind->eggScale * (kEggBaseScale / pixelsPerUnit);
}

void KV_QuestsManager::Update() {
    isScrolling = scrollRect && scrollRect->isDragging();
    LayOutCards();
    // The turn is per frame, not per second: 0.5 degrees makes a full turn in 720 frames.
    if (turnEggByItself && egg && !isScrolling) egg->transform.Rotate({0.0f, kIdleTurnDegrees, 0.0f});
    // Escape follows the button's own state, so it does nothing once GiveEggReward has made the
    // button unusable.
    if (Input::GetKeyDown(SDLK_ESCAPE) && backButton && backButton->IsInteractable()) BackButtonPressed();

    // The strip: one more marker (and the bar before it) lights up per quest collected.
    const int remaining = RemainingQuests();
    const Color done = currencyCounters && currencyCounters->crownsIcon ? currencyCounters->crownsIcon->color : kAccent;
    // Three quests left light no marker, one left lights two, none left lights all three; the
    // clamp keeps longer lists at zero.
    const int doneMarkers = std::clamp(3 - remaining, 0, 3);
    for (int i = 0; i < 3; ++i) {
        if (markers[size_t(i)]) markers[size_t(i)]->color = i < doneMarkers ? done : uncompletedColor;
        if (markerChecks[size_t(i)]) markerChecks[size_t(i)]->SetActive(i < doneMarkers);
    }
    // A bar lights only when the markers on both its sides are lit, so two lit markers give one
    // bar and three give two.
    const int doneBars = remaining == 0 ? 2 : remaining == 1 ? 1 : 0;
    for (int i = 0; i < 2; ++i)
        if (bars[size_t(i)]) bars[size_t(i)]->color = i < doneBars ? done : uncompletedColor;
}

void KV_QuestsManager::LayOutCards() {
    if (!cardList) return;
    // Positions are card middles measured down from the top: with height 330 and spacing 50 they
    // are -165, -545 and -925.
    float y = -cardHeight / 2;
    for (const Ref<KV_ActiveQuestDisplay>& card : cards) {
        if (!card) continue;
        if (RectTransform* rt = RectTransform::Of(card->gameObject())) rt->SetAnchoredPosition({0, y});
        y -= cardHeight + spacing;
    }
    // The height counts all three cards, even if one is not set: 3 * 330 + 2 * 50 = 1090 at the
    // final spacing.
    cardList->sizeDelta.y = float(kCards) * cardHeight + float(kCards - 1) * spacing;
}

int KV_QuestsManager::RemainingQuests() const {
    const KV_PersistenceManager* pm = KV_PersistenceManager::instance;
    // Once the egg is being given this returns 0 whatever the list holds, which keeps the whole
    // strip lit.
    if (!backUsable_ || !pm) return 0;
    return int(pm->saveData.activeQuests.size());
}

KV_ActiveQuestDisplay* KV_QuestsManager::CardOf(int32_t questID) const {
    for (const Ref<KV_ActiveQuestDisplay>& card : cards)
        if (card && card->activeQuest && card->activeQuest->questID == questID) return card.Get();
    return nullptr;
}

void KV_QuestsManager::BackButtonPressed() {
    if (backButton) KV_ButtonFeedback::Play(backButton->transform(), true, scalePunch);
    // Each press gets its feedback above, but Home is called only once until the screen is enabled
    // again.
    if (backButtonPressed || !KV_GameManager::instance) return;
    backButtonPressed = true;
    KV_GameManager::instance->Home(false);
}

void KV_QuestsManager::PlayCrownsFrom(const Transform& card) {
    const RectTransform* from = RectTransform::Of(card.gameObject());
    const RectTransform* to = currencyCounters && currencyCounters->crownsIcon
                                  ? RectTransform::Of(currencyCounters->crownsIcon->gameObject())
                                  : nullptr;
    if (from && to)
        KV_CrownFlight::Fly(transform(), from->canvasRect().center(), to->canvasRect().center(),
                            KV_CrownFlight::RandomCount());
    // The counter is updated even when an end of the flight is missing and no crowns fly.
    if (currencyCounters) currencyCounters->UpdateCurrenciesCountersAfterTransaction();
}

void KV_QuestsManager::CompleteQuestAnimation() {
    const KV_PersistenceManager* pm = KV_PersistenceManager::instance;
    const int remaining = pm ? int(pm->saveData.activeQuests.size()) : 0;
    // The collected quest must already be off the list: two left gives marker 0, one left marker
    // 1, none left marker 2.
    const int index = 2 - std::clamp(remaining, 0, 2);
    Ref<Image> marker = markers[size_t(index)];
    if (!marker) return;
    // A pop still running is finished before the scale is set, otherwise it would overwrite the
    // new starting size.
    TweenManager::Get().Complete(marker->transform());
    marker->transform().localScale = Vector3(0.4f, 0.4f, 1.0f);
    TransformTween::Scale(marker->transform(), 1.0f, 1.5f).SetEase(Ease::OutElastic);
}

void KV_QuestsManager::GiveEggReward() {
    backUsable_ = false;
    if (backButton) backButton->interactable = false;
    KV_PersistenceManager* pm = KV_PersistenceManager::instance;
    if (!pm) return;
    pm->saveData.questEggCollected = true;
    // The id is kept in a member because the egg screen opens a second later and must show the egg
    // given here.
    eggObtainedID_ = pm->saveData.questEggID;
    if (const KV_Egg* kind = KV_Database::IsLoaded() ? KV_Database::Get().GetEgg(eggObtainedID_) : nullptr)
        pm->saveData.AddEgg(*kind);
    // Cancelling comes before the new Invoke, which it would otherwise drop as well; a repeated
    // call thus leaves one pending egg screen.
    CancelInvoke();
    Invoke("DelayedEggReward", 1.0f, [this] { DelayedEggReward(); });
}

void KV_QuestsManager::DelayedEggReward() {
    if (KV_GameManager::instance) KV_GameManager::instance->EggObtained(eggObtainedID_);
}
