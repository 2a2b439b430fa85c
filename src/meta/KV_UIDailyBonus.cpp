/*
 * Presents and grants the reward of the current day in the bonus cycle. Enabling it calls Show,
 * which resets the view and starts the bar and a delayed fade; the start of that fade runs
 * GetRewards, which changes the save record and pops the matching reward group. The button stays
 * locked until that pop ends, and pressing it runs Hide, which leaves for the next screen.
 * Meanwhile Update follows the animated bar and crowns label to light the day circles and tick the
 * counter sound.
 */
#include "meta/KV_UIDailyBonus.h"

#include <charconv>
#include <string>

#include "collection/KV_Egg.h"
#include "content/KV_Database.h"
#include "flow/KV_GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_UiMotion.h"
#include "services/KV_GameServicesManager.h"
#include "presentation/KV_Cues.h"
#include "persistence/KV_SaveAccess.h"
#include "presentation/KV_LocalizedText.h"

namespace {

const std::string kTag = "<b><color=orange>DAILY REWARD ► </color></b>";

}  // namespace

// The bar fill at which a day's circle lights. The bar ends at day / kMythicDay, so in the cycle
// of 0 to 6 day 3 fills it to 0.5: past its own 0.489, short of day 4's 0.651. Changing either
// formula can light the wrong number of circles.
float KV_UIDailyBonus::CircleThreshold(int day) { return float(day) / 7.0f + float(day) * 0.02f; }

// Day 0 gives 10 crowns, day 2 gives 30 and day 5 gives 60; GetRewards uses it for those days
// only.
int KV_UIDailyBonus::CrownsOfDay(int day) { return day * 10 + 10; }

void KV_UIDailyBonus::Awake() {
    if (dailyBonusTMP) KV_LocalizedText::Set(*dailyBonusTMP, "S_DAILY_BONUS.DAILY_BONUS");
    for (size_t i = 0; i < dayCircles.size(); ++i) {
        if (!dayCircles[i]) continue;
        // Show puts these values back on every opening, so they have to be taken before the first
        // circle is lit.
        unlitColors_[i] = dayCircles[i]->color;
        unlitScales_[i] = dayCircles[i]->transform().localScale;
    }
}

void KV_UIDailyBonus::OnEnable() {
    if (dailyBonusButton) dailyBonusButton->AddListener([this] { Hide(); });
    Show();
}

void KV_UIDailyBonus::OnDisable() {
    if (dailyBonusButton) dailyBonusButton->RemoveAllListeners();
}

// Returns everything an earlier opening may have changed to its starting state, then starts the
// animations.
void KV_UIDailyBonus::Show() {
    if (KV_AudioManager::instance) KV_AudioManager::instance->TransitionToMuffedSnapshot();
    for (const Ref<GameObject>* group : {&eggReward, &mythicEggReward, &crownsReward})
        if (*group) (*group)->SetActive(false);
    // Locked until the reward has popped, so the player cannot leave before it is granted.
    if (dailyBonusButton) dailyBonusButton->interactable = false;
    scaledCircles.fill(false);
    for (size_t i = 0; i < dayCircles.size(); ++i) {
        if (!dayCircles[i]) continue;
        // A scale tween still running from before would overwrite the restored scale.
        TweenManager::Get().Kill(dayCircles[i]->transform());
        dayCircles[i]->color = unlitColors_[i];
        dayCircles[i]->transform().localScale = unlitScales_[i];
    }
    counterCrowns = 0;
    if (crownsTMP) crownsTMP->text = "0";

    if (Ref<CanvasGroup> group = canvasGroup) {
        group->interactable = false;
        group->alpha = 0;
        TweenManager::Get().Kill(*group);
        // The reward is granted when this fade starts, half a second after Show, and not by Show
        // itself.
        Tween::Value(0.0f, 1.0f, 1.0f,
                     [group](float a) {
                         if (group) group->alpha = a;
                     })
            .SetDelay(0.5f)
            .OnStart([this] { GetRewards(); })
            .SetTarget(*group);
    }
    if (Ref<Image> bar = fillBar) {
        const KV_SaveData* save = CurrentSave();
        // Without a save the bar stays empty, and only the first circle lights, its threshold
        // being 0.
        const float target = save ? float(save->dailyBonusDay) / float(kMythicDay) : 0.0f;
        bar->SetFillAmount(0);
        TweenManager::Get().Kill(*bar);
        Tween::Value(0.0f, target, 1.0f,
                     [bar](float f) {
                         if (bar) bar->SetFillAmount(f);
                     })
            .SetEase(Ease::Linear)
            .SetTarget(*bar);
    }
}

void KV_UIDailyBonus::GetRewards() {
    if (canvasGroup) canvasGroup->interactable = true;
    PlaySound(Sound::CrownPop);
    KV_SaveData* save = CurrentSave();
    if (!save) return;
    const int day = save->dailyBonusDay;
    // The flag goes first so that the save each grant writes already holds it: a game closed now
    // cannot give the same reward twice.
    switch (day) {
        case 1:
        case 3:
        case 4:
            save->dailyBonusCollected = true;
            save->AddMisteryEgg(1);
            Log(kTag + "Obtained a mistery egg");
            ShowOnly(eggReward);
            PopReward(eggReward, 1.0f, 0.35f, true);
            break;
        case kMythicDay:
            save->dailyBonusCollected = true;
            if (const KV_Egg* egg = KV_Database::IsLoaded() ? KV_Database::Get().GetEgg(kMythicEggID) : nullptr)
                save->AddEgg(*egg);
            ShowOnly(mythicEggReward);
            PopReward(mythicEggReward, 1.0f, 0.35f, true);
            if (KV_GameServicesManager::instance) KV_GameServicesManager::instance->UnlockAchievement("Relentless");
            break;
        case 0:
        case 2:
        case 5: {
            const int crowns = CrownsOfDay(day);
            save->dailyBonusCollected = true;
            // The whole amount is credited here; the counting label below is only for show.
            save->AddCrowns(crowns);
            Log(kTag + "Obtained " + std::to_string(crowns) + " crowns.");
            if (Ref<Text> label = crownsTMP) {
                // On day 2 the label runs from 0 to 30 in two seconds, and UpdateCounterSound
                // reads it as it goes.
                Tween::Counter(0, crowns, 2.0f, [label](int shown) {
                    if (label) label->text = std::to_string(shown);
                }).SetTarget(*label);
            }
            ShowOnly(crownsReward);
            // Crowns pop at once, larger and without the bounce sound, while the egg rewards wait
            // 0.35 seconds.
            PopReward(crownsReward, 1.25f, 0.0f, false);
            break;
        }
        default:
            // A stored day outside the cycle gives nothing, and counts as collected so that Home
            // does not send the player straight back here.
            save->dailyBonusCollected = true;
            Log(kTag + "no reward for cycle day " + std::to_string(day) + " (the cycle runs 0 to 6)",
                LogLevel::Warning);
            // No reward pops here, so nothing else would unlock the button and the player could
            // not leave.
            if (dailyBonusButton) dailyBonusButton->interactable = true;
            break;
    }
}

// Compares the objects themselves, so an empty reference hides every group.
void KV_UIDailyBonus::ShowOnly(const Ref<GameObject>& shown) {
    for (const Ref<GameObject>* group : {&eggReward, &mythicEggReward, &crownsReward})
        if (*group) (*group)->SetActive(group->Get() == shown.Get());
}

void KV_UIDailyBonus::PopReward(const Ref<GameObject>& group, float scale, float delay, bool bounce) {
    Ref<Button> button = dailyBonusButton;
    auto usable = [button] {
        if (button) button->interactable = true;
    };
    // With no group there is no animation to wait for, so the button is unlocked immediately.
    if (!group) {
        usable();
        return;
    }
    // Set before the tween starts, or the group would stand at its old size during the delay.
    group->transform.localScale = Vector3(0.0f);
    // The button is unlocked only on completion: after one second for crowns, 1.35 for eggs.
    Tween pop = TransformTween::Scale(group->transform, scale, 1.0f).SetEase(Ease::OutElastic).OnComplete(usable);
    if (delay > 0) pop.SetDelay(delay);
    if (bounce) pop.OnStart([] { PlaySound(Sound::Bounce); });
}

void KV_UIDailyBonus::Hide() {
    if (canvasGroup) canvasGroup->interactable = false;
    if (KV_AudioManager::instance) KV_AudioManager::instance->TransitionToDefaultSnapshot();
    PlaySound(Sound::Win);
    PlayHaptic(Haptic::Selection);
    // Blocks a second press while the next screen is on its way.
    if (dailyBonusButton) dailyBonusButton->interactable = false;
    const KV_SaveData* save = CurrentSave();
    if (!KV_GameManager::instance) return;
    // Only the mythic day goes on to present its egg. Mystery egg and crowns days return home.
    if (save && save->dailyBonusDay == kMythicDay)
        KV_GameManager::instance->EggObtained(kMythicEggID);
    else
        KV_GameManager::instance->Home(true);
}

void KV_UIDailyBonus::Update() {
    UpdateCounterSound();
    UpdateDayCircles();
}

// Reads the number back from the label, because the counting tween writes nowhere else.
int KV_UIDailyBonus::ShownCrowns() const { return crownsTMP ? KV_UiMotion::ShownNumber(*crownsTMP) : 0; }

void KV_UIDailyBonus::UpdateCounterSound() {
    startTimer -= Time::deltaTime();
    const int shown = ShownCrowns();
    // A change that falls within the wait is not lost: counterCrowns keeps its old value, so the
    // next allowed tick still sees a difference. Several steps may share one sound.
    if (shown == counterCrowns || startTimer > 0) return;
    startTimer = kCounterTickSeconds;
    counterCrowns = shown;
    PlaySound(Sound::ScoreCounter);
}

// Works from the bar's actual fill, so the circles light one after another as its tween passes
// their thresholds.
void KV_UIDailyBonus::UpdateDayCircles() {
    if (!fillBar) return;
    const float fill = fillBar->fillAmount();
    for (int i = 0; i < kDays; ++i) {
        Ref<Image> circle = dayCircles[size_t(i)];
        if (!circle || fill < CircleThreshold(i)) continue;
        // The mythic day's circle keeps its own colour.
        if (i < kMythicDay) circle->color = fillBar->color;
        // The colour is set again every frame, but the pop, sound and haptic come once per circle
        // until Show clears the flags.
        if (scaledCircles[size_t(i)]) continue;
        scaledCircles[size_t(i)] = true;
        TweenManager::Get().Kill(circle->transform());
        TransformTween::Scale(circle->transform(), 1.0f, 1.0f).SetEase(Ease::OutElastic);
        PlaySound(Sound::Score);
        PlayHaptic(Haptic::Selection);
    }
}
