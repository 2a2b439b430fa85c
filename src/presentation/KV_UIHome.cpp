/*
 * Show and Hide animate the same things, a fade of the whole group and the scale of the six
 * buttons, and each kills the tweens it replaces so that a quick reversal doesn't leave two
 * fighting. Show also flattens the badges; CountBadges then reads the save, writes the numbers and
 * pops the badges that have something to show. Taps go through Press, which locks the group, sets
 * the button's flag and calls the game manager. The listeners live from OnEnable to OnDisable, and
 * OnEnable is also where the flags are cleared.
 */
#include "presentation/KV_UIHome.h"

#include <algorithm>

#include "dragon/KV_Dragon.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "meta/KV_CurrencyCounters.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/KV_ButtonFeedback.h"
#include "world/KV_Theme.h"
#include "persistence/KV_SaveAccess.h"
#include "presentation/KV_LocalizedText.h"
#include "presentation/KV_ImageSpriteSwitcher.h"

namespace {

// The game mode's current dragon wins; without one the saved id is used, and 1 when there is no
// save either.
int32_t CurrentDragonID() {
    if (KV_GameMode::instance && KV_GameMode::instance->currentDragon) return KV_GameMode::instance->currentDragon->id;
    const KV_SaveData* save = CurrentSave();
    return save ? save->currentDragonID : 1;
}

// Grows the badge from zero height. The 1.5 s delay lets the buttons come first: in Show they grow
// from 0.35 s to 1.85 s, so the badges appear as the buttons settle.
void PopBadge(const Ref<GameObject>& badge) {
    if (!badge) return;
    TransformTween::ScaleY(badge->transform, 1.0f, 0.35f).From(0.0f).SetEase(Ease::OutBack).SetDelay(1.5f);
}

}  // namespace

void KV_UIHome::Awake() {
    if (tapToFlyTMP) KV_LocalizedText::Set(*tapToFlyTMP, "S_HOME.HOME.TAP_TO_FLY");
}

void KV_UIHome::OnEnable() {
    settingsPressed = eggsPressed = dragonsPressed = questsPressed = storePressed = masteryPressed = false;
    currencyButtonPressed = false;
    if (settings) settings->AddListener([this] { SettingsButtonPressed(); });
    if (eggs) eggs->AddListener([this] { EggsButtonPressed(); });
    if (dragons) dragons->AddListener([this] { DragonsButtonPressed(); });
    if (quests) quests->AddListener([this] { QuestsButtonPressed(); });
    if (store) store->AddListener([this] { StoreButtonPressed(); });
    if (mastery) mastery->AddListener([this] { MasteryButtonPressed(); });
    // The counter keeps its own feedback listener on this button: only ours comes and goes here.
    if (currencyButton) currencyToken_ = currencyButton->AddListener([this] { CurrencyButtonPressed(); });
}

// The six screen buttons lose every listener they have, including one added elsewhere, so OnEnable
// can add its own again without doubling them.
void KV_UIHome::OnDisable() {
    for (const Ref<Button>& b : {settings, eggs, dragons, quests, store, mastery})
        if (b) b->RemoveAllListeners();
    if (currencyButton) currencyButton->RemoveListener(currencyToken_);
    currencyToken_ = 0;
}

void KV_UIHome::SetInteractable(bool interactable) {
    if (UIHome) UIHome->interactable = interactable;
}

void KV_UIHome::Show() {
    if (KV_GameMode::instance && KV_GameMode::instance->currentTheme) {
        const Color accent = KV_GameMode::instance->currentTheme->UIAccentColor;
        for (const Ref<Image>& image : {settingsImage, eggsImage, dragonsImage, questsImage, storeImage, masteryImage})
            if (image) image->color = accent;
    }
    if (currencyCounters) currencyCounters->Show();

    SetInteractable(true);
    // The lambda keeps its own Ref and tests it on each step, because the tween may outlive the
    // group. Making the group the tween's target is what lets the Kill here and in Hide find it.
    if (Ref<CanvasGroup> group = UIHome) {
        TweenManager::Get().Kill(*group);
        group->alpha = 0;
        Tween::Value(0.0f, 1.0f, 1.0f,
                     [group](float a) {
                         if (group) group->alpha = a;
                     })
            .SetEase(Ease::InQuad)
            .SetTarget(*group);
    }
    ButtonsGrow(0.0f, 1.0f, 1.5f, 0.35f, true);

    for (const Ref<GameObject>& badge :
         {eggsNotificationsPanel, questsNotificationsPanel, storeNotificationsPanel, masteryNotificationsPanel})
        if (badge) {
            // A pop left from an earlier Show, perhaps still in its delay, would raise the badge
            // again, so it is killed before the height goes to 0. A badge that CountBadges doesn't
            // pop stays flat and so unseen.
            TweenManager::Get().Kill(badge->transform);
            badge->transform.localScale = {1, 0, 1};
        }
    CountBadges();
}

// Expects the badges to be flat already, as Show leaves them: it only pops those with something to
// show and never hides one. The store badge has no count and follows the storeNotification flag
// alone.
void KV_UIHome::CountBadges() {
    eggsNotifications = CalculateEggNotifications();
    questsNotifications = CalculateQuestsNotifications();
    masteryNotifications = KV_PersistenceManager::instance
                               ? KV_PersistenceManager::instance->GetProgressionRewardsToCollect(CurrentDragonID())
                               : 0;
    if (eggsNotificationsTMP) eggsNotificationsTMP->text = std::to_string(eggsNotifications);
    if (questsNotificationsTMP) questsNotificationsTMP->text = std::to_string(questsNotifications);
    if (masteryNotificationsTMP) masteryNotificationsTMP->text = std::to_string(masteryNotifications);

    if (questsNotifications > 0) PopBadge(questsNotificationsPanel);
    if (masteryNotifications > 0) PopBadge(masteryNotificationsPanel);
    if (storeNotification) PopBadge(storeNotificationsPanel);

    if (eggsBlink) eggsBlink->SetEnabled(eggsNotifications > 0);
    // Ready eggs take precedence over a free nest: the badge keeps its number and the return skips
    // both the "!" and the whole-egg sprite below.
    if (eggsNotifications > 0) {
        if (eggsImage) eggsImage->sprite = eggsBrokenSprite;
        PopBadge(eggsNotificationsPanel);
        return;
    }
    if (const KV_SaveData* save = CurrentSave(); save && HasFreeNestForAnEgg(*save)) {
        // Replaces the "0" written above, since this point is reached only when no egg is ready.
        if (eggsNotificationsTMP) eggsNotificationsTMP->text.assign(1, '!');
        PopBadge(eggsNotificationsPanel);
    }
    if (eggsImage) eggsImage->sprite = eggsSprite;
}

void KV_UIHome::Hide() {
    SetInteractable(false);
    if (Ref<CanvasGroup> group = UIHome) {
        TweenManager::Get().Kill(*group);
        // Starts from the present alpha, so hiding in the middle of Show's fade doesn't flash to
        // full first.
        Tween::Value(group->alpha, 0.0f, 1.0f,
                     [group](float a) {
                         if (group) group->alpha = a;
                     })
            .SetEase(Ease::InQuad)
            .SetTarget(*group);
    }
    // The shrink waits 0.5 s and takes 0.5 s, so it ends together with the 1 s fade.
    ButtonsGrow(1.0f, 0.0f, 0.5f, 0.5f, false);
}

// Scales the six buttons alike on all axes; the currency button is left out. The kill also stops a
// press punch if that runs as a tween on the same transform, so the scale has one owner.
void KV_UIHome::ButtonsGrow(float from, float to, float seconds, float delay, bool growing) {
    for (const Ref<Button>& b : {settings, eggs, dragons, quests, store, mastery}) {
        if (!b) continue;
        Transform& t = b->transform();
        TweenManager::Get().Kill(t);
        TransformTween::Scale(t, Vector3(to), seconds)
            .From(Vector3(from))
            .SetEase(growing ? Ease::OutElastic : Ease::InBack)
            .SetDelay(delay);
    }
}

// Counts eggs whose remaining time is exactly 0; without a save there are none.
int32_t KV_UIHome::CalculateEggNotifications() const {
    const KV_SaveData* save = CurrentSave();
    if (!save) return 0;
    return int32_t(std::count_if(save->eggItems.begin(), save->eggItems.end(),
                                 [](const KV_EggItem& e) { return e.remainingTime == 0; }));
}

int32_t KV_UIHome::CalculateQuestsNotifications() const {
    const KV_SaveData* save = CurrentSave();
    if (!save) return 0;
    return int32_t(std::count_if(save->activeQuests.begin(), save->activeQuests.end(),
                                 [](const KV_ActiveQuest& q) { return q.completed; }));
}

// With 3 nests unlocked and 4 eggs, 2 of them nested, one nest is free and 2 eggs wait, so the
// result is true. With all 4 eggs nested, or as many nested as there are nests, it is false.
bool KV_UIHome::HasFreeNestForAnEgg(const KV_SaveData& save) {
    const auto unlocked = std::count(save.unlockedNests.begin(), save.unlockedNests.end(), true);
    const auto placed =
        std::count_if(save.eggItems.begin(), save.eggItems.end(), [](const KV_EggItem& e) { return e.IsNested(); });
    // std::ssize gives a signed size, so the subtraction stays in signed arithmetic like the
    // counts above.
    const auto waiting = std::ssize(save.eggItems) - placed;
    return unlocked - placed > 0 && waiting > 0;
}

void KV_UIHome::ButtonClickAnimation(Transform& button, Vector3 punch) {
    KV_ButtonFeedback::Play(button, false, punch);
}

// The feedback comes before the guard, so a repeated press still animates but doesn't navigate
// again. The flag is set only once a game manager exists; a press without one leaves the button
// usable. Show unlocks the group but doesn't clear the flags, so a used button waits for the next
// OnEnable.
void KV_UIHome::Press(const Ref<Button>& button, bool& pressed, bool animate, void (*go)()) {
    if (animate && button) ButtonClickAnimation(button->transform(), scalePunch);
    if (pressed || !KV_GameManager::instance) return;
    SetInteractable(false);
    pressed = true;
    // `go` is a plain function pointer, so the lambdas passed in can't capture anything. They use
    // KV_GameManager::instance unchecked and rely on the test above.
    go();
}

void KV_UIHome::SettingsButtonPressed() {
    Press(settings, settingsPressed, true, [] { KV_GameManager::instance->Settings(false); });
}

void KV_UIHome::EggsButtonPressed() {
    Press(eggs, eggsPressed, true, [] { KV_GameManager::instance->Nest(false); });
}

void KV_UIHome::DragonsButtonPressed() {
    Press(dragons, dragonsPressed, true, [] { KV_GameManager::instance->DragonSelection(); });
}

void KV_UIHome::QuestsButtonPressed() {
    Press(quests, questsPressed, true, [] { KV_GameManager::instance->Quests(false); });
}

namespace {
// Shared by the store button and the crowns counter. Call it through Press, which has made sure of
// the game manager; the game mode is optional and tested here.
void GoToStore() {
    // The store opens at its top, not where it was last left.
    if (KV_GameMode::instance) KV_GameMode::instance->shouldUseLatestScrollValue = false;
    KV_GameManager::instance->Store(false);
}
}  // namespace

void KV_UIHome::StoreButtonPressed() { Press(store, storePressed, true, GoToStore); }

void KV_UIHome::MasteryButtonPressed() {
    Press(mastery, masteryPressed, true, [] { KV_GameManager::instance->Progression(false); });
}

// Has its own flag, so it and the store button don't mark each other as pressed; the group lock
// set by Press covers both.
void KV_UIHome::CurrencyButtonPressed() { Press(currencyButton, currencyButtonPressed, false, GoToStore); }
