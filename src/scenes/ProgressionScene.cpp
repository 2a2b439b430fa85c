/*
 * Builds the progression screen: a camera, a vignette and a dragon drawn in the world, and over
 * them a canvas with a tall track that scrolls. Build creates the canvas switched off, adds the
 * KV_ProgressionManager to it and stores pointers to the parts in that manager as they are made.
 * BuildStats fills the folding panel in the head of the track, and BuildCard makes one card per
 * entry of the progress tree. The canvas is switched on as the last step, so the manager does not
 * wake with half of its pointers unset.
 */
#include "scenes/ProgressionScene.h"

#include <string>

#include "content/KV_Database.h"
#include "meta/KV_CurrencyCounters.h"
#include "meta/KV_ProgressTree.h"
#include "meta/KV_ProgressionManager.h"
#include "meta/KV_ProgressionRewardDisplay.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/localization/Localization.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "scenes/MetaScreenBuild.h"
#include "scenes/UiBuild.h"

namespace ProgressionScene {

namespace {

const Vector2 kCentre{0.5f, 0.5f};
const Vector2 kTop{0.5f, 1.0f};
const Color kWhite{1, 1, 1, 1};
const Color kInk = Math::Rgba(27, 22, 48);
constexpr float kCard = KV_ProgressionManager::kCardHeight;
constexpr float kHeader = 560;  ///< room above the track for the dragon and the title
// Offsets inside a card: x from its middle, y from its top edge with down negative. The node sits
// on the left and the reward panel on the right, and the other parts are placed relative to these
// two points.
constexpr float kNodeX = -300, kNodeY = -90, kPanelX = 190, kPanelY = -230;

using RankColors = KV_ProgressionManager::RankColors;

// One colour per rank, Normal to Master.
const RankColors kCameraColors{Math::Rgba(30, 27, 52), Math::Rgba(50, 30, 24), Math::Rgba(32, 38, 52),
                               Math::Rgba(54, 40, 14), Math::Rgba(16, 44, 50), Math::Rgba(16, 28, 64),
                               Math::Rgba(46, 14, 52)};
// Index for index, a darker shade than the camera colour of the same rank. Entry 0 tints the
// vignette until the manager picks another.
const RankColors kOuterColors{Math::Rgba(14, 12, 28), Math::Rgba(28, 14, 8), Math::Rgba(14, 18, 28),
                              Math::Rgba(30, 20, 2),  Math::Rgba(4, 24, 28), Math::Rgba(4, 12, 38),
                              Math::Rgba(26, 2, 30)};
const RankColors kPrimaryColors{Math::Rgba(150, 142, 176), Math::Rgba(214, 132, 60),  Math::Rgba(196, 204, 218),
                                Math::Rgba(255, 198, 44),  Math::Rgba(110, 222, 208), Math::Rgba(108, 178, 255),
                                Math::Rgba(232, 96, 232)};
const RankColors kSecondaryColors{Math::Rgba(214, 206, 240), Math::Rgba(244, 196, 160), Math::Rgba(226, 232, 244),
                                  Math::Rgba(255, 232, 160), Math::Rgba(192, 246, 238), Math::Rgba(194, 222, 255),
                                  Math::Rgba(246, 186, 246)};

// Makes the card for one table entry and returns it with its part pointers filled in. Of the entry
// only the rank is used here; the threshold and quantity captions start empty. The first card has
// no reward and the last has no line below it, so a table with a single entry gives just a node, a
// tower and a threshold.
KV_ProgressionRewardDisplay& BuildCard(Transform& track, int index, const KV_ProgressReward& entry, bool last) {
    RectTransform& rt = UiBuild::Rect(track, "Reward" + std::to_string(index), kTop,
                                      {0, -kHeader - kCard * float(index)}, {1080, kCard});
    // With the pivot on the top edge the position means the card's top instead of its middle, so
    // it is set again after the pivot changes. Card 2 then starts kHeader + 2 * kCard below the
    // top of the track, exactly where card 1 ends.
    rt.pivot = {0.5f, 1};
    rt.SetAnchoredPosition({0, -kHeader - kCard * float(index)});
    GameObject& go = rt.gameObject();
    KV_ProgressionRewardDisplay& card = go.AddComponent<KV_ProgressionRewardDisplay>();
    card.rank = entry.rank;

    // The line down to the next entry, under the node.
    if (!last) {
        // The bar is one card long and centred half a card below the node, so it runs from the
        // middle of this node to the middle of the next. Both ends are hidden by the discs: this
        // card's node is made after the bar, and the next card is a later sibling.
        Image& track = MetaScreenBuild::Picture(rt.transform(), "FillBackground", "ui/track_vertical.svg", kTop,
                                                {kNodeX, kNodeY - kCard / 2}, {44, kCard});
        card.fillBackground = &track;
        Image& fill =
            MetaScreenBuild::Picture(rt.transform(), "Fill", "ui/fill_vertical.svg", kTop, {kNodeX, kNodeY - kCard / 2},
                                     {44, kCard}, Math::Rgba(255, 255, 255, 90));
        // Filled from the top, so a growing amount moves down towards the next node. It starts
        // empty, and the last card has neither fill nor fillBackground.
        fill.type = ImageType::Filled;
        fill.fillMethod = FillMethod::Vertical;
        fill.fillOrigin = FillOrigin::Top;
        fill.SetFillAmount(0);
        card.fill = &fill;
    }
    MetaScreenBuild::Picture(rt.transform(), "Node", "ui/node_disc.svg", kTop, {kNodeX, kNodeY}, {150, 150});
    card.progressTowerImage =
        &MetaScreenBuild::Picture(rt.transform(), "Tower", "ui/tower.svg", kTop, {kNodeX, kNodeY + 4}, {92, 92});
    card.progressTMP =
        &MetaScreenBuild::Caption(rt.transform(), "Threshold", "", 46, kTop, {kNodeX - 170, kNodeY}, {190, 70}, kWhite);
    card.progressTMP->alignment = HorizontalAlignment::Right;
    // Everything below is skipped for the first card, so its panel, button, reward and collected
    // fields keep their defaults. Code that walks rewardDisplays has to allow for that at index 0.
    if (index == 0) return card;  // the start: a node and no reward

    if (entry.rank != Rank::Normal)
        UiBuild::Localize(
            MetaScreenBuild::Caption(rt.transform(), "RankTitle", "", 50, kTop, {kPanelX, -40}, {560, 70}, kWhite),
            KV_ProgressionManager::RankKey(entry.rank));
    // The arrow reaches 12 past the panel's left edge at x = -90: it is centred on -100 and 44
    // wide, so it ends at -78. The panel is made next and covers that overlap, which hides the
    // seam.
    card.backgroundArrow = &MetaScreenBuild::Picture(rt.transform(), "Arrow", "ui/speech_arrow.svg", kTop,
                                                     {kPanelX - 290, kPanelY}, {44, 66});
    Image& panel =
        MetaScreenBuild::Picture(rt.transform(), "Background", "ui/panel.svg", kTop, {kPanelX, kPanelY}, {560, 250});
    panel.raycastTarget = true;
    card.backgroundImage = &panel;
    Button& button = panel.gameObject().AddComponent<Button>();
    button.targetGraphic = &panel;
    card.collectButton = &button;

    // Both kinds of reward are built on the same spot, whatever the entry holds, and neither is
    // hidden here. Choosing between crownReward and eggReward is left to whoever fills the card.
    // The shared CanvasGroup fades the two as one.
    GameObject& reward = UiBuild::Rect(rt.transform(), "Reward", kTop, {kPanelX, kPanelY}, {560, 250}).gameObject();
    card.rewardGroup = &reward;
    card.rewardFade = &reward.AddComponent<CanvasGroup>();
    GameObject& crowns = UiBuild::Rect(reward.transform, "CrownReward", kCentre, {0, 0}, {560, 250}).gameObject();
    MetaScreenBuild::Picture(crowns.transform, "Crown", "ui/crown.svg", kCentre, {-90, 0}, {140, 140},
                             Math::Rgba(240, 170, 30));
    card.quantityTMP =
        &MetaScreenBuild::Caption(crowns.transform, "Quantity", "", 80, kCentre, {70, 0}, {220, 110}, kInk);
    card.crownReward = &crowns;
    GameObject& egg = UiBuild::Rect(reward.transform, "EggReward", kCentre, {0, 0}, {560, 250}).gameObject();
    card.eggImage =
        &MetaScreenBuild::Picture(egg.transform, "Egg", "eggs/egg_mystery_icon.svg", kCentre, {0, 0}, {160, 200});
    card.eggReward = &egg;

    GameObject& mark =
        UiBuild::Rect(rt.transform(), "Collected", kTop, {kPanelX + 220, kPanelY + 80}, {110, 110}).gameObject();
    card.collectedGroup = &mark.AddComponent<CanvasGroup>();
    MetaScreenBuild::Picture(mark.transform, "Disc", "ui/disc.svg", kCentre, {0, 0}, {110, 110},
                             Math::Rgba(46, 194, 126));
    MetaScreenBuild::Picture(mark.transform, "Check", "ui/check.svg", kCentre, {0, 0}, {76, 76});
    card.collected = &mark;
    mark.SetActive(false);

    Image& hint = MetaScreenBuild::Picture(rt.transform(), "CollectHint", "ui/pill.svg", kTop, {kPanelX, kPanelY - 150},
                                           {300, 70}, Math::Rgba(46, 194, 126));
    UiBuild::Localize(MetaScreenBuild::Caption(hint.transform(), "Label", "", 40, kCentre, {0, 2}, {300, 70}, kWhite),
                      "S_QUESTS.COLLECT_REWARDS");
    card.collectHint = &hint.gameObject();
    hint.gameObject().SetActive(false);
    return card;
}

}  // namespace

/// The button beside the rank that unfolds a panel about the track over the dragon, and folds it.
void BuildStats(Transform& track, KV_ProgressionManager& screen) {
    Button& more = UiBuild::IconButton(track, "MoreStatsButton", "ui/disc.svg", kTop, {400, -420}, 88, nullptr);
    if (auto* disc = more.GetComponent<Image>()) disc->color = Math::Rgba(60, 52, 96);
    screen.moreStatsButton = &more;
    screen.mainStatMoreIcon =
        &MetaScreenBuild::Caption(more.transform(), "MainStatMoreIcon", "", 40, kCentre, {0, 2}, {88, 88}, kWhite);

    // The panel covers y from -185 to -485, so it stays inside the 560 of the head and clear of
    // the first card. It is added after the dragon's slot, the rank and the "more" button and lies
    // over them when open, which is why it carries a "less" button of its own in the corner.
    Image& panel = UiBuild::Panel(track, "SecondaryStats", kTop, {0, -335}, {960, 300}, Math::Rgba(44, 38, 78));
    Transform& p = panel.transform();
    UiBuild::Localize(MetaScreenBuild::Caption(p, "Title", "", 38, kTop, {0, -50}, {820, 56}, Math::Rgba(255, 214, 92)),
                      "S_PROGRESSION.STATS_TITLE");
    const char* lines[] = {"S_PROGRESSION.STATS_SCORE", "S_PROGRESSION.STATS_ONCE", "S_PROGRESSION.STATS_RANKS"};
    // The lines sit 56 apart, at -115, -171 and -227, within the panel's height of 300. The loop
    // bound has to match the length of lines.
    for (int i = 0; i < 3; ++i)
        UiBuild::Localize(MetaScreenBuild::Caption(p, "Stat" + std::to_string(i + 1), "", 30, kTop,
                                                   {0, -115 - 56 * float(i)}, {900, 56}, Math::Rgba(214, 206, 240)),
                          lines[i]);
    Button& less = UiBuild::IconButton(p, "LessStatsButton", "ui/disc.svg", {1, 1}, {-48, -48}, 64, nullptr);
    if (auto* disc = less.GetComponent<Image>()) disc->color = Math::Rgba(60, 52, 96);
    MetaScreenBuild::Caption(less.transform(), "Icon", "\u25B2", 30, kCentre, {0, 2}, {64, 64}, kWhite);
    screen.lessStatsButton = &less;
    screen.secondaryStats = &panel.gameObject();
    panel.gameObject().SetActive(false);
}

void Build(Scene& scene) {
    GameObject& cameraObject = scene.CreateGameObject("Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.backgroundColor = kCameraColors[0];

    GameObject& canvas = UiBuild::Canvas(scene, "UIProgression", 10);
    canvas.SetActive(false);  // wakes once wired
    KV_ProgressionManager& screen = canvas.AddComponent<KV_ProgressionManager>();
    screen.screenCamera = &camera;
    screen.cameraColors = kCameraColors;
    screen.outerColors = kOuterColors;
    screen.primaryRanksColors = kPrimaryColors;
    screen.secondaryRanksColors = kSecondaryColors;
    Transform& root = canvas.transform;
    // The vignette and the dragon are drawn in the world, under the track.
    const float pixelsPerUnit = CameraView().PixelsPerUnit();
    GameObject& backdrop = scene.CreateGameObject("Backdrop");
    auto& vignette = backdrop.AddComponent<SpriteRenderer>();
    vignette.sprite = "ui/progression_backdrop.svg";
    vignette.pixelsPerUnit = pixelsPerUnit / 2;  // the art is drawn at half the canvas's size
    vignette.color = kOuterColors[0];
    vignette.SetSortingOrder(0);
    screen.background = &vignette;
    GameObject& dragon = scene.CreateGameObject("DragonPortrait");
    auto& portrait = dragon.AddComponent<SpriteRenderer>();
    // Fewer pixels per unit make a sprite larger, so the dragon is drawn about 11% bigger than its
    // art would be at canvas scale. Its sprite is not set here.
    portrait.pixelsPerUnit = pixelsPerUnit * 0.9f;
    portrait.SetSortingOrder(1);
    screen.dragonPortrait = &portrait;

    // Without a loaded database the tree is null and n is 0: the screen still opens with its head
    // and buttons, but with no cards. The manager keeps this pointer into the database and gets no
    // copy of the table.
    const KV_ProgressTree* tree = KV_Database::IsLoaded() ? &KV_Database::Get().progressTree() : nullptr;
    screen.progressTree = tree;
    const size_t n = tree ? tree->TableListWithIndexLabels.size() : 0;

    RectTransform& view = UiBuild::Rect(root, "TrackView", kCentre, {0, 0}, {1080, 1920});
    // A transparent graphic over the whole view, so that a drag that starts between the cards also
    // has something to land on and can scroll the track.
    Image& catcher = view.gameObject().AddComponent<Image>();
    catcher.color = Color(0, 0, 0, 0);
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    Scrollbar& bar = view.gameObject().AddComponent<Scrollbar>();
    bar.scrollRect = &scroll;
    screen.scrollRect = &scroll;
    screen.scrollbar = &bar;
    RectTransform& track =
        UiBuild::Rect(view.transform(), "Track", kTop, {0, 0}, {1080, kHeader + kCard * float(n) + 200});
    track.pivot = {0.5f, 1};
    track.SetAnchoredPosition({0, 0});
    scroll.content = &track;

    // The head of the track: the dragon, its rank and what the track is for.
    Image& slot =
        MetaScreenBuild::Picture(track.transform(), "DragonSlot", "", kTop, {0, -250}, {300, 300}, Color(0, 0, 0, 0));
    screen.dragonSlot = &slot;
    screen.rankTMP = &MetaScreenBuild::Caption(track.transform(), "Rank", "", 60, kTop, {0, -420}, {900, 80}, kWhite);
    screen.playAndEarnTMP = &MetaScreenBuild::Caption(track.transform(), "PlayAndEarn", "", 40, kTop, {0, -490},
                                                      {1000, 60}, Math::Rgba(214, 206, 240));
    BuildStats(track.transform(), screen);
    // Cards are pushed in table order, so rewardDisplays[i] belongs to entry i of the tree.
    for (size_t i = 0; i < n; ++i)
        screen.rewardDisplays.push_back(
            &BuildCard(track.transform(), int(i), tree->TableListWithIndexLabels[i], i + 1 == n));

    // Where the dragon's score stands on the track.
    Image& indicator = MetaScreenBuild::Picture(track.transform(), "CurrentProgress", "ui/pill.svg", kTop, {-195, 0},
                                                {140, 70}, Math::Rgba(255, 214, 92));
    screen.currentProgressIndicator = RectTransform::Of(indicator.gameObject());
    screen.currentProgressTMP =
        &MetaScreenBuild::Caption(indicator.transform(), "Score", "0", 40, kCentre, {0, 2}, {140, 70}, kInk);

    // The back button and the counter hang from the canvas root and not from the track, so they
    // stay put while the cards scroll. Each has a CanvasGroup so that it can be faded on its own.
    Button& back = MetaScreenBuild::BackButton(root);
    screen.backButton = &back;
    screen.backButtonGroup = &back.gameObject().AddComponent<CanvasGroup>();
    KV_CurrencyCounters& counters = MetaScreenBuild::CrownsCounter(root, {1, 1}, {-220, -130});
    screen.currencyCounters = &counters;
    screen.currencyCountersGroup = &counters.gameObject().AddComponent<CanvasGroup>();
    canvas.SetActive(true);
}

}  // namespace ProgressionScene
