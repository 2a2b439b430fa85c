#pragma once
// The store: crowns spent on mystery eggs and the day's three egg offers, three free eggs a day for
// a rewarded video each, a mystery egg for every third video of the ad counter, and the crowns packs
// and mythic egg offer granted on confirmation (twice the first time). The offers live in the save
// record and are redrawn by the daily refresh; the store only shows and spends them. The page
// scrolls, the top group with the crowns counter fades as it leaves the top, and the position is
// remembered across the egg screens the store leads to.

#include <array>
#include <functional>
#include <string>

#include "collection/KV_ScrollingScreen.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "presentation/KV_LocalizedText.h"

class Button;
class CanvasGroup;
class GameObject;
class Image;
class KV_CurrencyCounters;
class KV_Egg;
class KV_Popup;
class ScrollRect;
class Scrollbar;
class Text;

class KV_StoreManager : public Component, public KV_ScrollingScreen {
public:
    static constexpr int kOffers = 3;
    /// Crowns of one mystery egg.
    static constexpr int kMysteryEggPrice = 100;
    /// Daily offer prices by slot.
    static constexpr std::array<int, kOffers> kDailyOfferPrices{150, 225, 300};
    /// The egg the mythic offer grants.
    static constexpr int kMythicEggID = 6;

    struct FreeOfferView {
        Ref<CanvasGroup> fadeGroup;
        Ref<Button> button;
        Ref<Image> eggImage;
        Ref<GameObject> priceGroup;  ///< "free" and the video icon
        Ref<Text> freeTMP;
        Ref<Text> claimedTMP;
    };
    struct DailyOfferView {
        Ref<Button> button;
        Ref<Image> eggImage;
        bool pressed = false;
    };

    Ref<Scrollbar> scrollbar;
    Ref<ScrollRect> scrollRect;
    Ref<CanvasGroup> topCanvasGroup;  ///< holds the currency counters
    Ref<KV_CurrencyCounters> currencyCounters;
    Ref<Button> misteryEggButton, misteryEggInfoButton;
    bool misteryEggButtonPressed = false, misteryEggInfoButtonPressed = false;
    Ref<KV_Popup> misteryEggPopup, misteryEggPopupChances, dailyEggPopup, noCrownsPopup;
    /// The confirmation of a crowns pack or the mythic offer (what it grants is set when shown).
    Ref<KV_Popup> grantPopup;
    std::array<FreeOfferView, kOffers> freeOffers;
    std::array<const KV_Egg*, kOffers> freeOfferEggs{};  ///< freeOfferEgg1 to 3
    const KV_Egg* selectedEggOffer = nullptr;
    int selectedEggIndex = 0;  ///< 1..3: the free offer whose video plays
    Ref<Text> refreshTimer;
    std::array<DailyOfferView, kOffers> dailyOffers;
    std::array<const KV_Egg*, kOffers> dailyOfferEggs{};  ///< dailyOfferEgg1 to 3
    Ref<Button> dragonTVButton;
    std::array<Ref<Image>, 3> dragonTVAds;
    Ref<Image> dragonTVLeftSlider, dragonTVRightSlider;
    Color dragonTVDefaultColor{0.42f, 0.38f, 0.56f, 1.0f};
    std::string dragonTVAdDefaultIcon = "ui/video.svg", dragonTVAdWatchedIcon = "ui/check.svg";
    Ref<Button> backButton;
    bool backButtonPressed = false;
    /// The page is moving (dragged, gliding or animated): the eggs' spin waits while it is.
    bool isScrolling = false;
    bool IsScrolling() const override { return isScrolling; }
    Vector3 scalePunch{0.15f, 0.15f, 0.15f};
    // Labels localized when the store is created.
    Ref<Text> misteryEggTMP, x2TMP, mythicX2TMP;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // Popup answers.
    void MisteryEggYes();
    void MisteryEggNo();
    void MisteryEggChancesYes();
    void DailyOfferYes();
    void DailyOfferNo();
    /// A finished StoreCounter video: every third gives a mystery egg.
    void AdWatched();
    /// A finished FreeEgg video: the selected offer is claimed and its egg given.
    void FreeEggAdWatched();

    // Buttons.
    void MisteryEggButtonPressed();
    void MisteryEggInfoButtonPressed();
    void DailyOfferButtonPressed(int slot);  ///< 1..3
    void FreeOfferButtonPressed(int slot);   ///< 1..3
    void DragonTVButtonPressed();
    void BackButtonPressed();

    void HandleMisteryEggTransaction(int price, int count);
    void HandleTransaction(const KV_Egg& egg, int price);
    bool HasEnoughCrowns(int price) const;
    /// Looks the offers' eggs up by the ids of the record and shows them.
    void GenerateDailyOffers();
    void UpdateFreeOffersView();
    void UpdateRefreshCounter();
    /// The ad counter's icons and sliders for the record's adsWatched.
    void UpdateAdCounterView();
    /// Moves the page to `value` (0 bottom .. 1 top) at once, ending the opening glide.
    void ScrollTo(float value);
    /// Hands the page's position to the game mode, so the store reopens there.
    void StoreScrollPosition();
    /// Shows the top group fully, then lets it follow the page again after 2 s (over 1 s).
    void RevealTopGroup();
    /// Asks for confirmation of a grant (crowns pack, mythic egg) titled by `title` (in the current
    /// language): `grant` runs on confirm, `cancelled` (may be empty) on cancel.
    void ConfirmGrant(KV_LocalizedText::Composer title, const std::string& picture, std::function<void()> grant,
                      std::function<void()> cancelled = {});
    /// The grant popup's answers.
    void GrantYes();
    void GrantNo();

    /// The countdown's text: "24:00:00", "59:59", or seconds alone ("5").
    static std::string SecondsToHMS(float seconds);
    /// Localization key of the egg popup's title for an egg id.
    static const char* BuyTitleKey(int eggID);

private:
    bool Claimed(int slot) const;

    std::function<void()> pendingGrant_, pendingCancel_;
    bool topGroupAnimating_ = false;
    Tween scrollGlide_, topGroupTween_;
};
