/*
 * Builds the quest screen: an egg on a stand drawn in the world, and a canvas with a title, a
 * progress strip and a scrolling list of cards. Build adds the KV_QuestsManager to a canvas that
 * is still switched off, and the helpers write pointers to their parts into it. A card holds three
 * panels of equal size on the same spot, for a quest under way, one ready to collect and one
 * collected. Canvas points are given on a 1080 by 1920 screen, some from its top and some from its
 * middle, so several offsets are written as 960 minus a y.
 */
#include "scenes/QuestsScene.h"

#include <string>

#include "collection/KV_DragAndRotateSlowDown.h"
#include "meta/KV_ActiveQuestDisplay.h"
#include "meta/KV_CurrencyCounters.h"
#include "meta/KV_QuestsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/MaterialProperties.h"
#include "platform/core/Scene.h"
#include "platform/localization/Localization.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/MetaScreenBuild.h"
#include "scenes/UiBuild.h"

namespace QuestsScene {

namespace {

const Vector2 kCentre{0.5f, 0.5f};
const Color kAccent = KV_QuestsManager::kAccent;
const Color kInk = Math::Rgba(27, 22, 48);
const Color kCollect = Math::Rgba(46, 194, 126);
constexpr float kCardWidth = 980, kCardHeight = 280;
/// Canvas points of the egg's middle and of its stand.
const Vector2 kEggAt{540, 470}, kStandAt{540, 650};
const Vector2 kEggHitSize{320, 420};  ///< canvas pixels of the egg a finger can spin it by
constexpr float kListTop = 960;       ///< canvas y where the card list begins

// The sky's properties are made on the first call and the same object is returned afterwards. A
// change made through the reference therefore carries over to later builds of this scene.
MaterialProperties& QuestSky() {
    static MaterialProperties sky = [] {
        MaterialProperties m;
        m.colors["_TopColor"] = Math::Rgba(24, 19, 46);
        m.colors["_HorizonColor"] = Math::Rgba(78, 52, 104);
        m.colors["_BottomColor"] = Math::Rgba(34, 27, 62);
        m.floats["_HorizonHeight"] = 0.62f;
        return m;
    }();
    return sky;
}

// Turns a canvas point into a world point, so that world sprites line up with the canvas layout.
// All of them get z = 0, and their sorting orders decide what covers what: glow 1, stand 2, egg 3.
Vector3 World(Vector2 canvas) {
    const Vector2 w = CanvasToWorld(CameraView(), canvas);
    return {w.x, w.y, 0.0f};
}

/// The egg on its stand, in the world under the screen's camera, with a glow behind it.
void BuildEgg(Scene& scene, KV_QuestsManager& screen) {
    const float pixelsPerUnit = CameraView().PixelsPerUnit();
    GameObject& glow = scene.CreateGameObject("EggGlow");
    glow.transform.localPosition = World(kEggAt);
    auto& rays = glow.AddComponent<SpriteRenderer>();
    rays.sprite = "ui/rays.svg";
    rays.color = Color(1.0f, 0.85f, 0.55f, 0.22f);
    // More pixels per unit shrink the sprite, here to 1 / 1.6 or about 63% of its size at canvas
    // scale.
    rays.pixelsPerUnit = pixelsPerUnit * 1.6f;
    rays.SetSortingOrder(1);

    GameObject& stand = scene.CreateGameObject("EggStand");
    stand.transform.localPosition = World(kStandAt);
    auto& standSprite = stand.AddComponent<SpriteRenderer>();
    standSprite.sprite = "ui/egg_stand.svg";
    standSprite.pixelsPerUnit = pixelsPerUnit;
    standSprite.SetSortingOrder(2);

    GameObject& egg = scene.CreateGameObject("QuestEgg");
    egg.transform.localPosition = World(kEggAt);
    egg.AddComponent<MeshRenderer>().SetSortingOrder(3);
    screen.egg = &egg;

    // A flick spins the egg; it then keeps turning slowly by itself.
    GameObject& hit = scene.CreateGameObject("QuestEggCollider");
    hit.tag = KV_DragAndRotateSlowDown::kEggTag;
    hit.transform.localPosition = World(kEggAt);
    // The hit size is in canvas pixels and the collider works in world units, hence the division.
    auto& area = hit.AddComponent<BoxCollider2D>(kEggHitSize / pixelsPerUnit);
    egg.AddComponent<KV_DragAndRotateSlowDown>().hitCollider = &area;
    // The turning is done by the component just added to the egg, so the manager's own switch for
    // it is off.
    screen.turnEggByItself = false;
}

/// The three markers and the two bars between them.
void BuildStrip(Transform& root, KV_QuestsManager& screen) {
    constexpr float y = 960 - 860;  // offset from the middle of the canvas
    constexpr float gap = 240;
    // The bars fill the gaps between the markers exactly. Markers stand at x = -240, 0 and 240 and
    // are 70 wide, which leaves 170 between neighbours; the bars are gap - 70 = 170 wide and
    // centred on -120 and 120.
    for (int i = 0; i < 2; ++i)
        screen.bars[size_t(i)] =
            &MetaScreenBuild::Picture(root, "StripBar" + std::to_string(i + 1), "ui/pill.svg", kCentre,
                                      {gap * (float(i) - 0.5f), y}, {gap - 70, 22}, screen.uncompletedColor);
    for (int i = 0; i < 3; ++i) {
        Image& marker = MetaScreenBuild::Picture(root, "StripMarker" + std::to_string(i + 1), "ui/disc.svg", kCentre,
                                                 {gap * float(i - 1), y}, {70, 70}, screen.uncompletedColor);
        screen.markerChecks[size_t(i)] =
            &MetaScreenBuild::Picture(marker.transform(), "Check", "ui/check.svg", kCentre, {0, 0}, {44, 44}, kInk)
                 .gameObject();
        screen.markers[size_t(i)] = &marker;
    }
}

// Makes one card with all of its panels and returns it with the pointers set. Cards are all
// created at the same point of the list; the manager is given cardList and cardHeight for spacing
// them out. Just the quest panel is left active, and the texts and the picture are placeholders
// until the card is filled.
KV_ActiveQuestDisplay& BuildCard(Transform& list, int index) {
    RectTransform& rt =
        UiBuild::Rect(list, "Card" + std::to_string(index + 1), {0.5f, 1}, {0, 0}, {kCardWidth, kCardHeight});
    GameObject& go = rt.gameObject();
    KV_ActiveQuestDisplay& card = go.AddComponent<KV_ActiveQuestDisplay>();
    card.fade = &go.AddComponent<CanvasGroup>();
    Image& background = MetaScreenBuild::Picture(rt.transform(), "Background", "ui/quest_card.svg", kCentre, {0, 0},
                                                 {kCardWidth, kCardHeight});
    background.raycastTarget = true;  // drags on a card scroll the list
    card.roundedBackground = &background;

    // The quest: its picture, text, bar and crowns.
    GameObject& quest =
        UiBuild::Rect(rt.transform(), "QuestPanel", kCentre, {0, 0}, {kCardWidth, kCardHeight}).gameObject();
    card.questPanel = &quest;
    card.questImage =
        &MetaScreenBuild::Picture(quest.transform, "Picture", "ui/play.svg", {0, 0.5f}, {140, 0}, {190, 190});
    card.descriptionTMP = &MetaScreenBuild::Caption(quest.transform, "Description", "", 46, {0, 0.5f}, {560, 50},
                                                    {620, 130}, kAccent, HorizontalAlignment::Left);
    // The track is 500 wide and the fill 480, both centred on x = 500, so a rim of 10 shows at
    // either end and the fill runs from 260 to 740.
    MetaScreenBuild::Picture(quest.transform, "BarTrack", "ui/bar_track.svg", {0, 0.5f}, {500, -65}, {500, 62});
    Image& fill = MetaScreenBuild::Picture(quest.transform, "BarFill", "ui/bar_fill.svg", {0, 0.5f}, {500, -65},
                                           {480, 52}, kAccent);
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = FillOrigin::Left;
    fill.SetFillAmount(0);
    card.progressFill = &fill;
    // This text has the same colour as the fill and would vanish where the fill passes under it.
    // The masked copy below takes over there.
    Text& progress =
        MetaScreenBuild::Caption(quest.transform, "Progress", "", 38, {0, 0.5f}, {500, -63}, {480, 52}, kAccent);
    card.unmaskedProgressTMP = &progress;
    // The same numbers in ink, seen only where the fill lies under them.
    RectTransform& mask = UiBuild::Rect(quest.transform, "ProgressMask", {0, 0.5f}, {260, -63}, {0, 52});
    mask.pivot = {0, 0.5f};
    mask.SetAnchoredPosition({260, -63});
    mask.gameObject().AddComponent<RectMask>();
    RectTransform& inner = UiBuild::Rect(mask.transform(), "Inner", {0, 0.5f}, {240, 0}, {480, 52});
    card.maskedProgressTMP =
        &MetaScreenBuild::Caption(inner.transform(), "MaskedProgress", "", 38, kCentre, {0, 0}, {480, 52}, kInk);
    card.progressMask = &mask;
    // Has to equal the width of BarFill and Inner, or the edge of the ink text drifts away from
    // the edge of the fill.
    card.progressBarWidth = 480;
    card.crownsImage = &MetaScreenBuild::Picture(quest.transform, "CrownsIcon", "ui/crown.svg", {1, 0.5f}, {-110, 30},
                                                 {90, 90}, kAccent);
    card.crownsTMP =
        &MetaScreenBuild::Caption(quest.transform, "Crowns", "", 56, {1, 0.5f}, {-110, -60}, {160, 70}, kAccent);

    // Reached: the collect button.
    GameObject& collect =
        UiBuild::Rect(rt.transform(), "CollectPanel", kCentre, {0, 0}, {kCardWidth, kCardHeight}).gameObject();
    card.collectPanel = &collect;
    card.questCompletedTMP =
        &MetaScreenBuild::Caption(collect.transform, "QuestCompleted", "", 44, kCentre, {0, 80}, {900, 60}, kAccent);
    Button& button =
        UiBuild::LabelButton(collect.transform, "CollectButton", "", kCentre, {0, -35}, {560, 130}, kCollect, nullptr);
    card.collectButton = &button;
    // Relies on LabelButton naming its text child "Label"; the result is used without a check. The
    // label moves 70 to the left to make room for the crown and the number, whose box ends at 275,
    // just inside the button's half width of 280.
    Text& collectLabel = *button.transform().Find("Label")->gameObject().GetComponent<Text>();
    RectTransform::Of(collectLabel.gameObject())->SetAnchoredPosition({-70, 0});
    collectLabel.fontSize = 54;
    card.collectRewardsTMP = &collectLabel;
    MetaScreenBuild::Picture(button.transform(), "CrownsIcon", "ui/crown.svg", kCentre, {150, 2}, {70, 70}, kInk);
    card.collectCrownsTMP =
        &MetaScreenBuild::Caption(button.transform(), "Crowns", "", 54, kCentre, {225, 0}, {100, 70}, kInk);

    // Collected.
    GameObject& collected =
        UiBuild::Rect(rt.transform(), "CollectedPanel", kCentre, {0, 0}, {kCardWidth, kCardHeight}).gameObject();
    card.collectedPanel = &collected;
    MetaScreenBuild::Picture(collected.transform, "Check", "ui/check.svg", kCentre, {0, 30}, {130, 130}, kAccent);
    UiBuild::Localize(
        MetaScreenBuild::Caption(collected.transform, "Collected", "", 44, kCentre, {0, -80}, {900, 60}, kAccent),
        "S_QUESTS.QUEST_COMPLETED");
    collected.SetActive(false);
    collect.SetActive(false);
    return card;
}

}  // namespace

void Build(Scene& scene) {
    GameObject& cameraObject = scene.CreateGameObject("Camera");
    // The same colour as the top of the quest sky.
    cameraObject.AddComponent<Camera>().backgroundColor = Math::Rgba(24, 19, 46);
    MetaScreenBuild::Sky(scene, QuestSky());

    GameObject& canvas = UiBuild::Canvas(scene, "UIQuests", 10);
    canvas.SetActive(false);  // wakes once wired
    KV_QuestsManager& screen = canvas.AddComponent<KV_QuestsManager>();
    Transform& root = canvas.transform;
    BuildEgg(scene, screen);

    Button& back = MetaScreenBuild::BackButton(root);
    screen.backButton = &back;
    screen.backButtonImage = back.GetComponent<Image>();
    screen.currencyCounters = &MetaScreenBuild::CrownsCounter(root, {1, 1}, {-220, -130});
    UiBuild::Localize(MetaScreenBuild::Caption(root, "Title", "", 64, {0.5f, 1}, {-60, -130}, {420, 90}, kAccent),
                      "S_QUESTS.TITLE");
    screen.completeQuestsTMP =
        &MetaScreenBuild::Caption(root, "CompleteAllQuests", "", 44, kCentre, {0, 960 - 780}, {1000, 70}, kAccent);
    BuildStrip(root, screen);

    // The card list scrolls inside the lower part of the screen.
    RectTransform& view =
        UiBuild::Rect(root, "CardsView", {0.5f, 0}, {0, (1920 - kListTop) / 2}, {1080, 1920 - kListTop});
    Image& catcher = view.gameObject().AddComponent<Image>();
    catcher.color = Color(0, 0, 0, 0);
    // Cuts the cards off at the view's edge, so that they do not slide over the strip and the egg
    // while scrolling.
    view.gameObject().AddComponent<RectMask>();
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    // The height is written for three cards of 280, which is 840, while the loop below runs to
    // kCards. A change to that count has to reach this line too, and the strip with its three
    // markers.
    RectTransform& list = UiBuild::Rect(view.transform(), "Cards", {0.5f, 1}, {0, 0}, {kCardWidth, 3 * kCardHeight});
    list.pivot = {0.5f, 1};
    list.SetAnchoredPosition({0, -10});
    scroll.content = &list;
    screen.scrollRect = &scroll;
    screen.cardList = &list;
    screen.cardHeight = kCardHeight;
    for (int i = 0; i < KV_QuestsManager::kCards; ++i) screen.cards[size_t(i)] = &BuildCard(list.transform(), i);
    // Has to stay last: this wakes the manager, which by now holds the egg, the strip, the list
    // and the cards.
    canvas.SetActive(true);
}

}  // namespace QuestsScene
