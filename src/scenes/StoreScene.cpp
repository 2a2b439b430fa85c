/*
 * Builds the store screen: a scrolling page of offers, a crowns counter and back button laid over
 * it, and the popups that confirm purchases. Each section builder takes the y where it starts,
 * fills the store manager's references or its own display components, and returns where it ends.
 * Build chains these values with gaps and uses the last one as the height of the scrolled content.
 * The currency counter has to exist before the crowns packs, which keep a reference to it. The
 * canvas sleeps until everything is wired, then is switched on.
 */
#include "scenes/StoreScene.h"

#include <string>

#include "collection/KV_Egg.h"
#include "content/KV_Database.h"
#include "flow/KV_GameMode.h"
#include "meta/KV_CrownsPack.h"
#include "meta/KV_CrownsPackDisplay.h"
#include "meta/KV_CurrencyCounters.h"
#include "meta/KV_MythicEggOfferDisplay.h"
#include "collection/KV_DragAndRotateSlowDown.h"
#include "meta/KV_StoreManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/localization/Localization.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "presentation/KV_Popup.h"
#include "scenes/PopupBuild.h"
#include "scenes/MetaScreenBuild.h"
#include "scenes/UiBuild.h"
#include "world/KV_SkyImage.h"
#include "presentation/KV_AlphaTween.h"
#include "presentation/KV_Wobble.h"

namespace StoreScene {

namespace {

const Vector2 kTop{0.5f, 1};
const Vector2 kCentre{0.5f, 0.5f};
const Color kWhite{1, 1, 1, 1};
const Color kInk = Math::Rgba(27, 22, 48);
const Color kShade = Math::Rgba(27, 22, 48, 120);
const Color kPill = Math::Rgba(28, 22, 52, 210);
const Color kPale = Math::Rgba(214, 206, 240);
const Color kGold = Math::Rgba(255, 200, 70);
const Color kGreen = Math::Rgba(92, 178, 104);
const Color kBadge = Math::Rgba(236, 72, 88);

// On the 1080 wide page a card leaves 50 at each side. Three tiles with two gaps take 3 * 300 + 2
// * 30 = 960, so they fit within a card's width.
constexpr float kCardWidth = 980;
constexpr float kTileWidth = 300, kTileGap = 30;
// Matches the lower edge of the band built behind the counter, which ends 280 below the top, so at
// rest the first card starts just beneath it.
constexpr float kPageTop = 280;  // room for the crowns counter over the page's top

// Purely decorative image: it ignores raycasts, so touches pass to the card or button it lies on.
// Use UiBuild::Panel directly for something that must be pressed.
Image& Picture(Transform& parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 offset,
               Vector2 size, Color color = kWhite) {
    Image& img = UiBuild::Panel(parent, name, anchor, offset, size, color);
    img.sprite = sprite;
    img.raycastTarget = false;
    return img;
}

Text& Caption(Transform& parent, const std::string& name, const std::string& text, int size, Vector2 offset,
              Vector2 box, Color color = kWhite, Vector2 anchor = kCentre) {
    Text& label = UiBuild::Label(parent, name, text, size, anchor, offset, box);
    label.color = color;
    label.bold = true;
    return label;
}

/// A card of the page whose top edge lies `top` pixels below the page's top.
Image& Card(Transform& page, const std::string& name, float top, Vector2 size, float x = 0) {
    // Panels are placed by their centre, hence the half height: top 280 and height 660 give y =
    // -610. Unlike Picture, the card keeps its raycast setting, because CardButton makes it a
    // touch surface.
    Image& card = UiBuild::Panel(page, name, kTop, {x, -(top + size.y / 2)}, size, kWhite);
    card.sprite = "ui/card.svg";
    return card;
}

/// A section title on the page, with room at its right for a note.
Text& SectionTitle(Transform& page, const std::string& name, const std::string& key, float top) {
    // The 80 high box fills top to top + 80, and callers advance by 100, leaving 20 before the
    // cards. Its left edge, -140 - 350 = -490, lines up with that of a 980 wide card.
    Text& title = Caption(page, name, "", 54, {-140, -(top + 40)}, {700, 80}, kWhite, kTop);
    title.alignment = HorizontalAlignment::Left;
    return UiBuild::Localize(title, key);
}

/// A crown and a number on a dark pill.
Text& PricePill(Transform& parent, const std::string& price, Vector2 offset, float width = 220) {
    // The number's box is 90 narrower than the pill and shifted right by 30 to make room for the
    // crown. The returned text lets a caller change the price later.
    Image& pill = Picture(parent, "Price", "ui/pill.svg", kCentre, offset, {width, 92}, kPill);
    Picture(pill.transform(), "Crown", "ui/crown.svg", {0, 0.5f}, {52, 0}, {64, 64}, kGold);
    return Caption(pill.transform(), "Amount", price, 52, {30, 2}, {width - 90, 80}, kWhite);
}

/// A red "x2" badge over a card's top-right corner.
GameObject& X2Badge(Transform& parent, Ref<Text>& label) {
    // Centred 26 inside the corner with a half size of 55, so the badge sticks out 29 past both
    // edges. The caption starts empty and is returned through label for the caller to fill or
    // localise; the returned object serves to show or hide the whole badge.
    Image& badge = Picture(parent, "X2Flag", "ui/badge.svg", {1, 1}, {-26, -26}, {110, 110}, kBadge);
    label = &Caption(badge.transform(), "Label", "", 48, {0, 2}, {110, 100});
    KV_Wobble& wobble = badge.gameObject().AddComponent<KV_Wobble>();
    wobble.intensity = 8.0f;
    wobble.duration = 0.6f;
    return badge.gameObject();
}

/// The glow behind an egg for sale fades to half and back, without end.
void Breathe(Image& glow) {
    KV_AlphaTween& breathe = glow.gameObject().AddComponent<KV_AlphaTween>();
    // Reads the glow's alpha at this moment, so the colour must be set first. An alpha of 90 out
    // of 255 gets a target of about 40.
    breathe.alphaTarget = glow.color.a * 0.45f;
    breathe.duration = 1.6f;
}

/// A card that is one big button.
Button& CardButton(Image& card) {
    Button& button = card.gameObject().AddComponent<Button>();
    button.targetGraphic = &card;
    return button;
}

/// A 3D egg drawn in a rect of the page, spun by a flick and turning slowly by itself; its object
/// carries the rotation.
void Egg3D(Scene& scene, Transform& parent, const std::string& name, const KV_Egg* egg, Vector2 offset, Vector2 size) {
    // The mesh object is created in the scene, outside the page's hierarchy. The page only holds a
    // MeshImage that refers to it, so moving or hiding the page's rect does not move or hide this
    // object.
    GameObject& pivot = scene.CreateGameObject(name + "Mesh");
    MeshRenderer& mesh = pivot.AddComponent<MeshRenderer>();
    mesh.SetEnabled(false);  // drawn by the page, not by the world camera
    // A null egg is allowed: material and scale then keep their defaults, while the rect and the
    // spin are still built.
    if (egg) {
        // Gives this mesh its own Material object, constructed from the egg's material.
        mesh.material = std::make_shared<Material>(egg->material);
        pivot.transform.localScale = egg->eggScale;
    }
    pivot.transform.SetLocalEulerAngles({-12, 0, 0});
    KV_DragAndRotateSlowDown& spin = pivot.AddComponent<KV_DragAndRotateSlowDown>();
    RectTransform& rect = UiBuild::Rect(parent, name, kCentre, offset, size);
    spin.hitRect = &rect;  // a flick on the egg's place in the page spins it
    MeshImage& image = rect.gameObject().AddComponent<MeshImage>();
    image.mesh = &mesh;
    // Set apart from localScale, which carries the egg's own proportions from the database.
    image.unitHeight = 0.8f;
    image.raycastTarget = false;
}

// The whole card is the buy button, with the smaller info button as a child in its top-right
// corner. Returns the card's lower edge without any gap; Build adds that.
float BuildMysteryEgg(Transform& page, KV_StoreManager& store, float top) {
    Image& card = Card(page, "MysteryEggCard", top, {kCardWidth, 660});
    store.misteryEggButton = &CardButton(card);
    Transform& c = card.transform();
    Breathe(Picture(c, "Rays", "ui/rays.svg", kCentre, {0, 30}, {560, 560}, Math::Rgba(255, 200, 70, 90)));
    store.misteryEggTMP = &Caption(c, "Title", "", 66, {0, -70}, {700, 90}, kWhite, kTop);
    Picture(c, "Egg", "eggs/egg_mystery_icon.svg", kCentre, {0, 20}, {250, 312});
    // The shown price comes from the store manager's own constant, so the card and the manager
    // cannot drift apart.
    PricePill(c, std::to_string(KV_StoreManager::kMysteryEggPrice), {0, -250});
    store.misteryEggInfoButton = &UiBuild::IconButton(c, "InfoButton", "ui/info.svg", {1, 1}, {-80, -80}, 100, nullptr);
    return top + 660;
}

// Lays out a watch button at the left and, beside it, a track of three icons joined by two sliders
// that the manager can fill.
float BuildAdCounter(Transform& page, KV_StoreManager& store, float top) {
    Image& card = Card(page, "AdCounterCard", top, {kCardWidth, 340});
    Transform& c = card.transform();
    UiBuild::Localize(Caption(c, "Title", "", 40, {110, -85}, {700, 120}, kPale, kTop), "S_STORE.AD_COUNTER");
    Image& tvBack = UiBuild::Panel(c, "DragonTVButton", {0, 0.5f}, {150, -20}, {200, 200}, kGreen);
    tvBack.sprite = "ui/disc.svg";
    Button& tv = tvBack.gameObject().AddComponent<Button>();
    tv.targetGraphic = &tvBack;
    store.dragonTVButton = &tv;
    Picture(tvBack.transform(), "Icon", "ui/video.svg", kCentre, {0, 0}, {110, 110}, kInk);
    // Icon, slider, icon, slider, the mystery egg.
    const float y = -70, first = -100;
    // Steps are 220 wide: icons are centred at x = -100, 120 and 340, sliders halfway between them
    // at 10 and 230. A slider is 120 wide, so the first runs from -50 to 70 and clears the icons
    // on both sides.
    for (int i = 0; i < 2; ++i) {
        Image& slider = Picture(c, i == 0 ? "LeftSlider" : "RightSlider", "ui/bar_fill.svg", kCentre,
                                {first + 110 + i * 220.0f, y}, {120, 22});
        (i == 0 ? store.dragonTVLeftSlider : store.dragonTVRightSlider) = &slider;
    }
    for (int i = 0; i < 3; ++i) {
        const bool last = i == 2;
        // The third entry is the egg that ends the track, yet it is stored in dragonTVAds with the
        // other two, so code that walks the array touches it as well.
        Image& icon = Picture(c, "Ad" + std::to_string(i + 1), last ? "eggs/egg_mystery_icon.svg" : "ui/video.svg",
                              kCentre, {first + i * 220.0f, y}, last ? Vector2{72, 90} : Vector2{80, 80});
        store.dragonTVAds[size_t(i)] = &icon;
    }
    return top + 340;
}

// Adds the title row's 100 to top before placing the tiles, so the returned value covers both
// title and tiles.
float BuildDailyOffers(Transform& page, KV_StoreManager& store, float top) {
    SectionTitle(page, "DailyOffersTitle", "S_STORE.DAILY_OFFERS", top);
    Picture(page, "RefreshIcon", "ui/timer.svg", kTop, {220, -(top + 40)}, {60, 60}, kPale);
    // The timer's box spans x = 250 to 490, ending level with the right edge of the cards.
    store.refreshTimer = &Caption(page, "RefreshTimer", "", 46, {370, -(top + 40)}, {240, 70}, kPale, kTop);
    top += 100;
    for (int i = 0; i < KV_StoreManager::kOffers; ++i) {
        // The middle tile is the zero point: i = 0, 1, 2 give x = -330, 0, 330.
        const float x = (i - 1) * (kTileWidth + kTileGap);
        Image& card = Card(page, "DailyOffer" + std::to_string(i + 1), top, {kTileWidth, 400}, x);
        auto& view = store.dailyOffers[size_t(i)];
        view.button = &CardButton(card);
        // The sprite is only a starting picture; the view keeps the image so that it can be
        // swapped for the egg on offer.
        view.eggImage = &Picture(card.transform(), "Egg", "eggs/egg_1_icon.svg", kCentre, {0, 50}, {180, 225});
        // Tile i shows price i, so kDailyOfferPrices needs an entry for each of the kOffers tiles.
        PricePill(card.transform(), std::to_string(KV_StoreManager::kDailyOfferPrices[size_t(i)]), {0, -130});
    }
    return top + 400;
}

// Same grid as the daily offers, but a tile carries a green video pill in place of a crown price,
// and a CanvasGroup through which the whole tile can be faded.
float BuildFreeOffers(Transform& page, KV_StoreManager& store, float top) {
    SectionTitle(page, "FreeOffersTitle", "S_STORE.FREE_OFFERS", top);
    top += 100;
    for (int i = 0; i < KV_StoreManager::kOffers; ++i) {
        const float x = (i - 1) * (kTileWidth + kTileGap);
        Image& card = Card(page, "FreeOffer" + std::to_string(i + 1), top, {kTileWidth, 400}, x);
        auto& view = store.freeOffers[size_t(i)];
        view.fadeGroup = &card.gameObject().AddComponent<CanvasGroup>();
        view.button = &CardButton(card);
        Transform& c = card.transform();
        view.eggImage = &Picture(c, "Egg", "eggs/egg_1_icon.svg", kCentre, {0, 50}, {180, 225});
        // The pill and the claimed text occupy the same spot at y = -130, so showing both at once
        // would overlap them.
        Image& price = Picture(c, "PriceGroup", "ui/pill.svg", kCentre, {0, -130}, {230, 92}, kGreen);
        view.priceGroup = &price.gameObject();
        Picture(price.transform(), "Video", "ui/video.svg", {0, 0.5f}, {50, 0}, {56, 56}, kInk);
        view.freeTMP = &Caption(price.transform(), "Free", "", 46, {28, 2}, {150, 80}, kInk);
        // A child of the card, not of the pill, so it can stay visible while priceGroup is
        // switched off.
        view.claimedTMP = &Caption(c, "Claimed", "", 42, {0, -130}, {280, 80}, kPale);
    }
    return top + 400;
}

// Puts the egg in the left half of the card and its name and buy button in the right half. The
// offer component gets the store, the button and the badge, while the badge's text goes to the
// store.
float BuildMythicOffer(Scene& scene, Transform& page, KV_StoreManager& store, float top) {
    SectionTitle(page, "MythicOfferTitle", "S_STORE.MYTHIC_OFFER", top);
    top += 100;
    Image& card = Card(page, "MythicOfferCard", top, {kCardWidth, 560});
    Transform& c = card.transform();
    KV_MythicEggOfferDisplay& offer = card.gameObject().AddComponent<KV_MythicEggOfferDisplay>();
    offer.store = &store;
    Breathe(Picture(c, "Rays", "ui/rays.svg", kCentre, {-200, 0}, {520, 520}, Math::Rgba(255, 90, 90, 80)));
    // Stays null while the database is not loaded; Egg3D accepts that and the name below falls
    // back to a fixed string, so the card is still built.
    const KV_Egg* egg = KV_Database::IsLoaded() ? KV_Database::Get().GetEgg(KV_StoreManager::kMythicEggID) : nullptr;
    Egg3D(scene, c, "MythicEgg", egg, {-200, 0}, {300, 420});
    Caption(c, "Name", egg ? egg->name : std::string("Mythic Egg"), 56, {230, 90}, {440, 80});
    offer.buyEggButton =
        &UiBuild::Localize(UiBuild::LabelButton(c, "BuyButton", "", kCentre, {230, -70}, {360, 150}, kGreen, nullptr),
                           "S_STORE.GET_POPUP_YES");
    offer.x2Flag = &X2Badge(c, store.mythicX2TMP);
    return top + 560;
}

// Makes one tile per pack in the database, three to a row. Without a loaded database the count is
// 0 and only the title appears.
float BuildCrownsPacks(Transform& page, KV_StoreManager& store, KV_CurrencyCounters& counters, float top) {
    SectionTitle(page, "CrownsPacksTitle", "S_STORE.CROWNS_PACKS", top);
    top += 100;
    const auto* packs = KV_Database::IsLoaded() ? &KV_Database::Get().crownsPacks : nullptr;
    const int count = packs ? int(packs->size()) : 0;
    for (int i = 0; i < count; ++i) {
        // Column and row come from the index: i = 4 gives column 1 (x = 0) and row 1, which starts
        // 410 below the first.
        const float x = (i % 3 - 1) * (kTileWidth + kTileGap);
        const float y = top + float(i / 3) * (380 + kTileGap);
        Image& card = Card(page, "CrownsPack" + std::to_string(i + 1), y, {kTileWidth, 380}, x);
        KV_CrownsPackDisplay& display = card.gameObject().AddComponent<KV_CrownsPackDisplay>();
        // Points at the element inside the database's own list, so that list must not be resized
        // or replaced while these tiles exist.
        display.crownsPackData = &(*packs)[size_t(i)];
        display.packIndex = i;
        display.packButton = &CardButton(card);
        display.currencyCounters = &counters;
        display.store = &store;
        Transform& c = card.transform();
        // Bigger packs show bigger piles.
        const float pile = 150 + 16.0f * float(i);
        Picture(c, "Pile", i < 2 ? "ui/crown.svg" : "ui/crown_pile.svg", kCentre, {0, 50}, {pile, pile * 0.78f},
                i < 2 ? kGold : kWhite);
        Image& pill = Picture(c, "AmountPill", "ui/pill.svg", kCentre, {0, -125}, {240, 92}, kPill);
        display.amountTMP = &Caption(pill.transform(), "Amount", "", 52, {0, 2}, {230, 80}, kGold);
        // The badge's text is needed only here, to receive its key, so a local reference is
        // enough; the display keeps the badge object itself.
        Ref<Text> x2;
        display.x2Flag = &X2Badge(c, x2);
        if (x2) UiBuild::Localize(*x2, "S_STORE.X2");
    }
    // Rounds up, so a partly filled row counts in full: 4 packs give (4 + 2) / 3 = 2 rows. The
    // result includes the gap below the last row, which adds 30 to the page's bottom margin.
    const int rows = (count + 2) / 3;
    return top + float(rows) * (380 + kTileGap);
}

// The page: a full-screen masked viewport that takes drags and the wheel, the content inside it,
// and a slim bar at the right edge.
RectTransform& BuildPage(Transform& root, KV_StoreManager& store) {
    RectTransform& viewport = UiBuild::Rect(root, "Page", kCentre, {0, 0}, {1080, 1920});
    // Invisible, but it gives the viewport a graphic for touches to land on, so a drag that starts
    // between cards can still scroll.
    Image& catcher = viewport.gameObject().AddComponent<Image>();
    catcher.color = Color(0, 0, 0, 0);
    viewport.gameObject().AddComponent<RectMask>();
    RectTransform& content = RectTransform::Create("Content", &viewport.transform());
    // Anchor and pivot are both at the top edge, so a change of height extends the content
    // downwards and leaves the first section where it was.
    content.SetAnchor(kTop);
    content.pivot = {0.5f, 1};
    content.SetAnchoredPosition({0, 0});
    // A provisional height of one screen; Build replaces it once the sections have reported where
    // they end.
    content.sizeDelta = {1080, 1920};
    ScrollRect& scroll = viewport.gameObject().AddComponent<ScrollRect>();
    scroll.content = &content;
    scroll.viewport = &viewport;
    store.scrollRect = &scroll;

    // On a 1920 high canvas the bar starts 960 - 650 = 310 below the top, clear of the 260 high
    // group with the counter.
    RectTransform& bar = UiBuild::Rect(root, "Scrollbar", {1, 0.5f}, {-14, -130}, {8, 1560});
    Image& track = bar.gameObject().AddComponent<Image>();
    track.color = Math::Rgba(255, 255, 255, 18);
    // Track and thumb ignore raycasts, so the strip never takes a touch away from the page.
    track.raycastTarget = false;
    RectTransform& handle = RectTransform::Create("Handle", &bar.transform());
    handle.sizeDelta = {0, 0};
    Image& thumb = handle.gameObject().AddComponent<Image>();
    thumb.color = Math::Rgba(255, 255, 255, 90);
    thumb.raycastTarget = false;
    Scrollbar& scrollbar = bar.gameObject().AddComponent<Scrollbar>();
    scrollbar.scrollRect = &scroll;
    scrollbar.handleRect = &handle;
    store.scrollbar = &scrollbar;
    return content;
}

// Builds the five popups and stores each in the manager. Where an answer has an action, it goes to
// a member function of the manager; the choice of when to open a popup is not made here.
void BuildPopups(Transform& root, KV_StoreManager& store) {
    Ref<KV_StoreManager> self = &store;
    // Turns a member function into a handler. The inner lambda copies the Ref and the function
    // pointer, so it stays valid after this function returns, and it does nothing if the manager
    // is gone.
    auto call = [self](void (KV_StoreManager::*op)()) {
        return [self, op] {
            if (self) (self.Get()->*op)();
        };
    };
    PopupBuild::Settings mystery;
    mystery.name = "MisteryEggPopup";
    mystery.titleKey = "S_STORE.MYSTERY_EGG";
    mystery.leftKey = "S_STORE.BUY_MYSTERY_EGG_POPUP_NO";
    // This popup asks for a counter and sets no rightKey, unlike the daily popup, which shows a
    // fixed price.
    mystery.hasCounter = true;
    mystery.isTransactional = true;
    mystery.onRight = call(&KV_StoreManager::MisteryEggYes);
    mystery.onLeft = call(&KV_StoreManager::MisteryEggNo);
    store.misteryEggPopup = &PopupBuild::Build(root, mystery);

    PopupBuild::Settings chances;
    chances.name = "MisteryEggPopupChances";
    chances.titleKey = "S_STORE.INFO_MYSTERY_EGG_POPUP_TITLE";
    chances.subtitleKey = "S_STORE.INFO_MYSTERY_EGG_POPUP_CHANCES";
    chances.rightKey = "S_STORE.INFO_MYSTERY_EGG_POPUP_SURE";
    chances.onRight = call(&KV_StoreManager::MisteryEggChancesYes);
    // The reference is kept because the finished popup is adjusted below. Its parts are checked
    // for null before use.
    KV_Popup& info = PopupBuild::Build(root, chances);
    // The chances in two lines under the title.
    if (info.subtitleTMP) info.subtitleTMP->fontSize = 32;
    // One answer only: the confirm button alone, in the middle.
    if (info.leftOptionButton) info.leftOptionButton->gameObject().SetActive(false);
    if (info.rightOptionButton)
        if (RectTransform* rt = RectTransform::Of(info.rightOptionButton->gameObject()))
            rt->SetAnchoredPosition({0, rt->anchoredPosition().y});
    store.misteryEggPopupChances = &info;

    PopupBuild::Settings daily;
    daily.name = "DailyEggPopup";
    daily.titleKey = "S_STORE.BUY_EGG_POPUP_COMMON";
    daily.leftKey = "S_STORE.BUY_EGG_POPUP_NO";
    daily.rightKey = "S_STORE.BUY_EGG_POPUP_BUY";
    daily.hasPrice = true;
    daily.price = "150";
    daily.isTransactional = true;
    daily.onRight = call(&KV_StoreManager::DailyOfferYes);
    daily.onLeft = call(&KV_StoreManager::DailyOfferNo);
    store.dailyEggPopup = &PopupBuild::Build(root, daily);

    PopupBuild::Settings grant;
    grant.name = "GrantPopup";
    grant.titleKey = "S_STORE.GET_CROWNS_POPUP_TITLE";
    grant.leftKey = "S_STORE.BUY_EGG_POPUP_NO";
    grant.rightKey = "S_STORE.GET_POPUP_YES";
    grant.picture = "ui/crown_pile.svg";
    grant.isTransactional = true;
    grant.onRight = call(&KV_StoreManager::GrantYes);
    grant.onLeft = call(&KV_StoreManager::GrantNo);
    // GrantYes and GrantNo are bound once, so they take no argument saying what is granted; the
    // manager has to know that from its own state.
    store.grantPopup = &PopupBuild::Build(root, grant);

    // Its confirm has no action of its own: both answers only close it.
    PopupBuild::Settings noCrowns;
    noCrowns.name = "NoCrownsPopup";
    noCrowns.titleKey = "S_STORE.NOT_ENOUGH_CROWNS_POPUP_TITLE";
    noCrowns.leftKey = "S_STORE.NOT_ENOUGH_CROWNS_POPUP_NO";
    noCrowns.rightKey = "S_STORE.NOT_ENOUGH_CROWNS_POPUP_YES";
    noCrowns.picture = "ui/crown_pile.svg";
    // Marked as an error and not as transactional, in contrast to the purchase popups above.
    noCrowns.isError = true;
    store.noCrownsPopup = &PopupBuild::Build(root, noCrowns);
}

}  // namespace

// Order matters in here: the manager comes first because the builders write into it, the counter
// before the packs, and the content height after the last section.
void Build(Scene& scene) {
    MetaScreenBuild::ThemeSky(scene);

    GameObject& canvas = UiBuild::Canvas(scene, "UIStore", 20);
    canvas.SetActive(false);  // wakes once wired
    KV_StoreManager& store = canvas.AddComponent<KV_StoreManager>();
    Transform& root = canvas.transform;
    // Only tints the sky behind the page, so it is kept out of raycasts.
    UiBuild::Fill(root, "Shade", kShade).raycastTarget = false;

    RectTransform& content = BuildPage(root, store);
    Transform& page = content.transform();

    // Over the page's top: the crowns counter, which fades as the page leaves the top.
    RectTransform& top = UiBuild::Rect(root, "TopGroup", kTop, {0, -130}, {1080, 260});
    store.topCanvasGroup = &top.gameObject().AddComponent<CanvasGroup>();
    // A band behind the counter, so the page scrolling beneath never muddles the number.
    Picture(top.transform(), "Band", "", kTop, {0, -115}, {1080, 250}, Math::Rgba(20, 16, 40, 150));
    Picture(top.transform(), "BandEdge", "", kTop, {0, -260}, {1080, 40}, Math::Rgba(20, 16, 40, 70));
    KV_CurrencyCounters& counters =
        MetaScreenBuild::CrownsCounter(top.transform(), kTop, {0, -130}, {kShade, kWhite, Math::Rgba(255, 222, 128)});
    // The group is 260 high, so its centre lies 130 below its top, the same height that was passed
    // to CrownsCounter. The counter is now held by the group's centre.
    RectTransform::Of(counters.gameObject())->SetAnchoredPosition({0, 0});
    RectTransform::Of(counters.gameObject())->SetAnchor(kCentre);
    store.currencyCounters = &counters;

    // Running position down the page. The mystery egg card starts at 280 and ends at 940, so the
    // ad counter starts at 980; the sections after it then start at 1370, 1920, 2470 and 3180.
    float y = kPageTop;
    y = BuildMysteryEgg(page, store, y) + 40;
    y = BuildAdCounter(page, store, y) + 50;
    y = BuildDailyOffers(page, store, y) + 50;
    y = BuildFreeOffers(page, store, y) + 50;
    y = BuildMythicOffer(scene, page, store, y) + 50;
    y = BuildCrownsPacks(page, store, counters, y) + 60;
    // With six packs in two rows the height is 3180 + 100 + 820 + 60 = 4160. Skipping this would
    // leave the content one screen high and the lower sections out of scrolling range.
    content.sizeDelta = {1080, y};

    // A dark disc keeps the back arrow readable over the page scrolling beneath it.
    Picture(root, "BackShade", "ui/disc.svg", {0, 1}, {110, -130}, {170, 170}, kShade);
    // Placed on the root rather than in the page or the top group, so it neither scrolls away nor
    // fades with the counter.
    Button& back = UiBuild::IconButton(root, "BackButton", "ui/back.svg", {0, 1}, {110, -130}, 130, nullptr);
    store.backButton = &back;

    BuildPopups(root, store);
    // The manager and displays wake here, so the popups and references they use have to be in
    // place before this line.
    canvas.SetActive(true);
}

}  // namespace StoreScene
