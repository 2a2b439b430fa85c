/*
 * Runs one reward card of the mastery track: its picture, its waiting pulse and the one-time
 * payout when its button is pressed. The button is wired only while the card is enabled. A press
 * first gives feedback, then passes a guard on the card's flags, then animates, records the
 * collection in the save data and hands the reward over. The owning screen supplies the current
 * dragon and shows paid crowns, while eggs go on to the game manager.
 */
#include "meta/KV_ProgressionRewardDisplay.h"

#include <string>

#include "collection/KV_Egg.h"
#include "content/KV_Database.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "meta/KV_ProgressTree.h"
#include "meta/KV_ProgressionManager.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/KV_ButtonFeedback.h"
#include "presentation/KV_RequestedNames.h"
#include "services/KV_GameServicesManager.h"
#include "dragon/KV_Dragon.h"
#include "presentation/KV_Cues.h"

namespace {

constexpr float kRewardFoldSeconds = 0.35f;
const std::string kPulseTag = "ProgressionPulse";

/// Folds `t` flat in its height and opens it again; `opening` runs as it starts to open.
void FoldAndOpen(Transform& t, std::function<void()> opening) {
    // Earlier tweens on this transform are ended first, so that two of them never drive its height
    // together.
    TweenManager::Get().Kill(t, true);
    TransformTween::ScaleY(t, 0.0f, kRewardFoldSeconds).SetEase(Ease::InBack);
    // The delay equals the fold's length, so opening starts at 0.35 s, when the card is flat, and
    // ends at 0.7 s.
    Tween open = TransformTween::ScaleY(t, 1.0f, kRewardFoldSeconds)
                     .SetEase(Ease::OutBack)
                     .SetDelay(kRewardFoldSeconds)
                     .From(0.0f);
    if (opening) open.OnStart(std::move(opening));
}

}  // namespace

void KV_ProgressionRewardDisplay::OnEnable() {
    if (collectButton) collectButton->AddListener([this] { CollectButtonPressed(); });
}

void KV_ProgressionRewardDisplay::OnDisable() {
    if (collectButton) collectButton->RemoveAllListeners();
}

void KV_ProgressionRewardDisplay::UpdateDisplay() {
    const bool crowns = rewardType == RewardType::Crowns;
    if (crownReward) crownReward->SetActive(crowns);
    if (eggReward) eggReward->SetActive(!crowns);
    // Crowns need no egg picture, and a mystery egg keeps the sprite that the image already has.
    if (crowns || rewardType == RewardType::MisteryEgg || !eggImage || !KV_Database::IsLoaded()) return;
    if (const KV_Egg* egg = KV_Database::Get().GetEgg(KV_ProgressTree::EggIdFor(rewardType, dragonType)))
        if (!egg->shopIcon.empty()) eggImage->sprite = egg->shopIcon.path;
}

void KV_ProgressionRewardDisplay::Pulse() {
    // An endless tween already running on the tower makes this return, so repeated calls do not
    // stack pulses.
    if (!progressTowerImage || TweenManager::Get().IsTweening(progressTowerImage->transform())) return;
    TransformTween::Scale(progressTowerImage->transform(), 1.25f, 1.0f).SetLoops(-1, LoopType::Yoyo).SetId(kPulseTag);
}

void KV_ProgressionRewardDisplay::StopPulse() {
    if (!progressTowerImage) return;
    // Killing the pulse can leave the tower at a size between 1 and 1.25, hence the reset to 1.
    TweenManager::Get().Kill(progressTowerImage->transform());
    progressTowerImage->transform().localScale = Vector3(1.0f);
}

void KV_ProgressionRewardDisplay::CollectButtonPressed() {
    if (progressTowerImage) {
        // The pulse ends before the punch, as both work on the tower's scale.
        StopPulse();
        KV_ButtonFeedback::Punch(progressTowerImage->transform(), scalePunch);
    }
    // The sound is picked before the flags change below: the collecting press still sees
    // isCollected false and gets the success sound, later ones get the click.
    if (!canCollect)
        PlaySound(Sound::Error);
    else if (!isCollected)
        PlaySound(Sound::Success_2);
    else
        PlaySound(Sound::Click);
    if (!canCollect || isCollected || collectedButtonPressed) return;
    // Both flags are set before anything is paid, so another press during the animation stops at
    // the guard above.
    isCollected = collectedButtonPressed = true;

    // The lambda holds its own copies of these references, because it runs only when the
    // background starts to open.
    Ref<GameObject> marker = collected;
    Ref<CanvasGroup> markerGroup = collectedGroup;
    if (rewardGroup) FoldAndOpen(rewardGroup->transform, nullptr);
    if (backgroundImage)
        FoldAndOpen(backgroundImage->transform(), [marker, markerGroup] {
            if (marker) marker->SetActive(true);
            if (markerGroup) markerGroup->alpha = 0.35f;
        });
    if (progressTowerImage) progressTowerImage->color = Color(1.0f);

    KV_PersistenceManager* pm = KV_PersistenceManager::instance;
    KV_ProgressionManager* screen = progressionManager.Get();
    const KV_Dragon* dragon = screen ? screen->currentDragon : nullptr;
    if (!pm || !dragon) return;
    pm->saveData.CollectProgressionReward(dragon->id, rewardIndex);
    // The scroll position is stored before the payout, since the egg branches below call into the
    // game manager.
    if (KV_GameMode* mode = KV_GameMode::instance) {
        mode->shouldUseLatestScrollValue = true;
        mode->latestScrollValue = screen->ScrollValue();
    }
    switch (rewardType) {
        case RewardType::Crowns:
            screen->CrownsCollected(progressTowerImage ? progressTowerImage->transform() : transform(), quantity);
            break;
        case RewardType::MisteryEgg:
            pm->saveData.AddMisteryEgg(1);
            if (KV_GameManager::instance) KV_GameManager::instance->MisteryEggOpening();
            break;
        // The remaining types are eggs whose id depends on both the reward type and the dragon's
        // type.
        default: {
            const int32_t eggID = KV_ProgressTree::EggIdFor(rewardType, dragonType);
            if (const KV_Egg* egg = KV_Database::IsLoaded() ? KV_Database::Get().GetEgg(eggID) : nullptr)
                pm->saveData.AddEgg(*egg);
            if (KV_GameManager::instance) KV_GameManager::instance->EggObtained(eggID);
            break;
        }
    }
    const int rankNumber = int(rank);
    // Only numbers 1 to 6 have an achievement; a card of rank number 3 unlocks "Dragon Mastery
    // Rank 3".
    if (rankNumber >= 1 && rankNumber <= 6 && KV_GameServicesManager::instance)
        KV_GameServicesManager::instance->UnlockAchievement("Dragon Mastery Rank " + std::to_string(rankNumber));
}
