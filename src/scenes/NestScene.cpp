/*
 * Builds the nest screen around one KV_NestManager, which is created first because the helpers
 * below store their pieces in it. Three stands and the camera go into the world, while the
 * screen's controls, the dragged egg and the popups go on canvases with orders 10, 12 and 20, so
 * each lies over the one before. Egg tiles are not made here: the manager gets a function that
 * makes them. Popup answers lead back to manager methods.
 */
#include "scenes/NestScene.h"

#include <string>

#include "collection/KV_EggItemDrag.h"
#include "collection/KV_EggItemSlot.h"
#include "collection/KV_NestManager.h"
#include "collection/KV_NestSlot.h"
#include "meta/KV_CurrencyCounters.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/localization/Localization.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "presentation/KV_Popup.h"
#include "scenes/NestSceneStands.h"
#include "scenes/PopupBuild.h"
#include "scenes/MetaScreenBuild.h"
#include "scenes/UiBuild.h"

namespace NestScene {

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kShade{0.11f, 0.09f, 0.19f, 0.45f};
const Color kCard = Math::Rgba(255, 247, 236);
const Color kTileFace = Math::Rgba(255, 255, 255);
const Color kTileInk = Math::Rgba(236, 228, 255);
const Color kGold = Math::Rgba(255, 196, 70);

// The dots are 84 pixels high, so they cover 1006 to 1090 and end 14 pixels above the grid's card
// at 1104.
constexpr float kDotsY = 1048;    // canvas pixels from the top
constexpr float kGridTop = 1104;  // top of the grid's card
constexpr float kDotSpacing = 98;
// In a 360-pixel button this leaves 40 pixels on each side. FitWidth lowers the font in steps of 2
// and gives up once it is down to 30, so a very long word can still be wider than this.
constexpr float kPopupCaptionWidth = 280;  // well inside the popup's 360-pixel buttons

/// A canvas point (x from the left, y from the top) as an offset from the top-centre anchor.
Vector2 FromTop(float x, float y) { return {x - 540, -y}; }

// Makes one egg tile under `parent`: a card face that is also the button's graphic, an icon and a
// time label at the bottom. The tile sits at the parent's top centre with an empty icon and time;
// placing and filling it is left to the user of the returned slot.
KV_EggItemSlot& MakeTile(Transform& parent) {
    RectTransform& rt =
        UiBuild::Rect(parent, "EggTile", {0.5f, 1}, {0, 0}, {KV_NestManager::kTileSize, KV_NestManager::kTileHeight});
    Image& face = rt.gameObject().AddComponent<Image>();
    face.sprite = "ui/card_tall.svg";
    face.color = kTileFace;
    Button& button = rt.gameObject().AddComponent<Button>();
    button.targetGraphic = &face;
    Image& icon = UiBuild::Panel(rt.transform(), "Icon", {0.5f, 0.5f}, {0, 22}, {140, 175}, kWhite);
    icon.raycastTarget = false;
    Text& time = UiBuild::Label(rt.transform(), "Time", "", 32, {0.5f, 0}, {0, 34}, {220, 50});
    time.bold = true;
    time.color = kTileInk;
    KV_EggItemSlot& slot = rt.gameObject().AddComponent<KV_EggItemSlot>();
    slot.button = &button;
    slot.eggItemImage = &icon;
    slot.timeTMP = &time;
    return slot;
}

// Builds the scrolling grid and hands the manager its scroll rect, its content and the means to
// make tiles. The height is 1920 - 1104 = 816. The card is 40 pixels taller and centred at 1104 +
// 408 + 20 = 1532, so it runs from 1104 to 1960 and its lower edge falls below a canvas 1920 high.
void BuildGrid(Transform& layer, KV_NestManager& manager) {
    const float height = 1920 - kGridTop;
    Image& card = UiBuild::Panel(layer, "GridCard", {0.5f, 1}, FromTop(540, kGridTop + height / 2 + 20),
                                 {1040, height + 40}, kWhite);
    card.sprite = "ui/nest_grid.svg";
    card.raycastTarget = false;
    // The offset of -20 lowers the centre from 1532 to 1552, so the visible window starts at 1144,
    // 40 pixels under the card's top edge.
    RectTransform& viewport = UiBuild::Rect(card.transform(), "Grid", {0.5f, 0.5f}, {0, -20}, {1040, height});
    // The card ignores touches, so this transparent image is what lets a drag start between the
    // tiles.
    Image& catcher = viewport.gameObject().AddComponent<Image>();
    catcher.color = Color(0, 0, 0, 0);
    viewport.gameObject().AddComponent<RectMask>();
    RectTransform& content = RectTransform::Create("Content", &viewport.transform());
    // Hung from the top centre with the pivot there too, the content keeps its top edge in place
    // when its height changes from the initial 0.
    content.SetAnchor({0.5f, 1});
    content.pivot = {0.5f, 1};
    content.SetAnchoredPosition({0, 0});
    content.sizeDelta = {1000, 0};
    ScrollRect& scroll = viewport.gameObject().AddComponent<ScrollRect>();
    scroll.content = &content;
    scroll.viewport = &viewport;
    manager.scrollRect = &scroll;
    manager.gridParent = &content;
    // The lambda captures nothing, so the manager can keep it and call it long after this function
    // has returned.
    manager.eggItemSlotPrefab = [](Transform& parent) -> KV_EggItemSlot& { return MakeTile(parent); };

    // The more-eggs tile: a plus on a tile, leading to the store.
    RectTransform& more = UiBuild::Rect(content.transform(), "MoreEggs", {0.5f, 1}, {0, 0},
                                        {KV_NestManager::kTileSize, KV_NestManager::kTileHeight});
    // This tile is a child of the same content as the egg tiles and has their size, so it can
    // occupy a cell among them. Its pictures ignore touches, which leaves the face to receive the
    // press.
    Image& face = more.gameObject().AddComponent<Image>();
    face.sprite = "ui/card_tall.svg";
    face.color = Math::Rgba(255, 214, 140);
    Button& button = more.gameObject().AddComponent<Button>();
    button.targetGraphic = &face;
    Image& egg = UiBuild::Panel(more.transform(), "Egg", {0.5f, 0.5f}, {0, 10}, {130, 162}, Math::Rgba(214, 160, 90));
    egg.sprite = "ui/eggs.svg";
    egg.raycastTarget = false;
    Image& plus = UiBuild::Panel(more.transform(), "Plus", {0.5f, 0.5f}, {0, 6}, {72, 72}, kWhite);
    plus.sprite = "ui/plus.svg";
    plus.raycastTarget = false;
    manager.moreEggs = &more.gameObject();
    manager.moreEggsButton = &button;
}

// Lays out ten dots centred on the canvas and appends them from left to right, so an index in
// slotIndicators is also a position in the row. Dot 0 is at 540 - 4.5 * 98 = 99 and dot 9 at 981;
// with a width of 84 neighbours are 14 pixels apart.
void BuildDots(Transform& layer, KV_NestManager& manager) {
    for (int i = 0; i < 10; ++i) {
        Image& dot = UiBuild::Panel(layer, "Dot" + std::to_string(i), {0.5f, 1},
                                    FromTop(540 + (float(i) - 4.5f) * kDotSpacing, kDotsY), {84, 84}, kWhite);
        dot.raycastTarget = false;
        manager.slotIndicators.emplace_back(&dot);
    }
    manager.eggIcon = "ui/eggs.svg";
    manager.brokenEggIcon = "ui/cracked_eggs.svg";
    manager.circleIcon = "ui/ring.svg";
    manager.lockedIcon = "ui/lock.svg";
    manager.selectedColor = kGold;
    manager.deselectedColor = Color(1, 1, 1, 0.55f);
    // On the night backdrop a dark lock would vanish: the locked dots are a faint light instead.
    manager.lockedDeselectedColor = Color(1, 1, 1, 0.22f);
}

/// Shrinks the label's font until its text fits `width` canvas pixels (never below 30).
void FitWidth(Text& label, float width) {
    while (label.fontSize > 30 && label.PreferredSize().x > width) label.fontSize -= 2;
}

// Builds one two-button popup and connects it to the manager. `no` and `onNo` belong to the left
// button, `yes` and `onYes` to the right one. A null subtitle or handler leaves that setting at
// its default. `hasPrice` also makes the popup transactional, with "0" as the price text until
// another is set.
KV_Popup& Popup(Transform& parent, KV_NestManager& manager, const char* name, const char* title, const char* subtitle,
                const char* no, const char* yes, const char* picture, bool hasPrice, void (KV_NestManager::*onNo)(),
                void (KV_NestManager::*onYes)()) {
    // The callbacks hold this Ref by value and test it before each use, so they do nothing when it
    // is empty. Capturing the `manager` parameter by reference would skip that test.
    Ref<KV_NestManager> self = &manager;
    PopupBuild::Settings s;
    s.name = name;
    s.titleKey = title;
    if (subtitle) s.subtitleKey = subtitle;
    s.leftKey = no;
    s.rightKey = yes;
    s.picture = picture;
    s.hasPrice = hasPrice;
    s.price = "0";
    s.isNest = true;
    s.isTransactional = hasPrice;
    s.getUIColor = false;
    if (onNo)
        s.onLeft = [self, onNo] {
            if (self) (self.Get()->*onNo)();
        };
    if (onYes)
        s.onRight = [self, onYes] {
            if (self) (self.Get()->*onYes)();
        };
    KV_Popup& p = PopupBuild::Build(parent, s);
    // Some answers are long words: their captions shrink to stay inside their buttons.
    for (Text* caption : {p.leftOptionTMP.Get(), p.rightOptionTMP.Get()})
        if (caption) FitWidth(*caption, kPopupCaptionWidth);
    // Lets the popup switch the manager's dragging on and off without knowing the manager's type.
    p.nestCanDrag = [self](bool canDrag) {
        if (self) self->canDrag = canDrag;
    };
    return p;
}

// Creates the manager's eight popups. The left answer is the one that declines or stays and the
// right one goes ahead, so keep that order when adding another. Only the unlock and acceleration
// popups carry a price. Both shop popups share one pair of handlers, and so do both popups that
// warn before leaving.
void BuildPopups(Transform& parent, KV_NestManager& m) {
    using M = KV_NestManager;
    m.popup = &Popup(parent, m, "RemoveEggPopup", "S_NEST.REMOVE_EGG_POPUP_TITLE", "S_NEST.REMOVE_EGG_POPUP_SUBTITLE",
                     "S_NEST.REMOVE_EGG_POPUP_KEEP", "S_NEST.REMOVE_EGG_POPUP_REMOVE", "ui/eggs.svg", false,
                     &M::KeepEggInNest, &M::RemoveEggFromNest);
    m.unlockPopup = &Popup(parent, m, "UnlockPopup", "S_NEST.BUY_NEST_POPUP_TITLE", nullptr, "S_NEST.BUY_NEST_POPUP_NO",
                           "S_NEST.BUY_NEST_POPUP_BUY", "ui/nest.svg", true, &M::DontUnlockNest, &M::UnlockNest);
    m.accelerationPopup = &Popup(parent, m, "AccelerationPopup", "S_NEST.ACCELERATE_EGG_POPUP_TITLE", nullptr,
                                 "S_NEST.ACCELERATE_EGG_POPUP_NO", "S_NEST.ACCELERATE_EGG_POPUP_YES", "ui/timer.svg",
                                 true, &M::DontAccelerateEgg, &M::AccelerateEgg);
    m.watchAdPopup =
        &Popup(parent, m, "WatchAdPopup", "S_NEST.WATCH_AD_POPUP_TITLE", nullptr, "S_NEST.WATCH_AD_POPUP_NO",
               "S_NEST.WATCH_AD_POPUP_YES", "ui/video.svg", false, &M::DontWatchRewardedAd, &M::WatchRewardedAd);
    m.goToShopPopup = &Popup(parent, m, "NotEnoughCrownsPopup", "S_NEST.NOT_ENOUGH_CROWNS_POPUP_TITLE", nullptr,
                             "S_NEST.NOT_ENOUGH_CROWNS_POPUP_NO", "S_NEST.NOT_ENOUGH_CROWNS_POPUP_YES",
                             "ui/crown_pile.svg", false, &M::DontGoToShop, &M::GoToShop);
    m.goToShopPopup->isError = true;
    m.goToShopEggPopup =
        &Popup(parent, m, "MoreEggsPopup", "S_NEST.BUY_MORE_EGGS_POPUP_TITLE", nullptr, "S_NEST.BUY_MORE_EGGS_POPUP_NO",
               "S_NEST.BUY_MORE_EGGS_POPUP_YES", "eggs/egg_mystery_icon.svg", false, &M::DontGoToShop, &M::GoToShop);
    m.carefulOpenEggsPopup = &Popup(
        parent, m, "CarefulOpenEggsPopup", "S_NEST.CAREFUL_EGGS_READY_TO_OPEN_POPUP_TITLE",
        "S_NEST.CAREFUL_EGGS_READY_TO_OPEN_POPUP_SUBTITLE", "S_NEST.CAREFUL_EGGS_READY_TO_OPEN_POPUP_STAY",
        "S_NEST.CAREFUL_EGGS_READY_TO_OPEN_POPUP_LEAVE", "ui/cracked_eggs.svg", false, &M::ResetBackButton, &M::GoHome);
    m.carefulFreeNestsPopup =
        &Popup(parent, m, "CarefulFreeNestsPopup", "S_NEST.CAREFUL_FREE_SLOTS_TITLE",
               "S_NEST.CAREFUL_FREE_SLOTS_SUBTITLE", "S_NEST.CAREFUL_FREE_SLOTS_STAY",
               "S_NEST.CAREFUL_FREE_SLOTS_LEAVE", "ui/nest.svg", false, &M::ResetBackButton, &M::GoHome);
}

}  // namespace

void Build(Scene& scene) {
    GameObject& managerObject = scene.CreateGameObject("NestManager");
    KV_NestManager& manager = managerObject.AddComponent<KV_NestManager>();
    Camera& camera = NestSceneStands::BuildCamera(scene);
    manager.virtualCamera = &camera;

    GameObject& canvas = UiBuild::Canvas(scene, "UINest", 10);
    RectTransform& layer = RectTransform::Create("Interactive", &canvas.transform);
    layer.Stretch();
    manager.myCanvas = &layer.gameObject().AddComponent<CanvasGroup>();
    Transform& root = layer.transform();

    // The ring takes drags wherever nothing else lies over it.
    Image& ring = UiBuild::Panel(root, "RingArea", {0.5f, 1}, FromTop(540, 600), {1080, 860}, Color(0, 0, 0, 0));
    ring.sprite.clear();
    manager.ringArea = &ring;
    // Captions and stand buttons have separate full-size layers, created in this order, so the
    // buttons' layer lies over the captions' layer whichever stand is built first.
    RectTransform& captions = RectTransform::Create("Captions", &root);
    captions.Stretch();
    RectTransform& standButtons = RectTransform::Create("StandButtons", &root);
    standButtons.Stretch();

    // The stands are placed left, centre and right, so index 1 is the middle one, at x = 0.
    const float xs[3] = {-KV_NestManager::kStandSpacing, 0.0f, KV_NestManager::kStandSpacing};
    for (int i = 0; i < 3; ++i)
        manager.nestSlots[size_t(i)] =
            &NestSceneStands::BuildStand(scene, i, xs[i], captions.transform(), standButtons.transform(), manager);
    // This has to follow the loop, since nestSlots[1] is only set there, and the target must be
    // set before the snap so that the camera starts on the centre stand.
    camera.follow = &manager.nestSlots[1]->gameObject();
    camera.SnapToFollow();

    // The centre nest's action lies on its caption.
    Image& action =
        UiBuild::Panel(root, "NestActionButton", {0.5f, 1}, FromTop(540, NestSceneStands::kStandCanvasY + 1.72f * 192),
                       {600, 120}, Color(0, 0, 0, 0));
    action.sprite.clear();
    // The image has no sprite and no visible colour: it only gives the button an area to press,
    // centred about 330 canvas pixels (1.72 * 192) below the stand's point.
    manager.nestUnlockButton = &action.gameObject().AddComponent<Button>();
    manager.xButton = &UiBuild::IconButton(root, "RemoveEggButton", "ui/round_close.svg", {0.5f, 1},
                                           FromTop(780, NestSceneStands::kStandCanvasY - 230), 110, nullptr);
    // The remove button starts hidden by a zero scale and also disabled. Showing it takes both
    // steps: raise the scale and make it interactable.
    manager.xButton->transform().localScale = Vector3(0.0f);
    manager.xButton->interactable = false;

    manager.backButton = &UiBuild::IconButton(root, "BackButton", "ui/back.svg", {0, 1}, {110, -110}, 130, nullptr);
    Text& title =
        UiBuild::Localize(UiBuild::Label(root, "Title", "", 72, {0.5f, 1}, {0, -230}, {800, 100}), "S_NEST.TITLE");
    title.bold = true;
    BuildDots(root, manager);
    BuildGrid(root, manager);

    // The crowns counter shows only while a price is asked.
    RectTransform& counterGroup = RectTransform::Create("CurrencyCounterGroup", &canvas.transform);
    counterGroup.Stretch();
    // The group hangs on the canvas beside the "Interactive" layer, not inside it, so the counter
    // can fade independently of `myCanvas`. At alpha 0 it would still cover what lies beneath,
    // hence blocksRaycasts is off too.
    CanvasGroup& counterFade = counterGroup.gameObject().AddComponent<CanvasGroup>();
    counterFade.alpha = 0.0f;
    counterFade.blocksRaycasts = false;
    manager.currencyCounterCanvasGroup = &counterFade;
    KV_CurrencyCounters& counters = MetaScreenBuild::CrownsCounter(counterGroup.transform(), {0.5f, 1}, {0, -110},
                                                                   {kShade, kWhite, Math::Rgba(255, 222, 128)});
    // Here the counter only displays the balance, although CrownsCounter always gives it a button.
    counters.isInteractable = false;
    manager.currencyCounters = &counters;

    // The floating egg lies over everything but the popups.
    GameObject& dragCanvas = UiBuild::Canvas(scene, "UIEggDrag", 12);
    // The drop area is centred on the middle stand's point and reaches 280 pixels to each side and
    // 300 up and down.
    RectTransform& dropArea = UiBuild::Rect(dragCanvas.transform, "DropArea", {0.5f, 1},
                                            FromTop(540, NestSceneStands::kStandCanvasY), {560, 600});
    // Anchored to the top-left corner, unlike most of this screen, so the icon's position is
    // measured from there. Its size matches the icon on an egg tile.
    RectTransform& iconRect = UiBuild::Rect(dragCanvas.transform, "DragIcon", {0, 1}, {0, 0}, {140, 175});
    Image& icon = iconRect.gameObject().AddComponent<Image>();
    // The icon would otherwise catch the touches meant for whatever lies under it.
    icon.raycastTarget = false;
    KV_EggItemDrag& drag = iconRect.gameObject().AddComponent<KV_EggItemDrag>();
    drag.image = &icon;
    drag.dropArea = &dropArea;
    drag.nestManager = &manager;
    // Hidden only once its fields are set; it has to be activated before a dragged egg can be
    // seen.
    iconRect.gameObject().SetActive(false);
    manager.eggItemDrag = &drag;

    GameObject& popups = UiBuild::Canvas(scene, "UINestPopups", 20);
    BuildPopups(popups.transform, manager);
}

}  // namespace NestScene
