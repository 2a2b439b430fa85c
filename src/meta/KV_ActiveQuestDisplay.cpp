/*
 * Drives one quest card through three panels: quest, collect and collected. Show copies the quest,
 * looks up its record and grows the bar; when the bar finishes on a completed quest, Flip swaps in
 * the collect panel and enables its button. A press finds the live save entry again, folds the
 * card to its collected look and has the persistence manager pay the reward. The steps are chained
 * by tween callbacks, so Show first resets what an earlier use left behind.
 */
#include "meta/KV_ActiveQuestDisplay.h"

#include <string>

#include "meta/KV_Quest.h"
#include "meta/KV_QuestsManager.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/KV_ButtonFeedback.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_Cues.h"
#include "presentation/KV_LocalizedText.h"

namespace {

constexpr float kFoldSeconds = 0.35f;
constexpr float kFillSeconds = 1.0f;

void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

/// Folds `panel` shut in its height, then runs `then`.
void Fold(const Ref<GameObject>& panel, std::function<void()> then) {
    // With no panel the follow-up still runs at once, so a chain of steps does not stall.
    if (!panel) {
        if (then) then();
        return;
    }
    TweenManager::Get().Kill(panel->transform, true);
    TransformTween::ScaleY(panel->transform, 0.0f, kFoldSeconds).SetEase(Ease::InBack).OnComplete(std::move(then));
}

/// Opens `panel` from nothing after `delay`, then runs `then`.
void Unfold(const Ref<GameObject>& panel, float delay, std::function<void()> then) {
    if (!panel) {
        if (then) then();
        return;
    }
    // The panel is flattened right away, not when the delay ends, so it stays unseen while another
    // panel folds.
    panel->transform.localScale.y = 0.0f;
    TransformTween::ScaleY(panel->transform, 1.0f, kFoldSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(delay)
        .OnComplete(std::move(then));
}

}  // namespace

void KV_ActiveQuestDisplay::OnDisable() {
    if (collectButton) collectButton->RemoveAllListeners();
}

// Cards are reused, so the press flag, fade and panel scales are reset, and the old listener is
// removed before a new one is added. An empty argument, or a quest id with no record, shows the
// card as collected.
void KV_ActiveQuestDisplay::Show(std::optional<KV_ActiveQuest> shown) {
    gameObject().SetActive(true);
    activeQuest = shown;
    collectButtonPressed = false;
    if (fade) fade->alpha = 1.0f;
    if (collectButton) {
        collectButton->RemoveAllListeners();
        collectButton->AddListener([this] { CollectButtonPressed(); });
    }
    if (collectRewardsTMP) KV_LocalizedText::Set(*collectRewardsTMP, "S_QUESTS.COLLECT_REWARDS");
    if (questCompletedTMP) KV_LocalizedText::Set(*questCompletedTMP, "S_QUESTS.QUEST_COMPLETED");
    for (const Ref<GameObject>* p : {&questPanel, &collectPanel, &collectedPanel})
        if (*p) (*p)->transform.localScale = Vector3(1.0f);

    KV_PersistenceManager* pm = KV_PersistenceManager::instance;
    quest = activeQuest && pm ? pm->GetQuest(activeQuest->questID) : nullptr;
    if (!activeQuest || !quest) {
        activeQuest.reset();
        ShowCollected(false);
        return;
    }
    SetActive(questPanel, true);
    SetActive(collectPanel, false);
    SetActive(collectedPanel, false);

    const int32_t objective = quest->Objective(activeQuest->difficulty);
    if (questImage) questImage->sprite = quest->icon.path;
    // The term and objective are captured by value, and the shared QUESTS_AUX parameter is set
    // just before it is applied, so each card's text gets its own number.
    if (descriptionTMP)
        KV_LocalizedText::Set(*descriptionTMP, [term = quest->localizedDescription.term, objective] {
            Localization::Get().SetParameter("QUESTS_AUX", std::to_string(objective));
            return Localization::Get().ApplyParameters(Localization::Translate(term));
        });
    // Stays off until Flip has finished unfolding the collect panel.
    if (collectButton) collectButton->interactable = false;
    SetProgressTexts(activeQuest->progress, objective);
    const std::string crowns = std::to_string(KV_Quest::GetRewardAmount(activeQuest->difficulty));
    if (crownsTMP) crownsTMP->text = crowns;
    if (collectCrownsTMP) collectCrownsTMP->text = crowns;

    Color faint = kAccent;
    faint.a = 0.29411766f;
    if (questImage) questImage->color = faint;
    for (const Ref<Text>* t : {&descriptionTMP, &unmaskedProgressTMP, &crownsTMP})
        if (*t) (*t)->color = kAccent;
    for (const Ref<Image>* i : {&progressFill, &crownsImage})
        if (*i) (*i)->color = kAccent;
    if (overlay) overlay->color = Color(0, 0, 0, 0);

    if (Ref<Image> fill = progressFill) {
        // A growth left from an earlier Show would keep writing the bar and could still flip the
        // card.
        TweenManager::Get().Kill(*fill);
        SetFill(0);
        // The objective test also guards the division. Progress 3 of 10 grows the bar to 0.3 in
        // one second; zero progress leaves it empty, with no tween and so no flip.
        if (activeQuest->progress != 0 && objective > 0) {
            const float target = float(activeQuest->progress) / float(objective);
            // Copied now because activeQuest may have been cleared by the time the tween
            // completes.
            const bool completed = activeQuest->completed;
            Ref<KV_ActiveQuestDisplay> self = this;
            Tween::Value(0.0f, target, kFillSeconds,
                         [self](float f) {
                             if (self) self->SetFill(f);
                         })
                .SetEase(Ease::OutCubic)
                .SetTarget(*fill)
                .OnComplete([this, completed] {
                    if (completed) Flip();
                });
        }
    }
}

// The mask width is clamped, the fill amount is passed on as it is. With a bar width of 200, an
// amount of 0.3 gives a mask of 60, and 1.2 gives 200.
void KV_ActiveQuestDisplay::SetFill(float amount) {
    if (progressFill) progressFill->SetFillAmount(amount);
    if (progressMask) progressMask->sizeDelta.x = progressBarWidth * Math::Clamp01(amount);
}

void KV_ActiveQuestDisplay::Hide() {
    activeQuest.reset();
    quest = nullptr;
    gameObject().SetActive(false);
}

void KV_ActiveQuestDisplay::SetProgressTexts(int32_t progress, int32_t objective) {
    const std::string text = std::to_string(progress) + " / " + std::to_string(objective);
    if (maskedProgressTMP) maskedProgressTMP->text = text;
    if (unmaskedProgressTMP) unmaskedProgressTMP->text = text;
}

// The fold takes 0.35 s and the unfold starts after the same delay, so the button becomes usable
// about 0.7 s after the flip begins.
void KV_ActiveQuestDisplay::Flip() {
    PlaySound(Sound::Success_1);
    Ref<GameObject> shut = questPanel, open = collectPanel;
    Ref<Button> button = collectButton;
    Fold(shut, [shut] { SetActive(shut, false); });
    // The collect panel lies flat until the quest panel has folded away.
    SetActive(open, true);
    Unfold(open, kFoldSeconds, [button] {
        if (button) button->interactable = true;
    });
}

void KV_ActiveQuestDisplay::ShowCollected(bool unfold) {
    if (fade) fade->alpha = 0.5f;
    SetActive(questPanel, false);
    SetActive(collectPanel, false);
    SetActive(collectedPanel, true);
    if (unfold) Unfold(collectedPanel, kFoldSeconds, nullptr);
}

// The sound and the button feedback play on every press, but the flag and the cleared activeQuest
// let only the first one go on to pay.
void KV_ActiveQuestDisplay::CollectButtonPressed() {
    PlaySound(Sound::Win);
    KV_ButtonFeedback::Play(transform(), false, scalePunch);
    if (collectButtonPressed || !activeQuest) return;
    collectButtonPressed = true;
    if (collectButton) collectButton->interactable = false;

    KV_PersistenceManager* pm = KV_PersistenceManager::instance;
    // The entry must still be in the save and completed there; the card's own copy is not enough
    // to pay from. The search needs the copy's id, so the copy is cleared only afterwards.
    const KV_ActiveQuest* live = nullptr;
    if (pm)
        for (const KV_ActiveQuest& a : pm->saveData.activeQuests)
            if (a.questID == activeQuest->questID && a.completed) live = &a;
    activeQuest.reset();
    if (!live) return;  // a new day's draw took it away meanwhile

    Fold(collectPanel, [this] {
        ShowCollected(false);
        Unfold(collectedPanel, kFoldSeconds, nullptr);
    });
    KV_QuestsManager* screen = questsManager.Get();
    if (screen) screen->PlayCrownsFrom(transform());
    // A live entry can only come from pm, so pm is not null here. The pointer refers into the
    // save's list, so nothing may change that list before this call.
    pm->CollectQuestRewards(*live);
    if (screen) {
        screen->CompleteQuestAnimation();
        // Checked after the payment, so that the egg is given only when no active quest is left in
        // the save.
        if (pm->saveData.activeQuests.empty()) screen->GiveEggReward();
    }
}
