// The nest screen's buttons and popups: leaving, unlocking a nest, finishing an egg for crowns or
// an hour off with a video, taking an egg out, more eggs, and the crowns counter that shows while
// a price is asked.
#include "collection/KV_NestManager.h"

#include <algorithm>
#include <iterator>

#include "collection/KV_Egg.h"
#include "collection/KV_EggItem.h"
#include "collection/KV_EggItemSlot.h"
#include "collection/KV_NestSlot.h"
#include "content/KV_Database.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "meta/KV_CurrencyCounters.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/KV_ButtonFeedback.h"
#include "presentation/KV_Popup.h"
#include "presentation/KV_RequestedNames.h"
#include "services/KV_AdvertisingManager.h"
#include "services/KV_GameServicesManager.h"
#include "presentation/KV_Cues.h"
#include "persistence/KV_SaveAccess.h"

namespace {

constexpr const char* kUnlockTag = "<b><color=green>UNLOCK NEST POPUP ► </color></b>";
constexpr const char* kUnlockNoTag = "<b><color=red>UNLOCK NEST POPUP ► </color></b>";
constexpr const char* kAccelerateTag = "<b><color=green>ACCELERATE POPUP ► </color></b>";
constexpr const char* kAccelerateNoTag = "<b><color=red>ACCELERATE POPUP ► </color></b>";

}  // namespace

// Each listener's token has a fixed place in tokens_: 0 back, 1 x, 2 nest unlock, 3 more eggs.
// DisconnectButtons has to use the same places, or a button would be handed another one's token. A
// button that is not set is skipped on both sides.
void KV_NestManager::ConnectButtons() {
    if (backButton) tokens_[0] = backButton->AddListener([this] { BackButtonPressed(); });
    if (xButton) tokens_[1] = xButton->AddListener([this] { XButtonPressed(); });
    if (nestUnlockButton) tokens_[2] = nestUnlockButton->AddListener([this] { NestUnlockButtonPressed(); });
    if (moreEggsButton) tokens_[3] = moreEggsButton->AddListener([this] { MoreEggsButtonPressed(); });
}

void KV_NestManager::DisconnectButtons() {
    if (backButton) backButton->RemoveListener(tokens_[0]);
    if (xButton) xButton->RemoveListener(tokens_[1]);
    if (nestUnlockButton) nestUnlockButton->RemoveListener(tokens_[2]);
    if (moreEggsButton) moreEggsButton->RemoveListener(tokens_[3]);
}

// Makes this screen the receiver of the AccelerateEgg reward. WatchRewardedAd asks for a video of
// the same reward type, and that shared type is what leads its end back to AdWatched. The callback
// tests its Ref first, as the video may end after the screen is gone.
void KV_NestManager::TakeRewardOwner() {
    KV_AdvertisingManager* ads = KV_AdvertisingManager::instance;
    if (!ads) return;
    Ref<KV_NestManager> self = this;
    KV_AdvertisingManager::RewardOwner owner;
    owner.owner = this;
    owner.watched = [self] {
        if (self) self->AdWatched();
    };
    ads->SetRewardOwner(AdRewardType::AccelerateEgg, std::move(owner));
}

void KV_NestManager::ButtonClickAnimation(Transform& button, bool isBack) {
    KV_ButtonFeedback::Play(button, isBack, scalePunch);
}

// Tolerates a popup that is not set. It does not look at canShowPopup, so the callers test that
// themselves before they set their pressed flag.
void KV_NestManager::ShowPopup(KV_Popup* which) {
    if (which) which->Show();
}

// ---- leaving ---------------------------------------------------------------------------------

void KV_NestManager::BackButtonPressed() {
    if (backButton) ButtonClickAnimation(backButton->transform(), true);
    // The click animation has already played, so a repeated press still gets feedback but starts
    // nothing. The flag stays set after a warning popup until ResetBackButton clears it.
    if (backButtonPressed) return;
    backButtonPressed = true;
    // At most one warning shows per press, and a ready egg comes before a free nest. The screen is
    // left only when both checks return false, which they also do while canShowPopup is off.
    if (CheckEggsOpenedPopup()) return;
    if (CheckFreeNestsPopup()) return;
    GoHome();
}

bool KV_NestManager::CheckEggsOpenedPopup() {
    if (!canShowPopup) return false;
    // Ready means exactly 0 seconds left, so whatever shortens the time must stop at 0. AdWatched
    // clamps for this reason and AccelerateEgg writes 0 outright.
    const bool ready = std::any_of(nests.begin(), nests.end(), [](const KV_Nest& n) {
        return n.isUnlocked && n.eggItem && n.eggItem->remainingTime == 0;
    });
    if (ready) ShowPopup(carefulOpenEggsPopup.Get());
    return ready;
}

// Both halves must hold: an unlocked nest without an egg and an egg without a nest. With three
// unlocked nests all filled and five eggs waiting there is no warning, nor with an empty nest and
// no egg left to put in it.
bool KV_NestManager::CheckFreeNestsPopup() {
    if (!canShowPopup) return false;
    const bool freeNest =
        std::any_of(nests.begin(), nests.end(), [](const KV_Nest& n) { return n.isUnlocked && !n.eggItem; });
    const bool eggWaiting =
        std::any_of(eggItems.begin(), eggItems.end(), [](const KV_EggItem* e) { return e && !e->IsNested(); });
    if (freeNest && eggWaiting) ShowPopup(carefulFreeNestsPopup.Get());
    return freeNest && eggWaiting;
}

void KV_NestManager::GoHome() {
    if (KV_GameManager::instance) KV_GameManager::instance->Home(false);
}

// ---- the centre nest's action ------------------------------------------------------------------

int32_t KV_NestManager::CalculateAccelerateEggPrice(int32_t remainingTime) { return std::max(1, remainingTime / 100); }

// Whole hundreds of seconds are charged and the rest is dropped: 3600 s cost 36 crowns, 3599 s
// cost 35, and 99 s are raised to the minimum of 1. An empty nest counts as 0 s and so also gives
// 1.
int32_t KV_NestManager::CalculateAccelerateEggPrice() const {
    const KV_Nest& centre = nests[size_t(eggIndex)];
    return CalculateAccelerateEggPrice(centre.eggItem ? centre.eggItem->remainingTime : 0);
}

// One button serves every state of the centre nest: locked asks to unlock, empty does nothing,
// incubating asks to finish for crowns, and ready opens the egg. The three active branches share
// nestUnlockButtonPressed, so a second press cannot stack a popup or open the egg twice. The
// answers to the popups clear it.
void KV_NestManager::NestUnlockButtonPressed() {
    KV_Nest& centre = CentreNest();
    Transform* face = nestUnlockButton ? &nestUnlockButton->transform() : nullptr;
    if (!centre.isUnlocked) {
        if (face) ButtonClickAnimation(*face);
        if (nestUnlockButtonPressed || !canShowPopup) return;
        nestUnlockButtonPressed = true;
        if (unlockPopup) unlockPopup->price = std::to_string(CalculateUnlockPrice(centre.id));
        ShowPopup(unlockPopup.Get());
        ShowCurrencyCounters();
        return;
    }
    if (!centre.eggItem) return;  // an empty nest: nothing to do, no feedback
    if (face) ButtonClickAnimation(*face);
    if (centre.eggItem->remainingTime > 0) {
        if (nestUnlockButtonPressed || !canShowPopup) return;
        nestUnlockButtonPressed = true;
        // The text is fixed when the popup opens, while AccelerateEgg works the price out again
        // from the time left at the moment of the answer.
        if (accelerationPopup) accelerationPopup->price = std::to_string(CalculateAccelerateEggPrice());
        ShowPopup(accelerationPopup.Get());
        ShowCurrencyCounters();
        // Taking the egg out is not offered while the question about finishing it is open.
        XButtonHide();
        return;
    }
    if (nestUnlockButtonPressed) return;
    nestUnlockButtonPressed = true;
    // Also blocks the back button, so that going home cannot compete with the change to the
    // hatching scene.
    backButtonPressed = true;
    // The hatching scene finds the egg by its place in the save's list.
    if (KV_GameMode* mode = KV_GameMode::instance)
        if (const KV_SaveData* save = CurrentSave()) {
            // Compares addresses, not egg ids, since several items may be of the same egg type.
            // This relies on the nest pointing into the save's own list; a pointer to a copy would
            // give -1. The third item in the list gives 2.
            const auto it = std::find_if(save->eggItems.begin(), save->eggItems.end(),
                                         [&centre](const KV_EggItem& e) { return &e == centre.eggItem; });
            mode->currentOpeningEgg = it == save->eggItems.end() ? -1 : int(std::distance(save->eggItems.begin(), it));
        }
    if (KV_GameManager::instance) KV_GameManager::instance->EggOpening();
}

void KV_NestManager::UnlockNest() {
    KV_SaveData* save = CurrentSave();
    KV_Nest& centre = CentreNest();
    const int32_t price = CalculateUnlockPrice(centre.id);
    // Crowns equal to the price are enough. On refusal the pressed flag and the crowns counter are
    // left as they are, because the shop popup follows and both GoToShop and DontGoToShop reset
    // them.
    if (!save || save->crowns < price) {
        if (canShowPopup) ShowPopup(goToShopPopup.Get());
        Log(std::string(kUnlockNoTag) + " Dont have enough crowns...");
        UpdateSlotIndicator();
        return;
    }
    Log(std::string(kUnlockTag) + " You pay and unlock an extra nest!");
    // The record is changed first and the screen is then loaded again from it. The price and the
    // id are taken from the nest before that; do not use the centre reference after the reload,
    // which may refill the nests.
    save->crowns -= price;
    save->UnlockNest(centre.id);
    LoadNestsStates();
    LoadEggs();
    HideCurrencyCounters();
    nestUnlockButtonPressed = false;
    PlaySound(Sound::Transaction);
    PlayHaptic(Haptic::Success);
    if (auto* services = KV_GameServicesManager::instance) {
        services->UnlockAchievement("Nest Expansionist");
        const auto unlocked = std::count(save->unlockedNests.begin(), save->unlockedNests.end(), true);
        // Progress is a percentage of the ten nests in the ring: 4 unlocked nests report 40.
        services->ReportAchievementProgress("Nest Imperialist", double(unlocked) / 10.0 * 100.0);
    }
    // Saved only once the payment and the unlocked nest are both in the record, so neither is
    // written without the other.
    SaveCurrentGame();
    UpdateSlotIndicator();
}

void KV_NestManager::DontUnlockNest() {
    HideCurrencyCounters();
    Log(std::string(kUnlockNoTag) + " Dont unlock nest...");
    nestUnlockButtonPressed = false;
}

void KV_NestManager::AccelerateEgg() {
    KV_SaveData* save = CurrentSave();
    KV_Nest& centre = CentreNest();
    const int32_t price = CalculateAccelerateEggPrice();
    if (!save || save->crowns < price || !centre.eggItem) {
        if (canShowPopup) ShowPopup(goToShopPopup.Get());
        Log(std::string(kAccelerateNoTag) + " Dont have enough crowns...");
        UpdateSlotIndicator();
        return;
    }
    Log(std::string(kAccelerateTag) + " You pay and accelerated the egg!");
    save->crowns -= price;
    // With 0 seconds left the egg counts as ready, so the next press of the same button takes the
    // opening branch. Payment and finished egg are then saved together further down.
    centre.eggItem->remainingTime = 0;
    nestUnlockButtonPressed = false;
    PlaySound(Sound::Transaction);
    PlayHaptic(Haptic::Success);
    HideCurrencyCounters();
    SaveCurrentGame();
    UpdateSlotIndicator();
}

void KV_NestManager::DontAccelerateEgg() {
    UpdateSlotIndicator();
    HideCurrencyCounters();
    Log(std::string(kAccelerateNoTag) + " Dont accelerate egg...");
    nestUnlockButtonPressed = false;
}

// ---- an hour off by video ------------------------------------------------------------------------

void KV_NestManager::ShowWatchAdPopup() {
    if (canShowPopup) ShowPopup(watchAdPopup.Get());
}

void KV_NestManager::WatchRewardedAd() {
    if (KV_AdvertisingManager::instance)
        KV_AdvertisingManager::instance->ShowRewardedVideo(AdRewardType::AccelerateEgg);
}

void KV_NestManager::DontWatchRewardedAd() { Log("No REWARDS nor AD for you!"); }

void KV_NestManager::AdWatched() {
    Log("Should watch a REWARDED AD here!");
    Log("Egg Remaining Time reduced");
    // Takes off 3600 seconds but never goes below 0: 5000 s become 1400 and 1800 s become 0, which
    // makes the egg ready. An empty centre nest is left alone.
    if (KV_EggItem* egg = CentreNest().eggItem) egg->remainingTime = std::max(0, egg->remainingTime - 3600);
    if (auto* services = KV_GameServicesManager::instance) services->UnlockAchievement("Eggcelerator");
}

// ---- taking an egg out ---------------------------------------------------------------------------

void KV_NestManager::XButtonPressed() {
    if (xButton) KV_ButtonFeedback::Punch(xButton->transform(), scalePunch);
    if (xButtonPressed || !canShowPopup) return;
    // Cleared by KeepEggInNest when the player declines, or at the end of the shrink in
    // XButtonHide when the egg is taken out.
    xButtonPressed = true;
    ShowPopup(popup.Get());
}

// Taking out runs in two steps: the tile returns to the grid at once, while the nest keeps its egg
// until the shrink has ended and DelayedRemoveEggFromNest cuts the link. The screen is passed to
// the coroutine as a parameter, not captured, because the lambda object is gone after this
// statement while parameters live on in the coroutine's frame.
void KV_NestManager::RemoveEggFromNest() {
    StartCoroutine([](Ref<KV_NestManager> self) -> Routine {
        co_await WaitForSeconds(0.15);
        if (!self) co_return;
        self->XButtonHide();
        KV_Nest& centre = self->CentreNest();
        KV_NestSlot* stand = self->CentreSlot();
        if (centre.isUnlocked && centre.eggItemSlot) {
            centre.eggItemSlot->Show();
            self->LayoutGrid();
            const KV_Egg* egg = centre.eggItem ? KV_Database::Get().GetEgg(centre.eggItem->eggID) : nullptr;
            if (stand && stand->meshRenderer && egg) {
                Transform& t = stand->meshRenderer->transform();
                // Ends a scale tween still running, such as the landing bounce, so that two tweens
                // do not write the same scale.
                TweenManager::Get().Complete(t);
                TransformTween::Scale(t, Vector3(0.0f), 0.35f)
                    .From(stand->EggScale(*egg))
                    .SetEase(Ease::InBack)
                    .SetTarget(t)
                    .OnComplete([self] {
                        if (self) self->DelayedRemoveEggFromNest();
                    });
            } else {
                // With no egg model to shrink there is no tween whose end could finish the
                // removal, so it is done directly.
                self->DelayedRemoveEggFromNest();
            }
            if (stand) stand->HideAdButton();
        }
    }(this));
}

void KV_NestManager::DelayedRemoveEggFromNest() {
    KV_Nest& centre = CentreNest();
    // The link is held on both sides, so both are cleared, and the item first, while the nest
    // still points to it. The stand is refreshed last; before that it would draw the egg again.
    if (centre.eggItem) centre.eggItem->nestedSlot = -1;
    centre.eggItem = nullptr;
    centre.eggItemSlot = nullptr;
    if (KV_NestSlot* stand = CentreSlot()) stand->UpdateSlotData();
    UpdateSlotIndicator();
}

void KV_NestManager::XButtonShow() {
    if (!xButton) return;
    Transform& t = xButton->transform();
    // Scale 0 stands for hidden. A button already on show or still growing is left alone, so
    // repeated calls do not restart the bounce.
    if (t.localScale.x != 0.0f) return;
    xButton->interactable = true;
    TransformTween::Scale(t, Vector3(1.0f), 1.5f).From(Vector3(0.0f)).SetEase(Ease::OutElastic).SetTarget(t);
}

void KV_NestManager::XButtonHide() {
    if (!xButton) return;
    Transform& t = xButton->transform();
    // Scale 0 alone is not enough to stop here: a tween that has just begun to show the button
    // also starts from 0 and must still be killed.
    if (t.localScale.x == 0.0f && !TweenManager::Get().IsTweening(t)) return;
    xButton->interactable = false;
    TweenManager::Get().Kill(t);
    Ref<KV_NestManager> self = this;
    TransformTween::Scale(t, Vector3(0.0f), 0.35f)
        .From(Vector3(1.0f))
        .SetEase(Ease::InBack)
        .SetTarget(t)
        .OnComplete([self] {
            // Released only when the button has shrunk away, so one removal cannot be asked for
            // twice during the animation.
            if (self) self->xButtonPressed = false;
        });
}

// ---- more eggs and the store ---------------------------------------------------------------------

void KV_NestManager::MoreEggsButtonPressed() {
    if (moreEggsButton) ButtonClickAnimation(moreEggsButton->transform());
    if (moreEggsButtonPressed || !canShowPopup) return;
    moreEggsButtonPressed = true;
    ShowPopup(goToShopEggPopup.Get());
}

void KV_NestManager::GoToShop() {
    HideCurrencyCounters();
    Log("<b><color=green>GOTOSHOP POPUP ► </color></b> Go to shop!");
    // Clears both flags, whichever button led to the shop question; DontGoToShop does the same.
    moreEggsButtonPressed = false;
    nestUnlockButtonPressed = false;
    if (KV_GameManager::instance) KV_GameManager::instance->Store(false);
}

void KV_NestManager::DontGoToShop() {
    HideCurrencyCounters();
    Log("<b><color=red>GOTOSHOP POPUP ► </color></b> Dont go to shop...");
    moreEggsButtonPressed = false;
    nestUnlockButtonPressed = false;
}

// ---- the crowns counter ----------------------------------------------------------------------------

void KV_NestManager::ShowCurrencyCounters() {
    if (CanvasGroup* group = currencyCounterCanvasGroup.Get()) {
        // Finishes a running fade before the alpha is read as the new start. SetTarget below ties
        // the fade to the group, which is how the next call finds it.
        TweenManager::Get().Complete(*group);
        Ref<CanvasGroup> g = group;
        Tween::Value(group->alpha, 1.0f, 0.35f, [g](float a) {
            if (g) g->alpha = a;
        }).SetTarget(*group);
    }
    if (currencyCounters) currencyCounters->Show();
}

void KV_NestManager::HideCurrencyCounters() {
    // The figures are brought up to date before the fade, which waits one second and then takes
    // another, so the new balance can be read. Callers that charge crowns must therefore subtract
    // them before calling this.
    if (currencyCounters) currencyCounters->UpdateCurrenciesCountersAfterTransaction();
    if (CanvasGroup* group = currencyCounterCanvasGroup.Get()) {
        TweenManager::Get().Complete(*group);
        Ref<CanvasGroup> g = group;
        Tween::Value(group->alpha, 0.0f, 1.0f,
                     [g](float a) {
                         if (g) g->alpha = a;
                     })
            .SetDelay(1.0f)
            .SetTarget(*group);
    }
    if (currencyCounters) currencyCounters->Hide();
}
