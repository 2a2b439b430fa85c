/*
 * Runs the store page: button presses open popups or ask for rewarded videos, their answers change
 * the save record, and the view methods redraw from that record. A purchase marks its button as
 * pressed, shows a popup, reads the price back from the popup's text, checks and takes the crowns,
 * adds the eggs and hands over to the game manager. GenerateDailyOffers fills the egg pointers
 * that the offer handlers later give away, so it has to run before them. The scroll position is
 * stored before control goes to an egg screen.
 */
#include "meta/KV_StoreManager.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "collection/KV_Egg.h"
#include "content/KV_Database.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "meta/KV_CurrencyCounters.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_ButtonFeedback.h"
#include "presentation/KV_Popup.h"
#include "presentation/KV_RequestedNames.h"
#include "services/KV_AdvertisingManager.h"
#include "presentation/KV_Cues.h"
#include "persistence/KV_SaveAccess.h"
#include "presentation/KV_LocalizedText.h"

namespace {

// Null while the database is not loaded, so callers test the pointer before using it.
const KV_Egg* EggOf(int32_t id) { return KV_Database::IsLoaded() ? KV_Database::Get().GetEgg(id) : nullptr; }

// Parses the leading digits of the popup's price text, so "150" gives 150. A missing popup or a
// text without a number leaves -1, which the callers treat as no price.
int PriceOf(const Ref<KV_Popup>& popup) {
    int price = -1;
    if (!popup) return price;
    const std::string& text = popup->price;
    std::from_chars(text.data(), text.data() + text.size(), price);
    return price;
}

void Listen(const Ref<Button>& button, std::function<void()> call) {
    if (button) button->AddListener(std::move(call));
}

// Drops all listeners of the button, including ones added outside this class.
void Unlisten(const Ref<Button>& button) {
    if (button) button->RemoveAllListeners();
}

// A speed below which a released page counts as resting, canvas pixels per second.
constexpr float kRestingSpeed = 5.0f;

}  // namespace

void KV_StoreManager::Awake() {
    if (misteryEggTMP) KV_LocalizedText::Set(*misteryEggTMP, "S_STORE.MYSTERY_EGG");
    for (FreeOfferView& offer : freeOffers) {
        if (offer.freeTMP) KV_LocalizedText::Set(*offer.freeTMP, "S_STORE.FREE");
        if (offer.claimedTMP) KV_LocalizedText::Set(*offer.claimedTMP, "S_STORE.CLAIMED");
    }
    // The list holds pointers to the members, so the pointer itself is always valid and the
    // reference behind it is what needs the test.
    for (const Ref<Text>* label : {&x2TMP, &mythicX2TMP})
        if (*label) KV_LocalizedText::Set(**label, "S_STORE.X2");
}

// Must stay paired with OnDisable: enabling twice without removing the listeners would run each
// handler twice for one press.
void KV_StoreManager::OnEnable() {
    Listen(misteryEggButton, [this] { MisteryEggButtonPressed(); });
    Listen(misteryEggInfoButton, [this] { MisteryEggInfoButtonPressed(); });
    Listen(backButton, [this] { BackButtonPressed(); });
    // Handlers take slots counted from 1, while the arrays count from 0. The slot is captured by
    // value because k is gone when the button is pressed.
    for (int k = 1; k <= kOffers; ++k) {
        Listen(dailyOffers[size_t(k - 1)].button, [this, k] { DailyOfferButtonPressed(k); });
        Listen(freeOffers[size_t(k - 1)].button, [this, k] { FreeOfferButtonPressed(k); });
    }
    Listen(dragonTVButton, [this] { DragonTVButtonPressed(); });
    if (KV_AdvertisingManager* ads = KV_AdvertisingManager::instance) {
        Ref<KV_StoreManager> self = this;
        // The reward arrives long after the request, so the callback checks that the store still
        // exists before touching it.
        ads->SetRewardOwner(AdRewardType::StoreCounter, {this,
                                                         [self] {
                                                             if (self) self->AdWatched();
                                                         },
                                                         {}});
        ads->SetRewardOwner(AdRewardType::FreeEgg, {this,
                                                    [self] {
                                                        if (self) self->FreeEggAdWatched();
                                                    },
                                                    {}});
    }
}

// Undoes OnEnable: the button listeners go first, then both reward registrations, so neither
// reaches a disabled store.
void KV_StoreManager::OnDisable() {
    for (const Ref<Button>* b : {&misteryEggButton, &misteryEggInfoButton, &backButton, &dragonTVButton}) Unlisten(*b);
    for (int k = 0; k < kOffers; ++k) {
        Unlisten(dailyOffers[size_t(k)].button);
        Unlisten(freeOffers[size_t(k)].button);
    }
    if (KV_AdvertisingManager* ads = KV_AdvertisingManager::instance) {
        ads->ClearRewardOwner(AdRewardType::StoreCounter, *this);
        ads->ClearRewardOwner(AdRewardType::FreeEgg, *this);
    }
}

void KV_StoreManager::Start() {
    if (KV_AudioManager* audio = KV_AudioManager::instance)
        audio->CrossFadeClip(audio->FindAudioClip(Sound::AC_Theme_Store));
    const KV_GameMode* mode = KV_GameMode::instance;
    // A page coming back from an egg screen jumps to its stored position. Otherwise it starts at
    // the bottom and glides to the top in one second.
    if (Ref<Scrollbar> bar = scrollbar) {
        if (mode && mode->shouldUseLatestScrollValue) {
            bar->SetValue(mode->latestScrollValue);
        } else {
            bar->SetValue(0);
            scrollGlide_ = Tween::Value(0.0f, 1.0f, 1.0f,
                                        [bar](float v) {
                                            if (bar) bar->SetValue(v);
                                        })
                               .SetEase(Ease::OutQuad)
                               .SetTarget(*bar);
        }
    }
    if (currencyCounters) currencyCounters->Show();
    GenerateDailyOffers();
    // Clears any repeating call left on this component, so the countdown does not tick twice a
    // second.
    CancelInvoke();
    // The repeating call first fires after one second; this call fills the label until then.
    UpdateRefreshCounter();
    InvokeRepeating("UpdateRefreshCounter", 1.0f, 1.0f, [this] { UpdateRefreshCounter(); });
}

void KV_StoreManager::Update() {
    UpdateAdCounterView();
    // The alpha equals the scroll value, 1 at the top and 0 at the bottom. While RevealTopGroup
    // animates, this is skipped, or it would overwrite the tween's alpha every frame.
    if (topCanvasGroup && scrollbar && !topGroupAnimating_) topCanvasGroup->alpha = scrollbar->value();
    const ScrollRect* scroll = scrollRect.Get();
    // Three things count as movement: the opening glide, a finger dragging, and a released page
    // still coasting faster than kRestingSpeed. The velocity is signed, hence the absolute value.
    isScrolling =
        scrollGlide_.IsActive() || (scroll && (scroll->isDragging() || std::fabs(scroll->velocity()) > kRestingSpeed));
    // Escape is the back button, unless a popup is up (its own buttons answer it).
    if (Input::GetKeyDown(SDLK_ESCAPE) && backButton) {
        for (const Ref<KV_Popup>* p :
             {&misteryEggPopup, &misteryEggPopupChances, &dailyEggPopup, &noCrownsPopup, &grantPopup})
            if (*p && (*p)->isShown()) return;
        // Goes through the button itself, so Escape takes the same path as a press, feedback
        // included.
        backButton->Click();
    }
}

// ---- mystery eggs ---------------------------------------------------------------------------------

void KV_StoreManager::MisteryEggButtonPressed() {
    // The feedback plays before the guard, so a repeated press still answers visibly although it
    // opens nothing.
    if (misteryEggButton) KV_ButtonFeedback::Play(misteryEggButton->transform(), false, scalePunch);
    if (misteryEggButtonPressed) return;
    // Stays set until MisteryEggYes or MisteryEggNo clears it, which keeps a second press from
    // showing the popup again.
    misteryEggButtonPressed = true;
    if (misteryEggPopup) misteryEggPopup->Show();
}

// Price and egg count both come from the popup, which holds the player's choice. The button is
// released whether or not the purchase went through.
void KV_StoreManager::MisteryEggYes() {
    if (misteryEggPopup) HandleMisteryEggTransaction(PriceOf(misteryEggPopup), misteryEggPopup->eggCounterValue);
    misteryEggButtonPressed = false;
}

void KV_StoreManager::MisteryEggNo() { misteryEggButtonPressed = false; }

void KV_StoreManager::MisteryEggInfoButtonPressed() {
    if (misteryEggInfoButton) KV_ButtonFeedback::Play(misteryEggInfoButton->transform(), false, scalePunch);
    if (misteryEggInfoButtonPressed) return;
    misteryEggInfoButtonPressed = true;
    if (misteryEggPopupChances) misteryEggPopupChances->Show();
}

// This answer changes nothing in the record; it only lets the info button open the popup again.
void KV_StoreManager::MisteryEggChancesYes() { misteryEggInfoButtonPressed = false; }

// Takes the given price for the given number of eggs: with 500 crowns, a price of 300 and a count
// of 3, 200 crowns and three more mystery eggs remain.
void KV_StoreManager::HandleMisteryEggTransaction(int price, int count) {
    KV_SaveData* save = CurrentSave();
    // An unreadable price arrives as -1. It would pass the crowns check, and subtracting it would
    // add a crown, so it stops here.
    if (!save || price < 0) return;
    if (!HasEnoughCrowns(price)) {
        if (noCrownsPopup) noCrownsPopup->Show();
        return;
    }
    Log("Bought " + std::to_string(count) + " mistery eggs!");
    // The price goes first, so the save the eggs write already holds it.
    save->crowns -= price;
    save->AddMisteryEgg(count);
    PlaySound(Sound::Transaction);
    PlayHaptic(Haptic::Success);
    // Comes after the deduction, so the counters have the new balance to show.
    if (currencyCounters) currencyCounters->UpdateCurrenciesCountersAfterTransaction();
    // Has to come before MisteryEggOpening, which leads away from this page, so that the store can
    // reopen at the same place.
    StoreScrollPosition();
    if (KV_GameManager::instance) KV_GameManager::instance->MisteryEggOpening();
    SaveCurrentGame();
}

// ---- daily offers ---------------------------------------------------------------------------------

const char* KV_StoreManager::BuyTitleKey(int eggID) {
    // Ids 2 to 13 have titles of their own.
    switch (eggID) {
        case 2:
            return "S_STORE.BUY_EGG_POPUP_UNCOMMON";
        case 3:
            return "S_STORE.BUY_EGG_POPUP_RARE";
        case 4:
            return "S_STORE.BUY_EGG_POPUP_EPIC";
        case 5:
            return "S_STORE.BUY_EGG_POPUP_LEGENDARY";
        case 6:
            return "S_STORE.BUY_EGG_POPUP_MYTHIC";
        case 7:
            return "S_STORE.BUY_EGG_POPUP_WESTERN";
        case 8:
            return "S_STORE.BUY_EGG_POPUP_LEVIATHAN";
        case 9:
            return "S_STORE.BUY_EGG_POPUP_FEATHERED";
        case 10:
            return "S_STORE.BUY_EGG_POPUP_EASTERN";
        case 11:
            return "S_STORE.BUY_EGG_POPUP_MOUNTAIN";
        case 12:
            return "S_STORE.BUY_EGG_POPUP_FAIRY";
        case 13:
            return "S_STORE.BUY_EGG_POPUP_COSMIC";
        // Id 1 and any unlisted id get the common title. DailyOfferButtonPressed passes 1 when a
        // slot has no egg.
        default:
            return "S_STORE.BUY_EGG_POPUP_COMMON";
    }
}

// Fills the one popup that all three daily slots share, then shows it. Nothing is bought until
// DailyOfferYes.
void KV_StoreManager::DailyOfferButtonPressed(int slot) {
    if (slot < 1 || slot > kOffers) return;
    DailyOfferView& view = dailyOffers[size_t(slot - 1)];
    if (view.button) KV_ButtonFeedback::Play(view.button->transform(), false, scalePunch);
    // Each slot has its own flag, and any answer to the popup clears all of them.
    if (view.pressed || !dailyEggPopup) return;
    view.pressed = true;
    const KV_Egg* egg = dailyOfferEggs[size_t(slot - 1)];
    if (dailyEggPopup->titleTMP) KV_LocalizedText::Set(*dailyEggPopup->titleTMP, BuyTitleKey(egg ? egg->id : 1));
    if (egg && !egg->shopIcon.empty()) dailyEggPopup->detailsSprite = egg->shopIcon.path;
    // The price also tells DailyOfferYes which slot was pressed: slot 2 writes "225" here and is
    // found again by that number. The three prices must therefore stay different from each other.
    dailyEggPopup->price = std::to_string(kDailyOfferPrices[size_t(slot - 1)]);
    dailyEggPopup->Show();
}

// Finds the slot by its price. With 225, slot 3 (300) is passed over, slot 2 matches and
// dailyOfferEggs[1] is bought. An unreadable price of -1 matches no slot, so nothing is sold.
void KV_StoreManager::DailyOfferYes() {
    const int price = PriceOf(dailyEggPopup);
    for (int k = kOffers; k >= 1; --k) {
        if (price != kDailyOfferPrices[size_t(k - 1)]) continue;
        // A slot without an egg takes no crowns.
        if (const KV_Egg* egg = dailyOfferEggs[size_t(k - 1)]) HandleTransaction(*egg, price);
        break;
    }
    // Releases the buttons after every outcome, including a purchase refused for lack of crowns.
    DailyOfferNo();
}

void KV_StoreManager::DailyOfferNo() {
    // The answer does not say which slot was pressed, so all are released.
    for (DailyOfferView& view : dailyOffers) view.pressed = false;
}

// The daily offers' counterpart of HandleMisteryEggTransaction. It gives one known egg, and passes
// that egg's id on so the game manager can present it.
void KV_StoreManager::HandleTransaction(const KV_Egg& egg, int price) {
    KV_SaveData* save = CurrentSave();
    if (!save) return;
    if (!HasEnoughCrowns(price)) {
        if (noCrownsPopup) noCrownsPopup->Show();
        return;
    }
    // The price goes first, so the save AddEgg writes already holds it.
    save->crowns -= price;
    save->AddEgg(egg);
    PlaySound(Sound::Transaction);
    PlayHaptic(Haptic::Success);
    if (currencyCounters) currencyCounters->UpdateCurrenciesCountersAfterTransaction();
    // Stored while the page is still in place, before EggObtained leaves it.
    StoreScrollPosition();
    if (KV_GameManager::instance) KV_GameManager::instance->EggObtained(egg.id);
    SaveCurrentGame();
}

bool KV_StoreManager::HasEnoughCrowns(int price) const {
    const KV_SaveData* save = CurrentSave();
    // Having exactly the price is enough: 150 crowns buy the first daily offer and leave 0.
    // Without a save nothing is affordable.
    return save && save->crowns >= price;
}

// Draws no new eggs by itself: it reads the ids already in the save record and turns them into egg
// pointers and pictures. Start calls it once, and UpdateRefreshCounter calls it again when the day
// has turned over.
void KV_StoreManager::GenerateDailyOffers() {
    const KV_SaveData* save = CurrentSave();
    if (!save) return;
    const std::array<int32_t, kOffers> freeIDs{save->freeOfferEgg1ID, save->freeOfferEgg2ID, save->freeOfferEgg3ID};
    const std::array<int32_t, kOffers> dailyIDs{save->dailyOfferEgg1ID, save->dailyOfferEgg2ID, save->dailyOfferEgg3ID};
    for (size_t i = 0; i < kOffers; ++i) {
        // The pointers belong to the database, not to the store. A null one means the slot has
        // nothing to give, which the purchase and claim handlers check.
        freeOfferEggs[i] = EggOf(freeIDs[i]);
        dailyOfferEggs[i] = EggOf(dailyIDs[i]);
        if (freeOfferEggs[i] && freeOffers[i].eggImage)
            freeOffers[i].eggImage->sprite = freeOfferEggs[i]->shopIcon.path;
        if (dailyOfferEggs[i] && dailyOffers[i].eggImage)
            dailyOffers[i].eggImage->sprite = dailyOfferEggs[i]->shopIcon.path;
    }
    // The claimed flags come from the same record, so they are redrawn together with the eggs.
    UpdateFreeOffersView();
}

// ---- free offers ----------------------------------------------------------------------------------

bool KV_StoreManager::Claimed(int slot) const {
    const KV_SaveData* save = CurrentSave();
    // Without a save, as with a slot outside 1 to 3, the answer is "claimed", so the offer is
    // dimmed and no video is asked for.
    if (!save) return true;
    switch (slot) {
        case 1:
            return save->freeOfferEgg1Claimed;
        case 2:
            return save->freeOfferEgg2Claimed;
        case 3:
            return save->freeOfferEgg3Claimed;
        default:
            return true;
    }
}

void KV_StoreManager::UpdateFreeOffersView() {
    for (int k = 1; k <= kOffers; ++k) {
        FreeOfferView& view = freeOffers[size_t(k - 1)];
        const bool claimed = Claimed(k);
        // A claimed offer stays visible at half strength, with its price swapped for the claimed
        // label.
        if (view.fadeGroup) view.fadeGroup->alpha = claimed ? 0.5f : 1.0f;
        if (view.priceGroup) view.priceGroup->SetActive(!claimed);
        if (view.claimedTMP) view.claimedTMP->gameObject().SetActive(claimed);
    }
}

// Remembers the slot and its egg, then asks for a video. The reward callback carries no arguments,
// so FreeEggAdWatched relies on these two fields to know what to give.
void KV_StoreManager::FreeOfferButtonPressed(int slot) {
    if (slot < 1 || slot > kOffers) return;
    if (Ref<Button> b = freeOffers[size_t(slot - 1)].button) KV_ButtonFeedback::Play(b->transform(), false, scalePunch);
    selectedEggIndex = slot;
    // A claimed offer still plays its feedback, but it asks for no video.
    if (Claimed(slot)) return;
    selectedEggOffer = freeOfferEggs[size_t(slot - 1)];
    if (KV_AdvertisingManager::instance) KV_AdvertisingManager::instance->ShowRewardedVideo(AdRewardType::FreeEgg);
}

void KV_StoreManager::FreeEggAdWatched() {
    KV_SaveData* save = CurrentSave();
    if (!save) return;
    // The claim is marked before AddEgg, so the save that AddEgg writes already holds it.
    switch (selectedEggIndex) {
        case 1:
            save->freeOfferEgg1Claimed = true;
            break;
        case 2:
            save->freeOfferEgg2Claimed = true;
            break;
        case 3:
            save->freeOfferEgg3Claimed = true;
            break;
        default:
            break;
    }
    if (selectedEggOffer) {
        save->AddEgg(*selectedEggOffer);
        PlayHaptic(Haptic::Success);
        StoreScrollPosition();
        if (KV_GameManager::instance) KV_GameManager::instance->EggObtained(selectedEggOffer->id);
    } else {
        Log("The free offer " + std::to_string(selectedEggIndex) + " has no egg to give", LogLevel::Warning);
    }
    // Shows the slot as claimed at once, without waiting for the next refresh.
    UpdateFreeOffersView();
}

// ---- the ad counter -------------------------------------------------------------------------------

void KV_StoreManager::DragonTVButtonPressed() {
    if (dragonTVButton) KV_ButtonFeedback::Play(dragonTVButton->transform(), false, scalePunch);
    // Only asks for the video. The reward comes later through AdWatched, registered in OnEnable.
    if (KV_AdvertisingManager::instance) KV_AdvertisingManager::instance->ShowRewardedVideo(AdRewardType::StoreCounter);
}

void KV_StoreManager::AdWatched() {
    KV_SaveData* save = CurrentSave();
    if (!save) return;
    // The video just finished is not counted yet, so 2 means this is the third. At 0 or 1 no egg
    // is given.
    if (save->adsWatched == 2) {
        StoreScrollPosition();
        save->AddMisteryEgg(1);
        if (KV_GameManager::instance) KV_GameManager::instance->MisteryEggOpening();
    }
    save->IncreaseWatchedAds();
}

// Update calls this every frame, so a change of adsWatched shows up without any notification.
void KV_StoreManager::UpdateAdCounterView() {
    const KV_SaveData* save = CurrentSave();
    if (!save) return;
    // Also keeps the row index into kScales within its three rows.
    const int watched = std::clamp(save->adsWatched, 0, 2);
    // Lit parts borrow the colour of the crowns icon, with a fixed gold when there is no such
    // icon.
    const Color lit = currencyCounters && currencyCounters->crownsIcon ? currencyCounters->crownsIcon->color
                                                                       : Color(1.0f, 0.84f, 0.35f, 1.0f);
    auto paint = [&](const Ref<Image>& image, bool on) {
        if (image) image->color = on ? lit : dragonTVDefaultColor;
    };
    // The first icon is always lit. With one video watched, the left slider and the second icon
    // join it, while the right slider and the third icon keep the default colour.
    paint(dragonTVAds[0], true);
    paint(dragonTVLeftSlider, watched >= 1);
    paint(dragonTVAds[1], watched >= 1);
    paint(dragonTVRightSlider, watched >= 2);
    paint(dragonTVAds[2], watched >= 2);
    // The row is the number of videos watched and the column is the icon. The enlarged icon is the
    // next video to watch: with 1 watched, the second icon grows to 1.5.
    static constexpr std::array<std::array<float, 3>, 3> kScales{{{1.5f, 1, 1}, {1, 1.5f, 1}, {1, 1, 1.25f}}};
    for (size_t i = 0; i < 3; ++i)
        if (dragonTVAds[i]) dragonTVAds[i]->transform().localScale = Vector3(kScales[size_t(watched)][i]);
    // Only the first two icons switch to the watched picture. The count shown stops at 2, so the
    // third is still to come whenever it is lit.
    for (int i = 0; i < 2; ++i)
        if (dragonTVAds[size_t(i)])
            dragonTVAds[size_t(i)]->sprite = watched > i ? dragonTVAdWatchedIcon : dragonTVAdDefaultIcon;
}

// ---- the countdown, the page and the way out -------------------------------------------------------

std::string KV_StoreManager::SecondsToHMS(float seconds) {
    // A negative remaining time is shown as 0.
    const double s = std::max(0.0, double(seconds));
    // Fractions are cut off, not rounded. 3725 seconds give 1 hour, 2 minutes and 5 seconds, shown
    // as "01:02:05".
    const long hours = long(s / 3600);
    const long minutes = long(std::fmod(s, 3600) / 60);
    const long secs = long(std::fmod(std::fmod(s, 3600), 60));
    auto two = [](long v) {
        // Large enough for any 64-bit value with its sign and terminator.
        char buf[24];
        std::snprintf(buf, sizeof buf, "%02ld", v);
        return std::string(buf);
    };
    // The last minute is shown without padding, while 65 seconds read "01:05".
    if (hours == 0 && minutes == 0) return std::to_string(secs);
    if (hours == 0) return two(minutes) + ":" + two(secs);
    return two(hours) + ":" + two(minutes) + ":" + two(secs);
}

void KV_StoreManager::UpdateRefreshCounter() {
    const KV_SaveData* save = CurrentSave();
    if (!save || !refreshTimer) return;
    // The text is also the signal for the check below: 86400 seconds read "24:00:00" and reload
    // the offers, 86399 read "23:59:59" and do not. A change to the format of SecondsToHMS has to
    // keep that match.
    refreshTimer->text = SecondsToHMS(float(save->dailyRefreshRemainingTime));
    // The daily refresh has just happened: the record holds new offers.
    if (refreshTimer->text == "24:00:00") GenerateDailyOffers();
}

void KV_StoreManager::ScrollTo(float value) {
    // Without this the opening glide would go on and overwrite the new value.
    scrollGlide_.Kill();
    if (scrollbar) scrollbar->SetValue(value);
}

void KV_StoreManager::StoreScrollPosition() {
    if (!KV_GameMode::instance) return;
    KV_GameMode::instance->shouldUseLatestScrollValue = true;
    // Without a scrollbar the stored position is the top.
    KV_GameMode::instance->latestScrollValue = scrollbar ? scrollbar->value() : 1.0f;
}

void KV_StoreManager::RevealTopGroup() {
    Ref<CanvasGroup> group = topCanvasGroup;
    if (!group) return;
    // A second reveal during the first one replaces it, so two tweens never write the alpha
    // together.
    topGroupTween_.Kill();
    // Keeps Update from writing the alpha until the tween completes.
    topGroupAnimating_ = true;
    group->alpha = 1;
    Ref<Scrollbar> bar = scrollbar;
    // After two seconds at full strength the alpha moves from 1 to the page's current scroll
    // value, read anew on each step. With the page at 0.4, halfway through gives 0.7.
    topGroupTween_ = Tween::Value(0.0f, 1.0f, 1.0f,
                                  [group, bar](float t) {
                                      if (group) group->alpha = Math::Lerp(1.0f, bar ? bar->value() : 1.0f, t);
                                  })
                         .SetDelay(2.0f)
                         .OnComplete([self = Ref<KV_StoreManager>(this)] {
                             // Update takes the alpha over again. There is no jump, because the
                             // tween ends exactly on the scroll value.
                             if (self) self->topGroupAnimating_ = false;
                         })
                         .SetTarget(*group);
}

void KV_StoreManager::ConfirmGrant(KV_LocalizedText::Composer title, const std::string& picture,
                                   std::function<void()> grant, std::function<void()> cancelled) {
    // An open confirmation keeps its own callbacks: the new request is reported as cancelled at
    // once and does not replace them.
    if (!grantPopup || grantPopup->isShown()) {
        if (cancelled) cancelled();
        return;
    }
    // Stored before the popup is shown, since GrantYes and GrantNo find their work here.
    pendingGrant_ = std::move(grant);
    pendingCancel_ = std::move(cancelled);
    if (grantPopup->titleTMP) KV_LocalizedText::Set(*grantPopup->titleTMP, std::move(title));
    grantPopup->detailsSprite = picture;
    grantPopup->Show();
}

void KV_StoreManager::GrantYes() {
    // The callback is moved out and both fields are cleared before it runs. It may then call
    // ConfirmGrant itself without its new callbacks being wiped afterwards.
    std::function<void()> grant = std::move(pendingGrant_);
    pendingGrant_ = pendingCancel_ = nullptr;
    if (grant) grant();
}

void KV_StoreManager::GrantNo() {
    std::function<void()> cancelled = std::move(pendingCancel_);
    // The grant is dropped too, so a later answer cannot run it.
    pendingGrant_ = pendingCancel_ = nullptr;
    if (cancelled) cancelled();
}

void KV_StoreManager::BackButtonPressed() {
    if (backButton) KV_ButtonFeedback::Play(backButton->transform(), true, scalePunch);
    if (backButtonPressed) return;
    // Nothing in this class resets the flag, so Home is asked for only once, however often the
    // button is pressed.
    backButtonPressed = true;
    if (KV_GameManager::instance) KV_GameManager::instance->Home(false);
}
