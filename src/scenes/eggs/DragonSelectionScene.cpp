/*
 * Builds the dragon collection screen in code and stores pointers to its parts in one
 * KV_DragonSelectionManager. The manager's object is created inactive, then the world (camera,
 * backdrop, clouds, three ring slots) and the canvas (top bar, ring labels, info card, popup) are
 * built around it. The builders share no state except the manager, whose fields they fill. Build
 * switches the manager on at the very end, so new parts have to be wired before that point.
 */
#include "scenes/eggs/DragonSelectionScene.h"

#include <string>

#include "collection/KV_DragonSelectionAutopilot.h"
#include "collection/KV_DragonSelectionManager.h"
#include "collection/KV_DragonSelectionSlot.h"
#include "collection/KV_DriftingClouds.h"
#include "collection/KV_RevealBackdrop.h"
#include "flow/KV_GameMode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/time/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/KV_Popup.h"
#include "scenes/PopupBuild.h"
#include "scenes/UiBuild.h"
#include "scenes/eggs/RevealSceneParts.h"
#include "world/KV_Theme.h"

namespace DragonSelectionScene {

namespace {

const Color kCard = Math::Rgba(20, 14, 38, 238);
// Serves both as an anchor and as the base of offsets, so positions given with it count from the
// middle, with y growing upwards.
const Vector2 kCentre{0.5f, 0.5f};
// The card is 480 high, so it spans y -710 to -230; the dots above it and the round button below
// it are placed to clear that range.
constexpr float kCardY = -470;  // the info card's centre, from the canvas middle
constexpr int kDots = 12;       // more than the largest type has dragons
constexpr int kClouds = 7;

// Makes a panel that shows a sprite and is kept out of pointer hits, so decoration does not take
// taps meant for buttons. Anything that must react to a tap needs UiBuild::IconButton instead.
Image& Picture(Transform& parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 at,
               Vector2 size, Color color = Color(1.0f)) {
    Image& image = UiBuild::Panel(parent, name, anchor, at, size, color);
    image.sprite = sprite;
    image.raycastTarget = false;
    return image;
}

// The text starts empty, because the caller passes the label on to the manager rather than writing
// the words here.
Text& Caption(Transform& parent, const std::string& name, int size, Vector2 at, Vector2 box, bool bold = true) {
    Text& t = UiBuild::Label(parent, name, "", size, kCentre, at, box);
    t.bold = bold;
    return t;
}

// Fills the scene behind the canvas. Sorting orders keep the layers apart: clouds use 2, while
// dragons and tails take the shared orders from RevealSceneParts.
void BuildWorld(Scene& scene, KV_DragonSelectionManager& m) {
    // Both the game mode and its theme may be null here, for instance when the scene is built
    // without a running game mode.
    const KV_Theme* theme = KV_GameMode::instance ? KV_GameMode::instance->currentTheme : nullptr;
    // The same blue is used as the lookup's default and when there is no theme, so both cases give
    // the same sky.
    const Color top =
        theme ? theme->skyMaterial.GetColor("_TopColor", Math::Rgba(90, 169, 230)) : Math::Rgba(90, 169, 230);
    const Color horizon =
        theme ? theme->skyMaterial.GetColor("_HorizonColor", Math::Rgba(191, 230, 255)) : Math::Rgba(191, 230, 255);
    Camera& camera = RevealSceneParts::AddCamera(scene, horizon);
    camera.followOffset = Vector3(0, -1.0f, 0);
    m.virtualCamera = &camera;
    KV_RevealBackdrop& sky = RevealSceneParts::AddBackdrop(scene, top);
    // AddBackdrop sets this to 1 to put a shadow under an egg; this screen shows flying dragons,
    // so the shadow is hidden.
    sky.material->SetFloat("_ShadowAlpha", 0.0f);

    // The scenery the ring flies past.
    GameObject& clouds = scene.CreateGameObject("Clouds");
    KV_DriftingClouds& drift = clouds.AddComponent<KV_DriftingClouds>();
    // Above the info card, below the filters.
    drift.minY = -1.6f;
    // The two limits are set before the loop because the clouds' starting heights are drawn from
    // them too.
    drift.maxY = 2.2f;
    for (int i = 0; i < kClouds; ++i) {
        GameObject& cloud = scene.CreateGameObject("Cloud" + std::to_string(i + 1), &clouds.transform);
        // Clouds start 2 units apart, from x -7 for the first to x 5 for the seventh, so they are
        // spread over the view from the first frame.
        cloud.transform.localPosition = Vector3(-7.0f + 2.0f * float(i), Random::Range(drift.minY, drift.maxY), 0);
        cloud.transform.localScale = Vector3(Random::Range(0.9f, 1.6f));
        SpriteRenderer& picture = cloud.AddComponent<SpriteRenderer>();
        // Three cloud pictures are reused in turn: the seven clouds get 1, 2, 3, 1, 2, 3, 1.
        picture.sprite = "misc/cloud_" + std::to_string(i % 3 + 1) + ".svg";
        picture.color = Color(1, 1, 1, 0.6f);
        picture.SetSortingOrder(2);
    }

    GameObject& ring = scene.CreateGameObject("Ring");
    ring.AddComponent<KV_DragonSelectionAutopilot>();
    for (int s = 0; s < 3; ++s) {
        GameObject& figure = scene.CreateGameObject("Slot" + std::to_string(s), &ring.transform);
        // Slots 0, 1 and 2 stand at minus one spacing, 0 and plus one spacing, so slot 1 is the
        // one in the middle. The spacing comes from the manager's constant so that both sides
        // agree on it.
        figure.transform.localPosition = Vector3((float(s) - 1.0f) * KV_DragonSelectionManager::kSlotSpacing, 0, 0);
        figure.AddComponent<SpriteRenderer>().SetSortingOrder(RevealSceneParts::kDragonOrder);
        GameObject& tail = scene.CreateGameObject("Tail", &figure.transform);
        tail.AddComponent<TrailRenderer>().SetSortingOrder(RevealSceneParts::kTrailOrder);
        // Added after the sprite and the tail child, so both already exist when the slot component
        // is created.
        KV_DragonSelectionSlot& slot = figure.AddComponent<KV_DragonSelectionSlot>();
        slot.figureScale = 1.0f;
        m.dragonSlots[size_t(s)] = &slot;
    }
}

// Anchors to the top edge of the canvas, apart from the type pill, which hangs from the middle.
// Buttons and labels go straight into the manager's fields.
void BuildTop(Transform& root, KV_DragonSelectionManager& m) {
    m.backButton = &UiBuild::IconButton(root, "BackButton", "ui/back.svg", {0, 1}, {110, -120}, 130, nullptr);
    Image& pill = Picture(root, "CounterPill", "ui/pill.svg", {1, 1}, {-200, -120}, {330, 140}, kCard);
    Text& counter = Caption(pill.transform(), "Counter", 38, {0, 0}, {320, 130});
    m.dragonCollectionTMP = &counter;
    // The filters: one per type, each showing that type's egg.
    for (int t = 0; t < KV_DragonSelectionManager::kTypes; ++t) {
        // Filters are 140 apart starting at -420, which puts type 3 at the centre of the row;
        // another type would need a new start value to keep the row centred.
        const float x = -420.0f + 140.0f * float(t);
        Button& button =
            UiBuild::IconButton(root, "Filter" + std::to_string(t), "ui/disc.svg", {0.5f, 1}, {x, -300}, 124, nullptr);
        // Relies on IconButton placing an Image on the button's own object; the manager gets it as
        // the filter's background.
        Image& disc = *button.GetComponent<Image>();
        m.filterButtons[size_t(t)] = &button;
        m.filterBackgrounds[size_t(t)] = &disc;
        // Type t maps to egg picture 7 + t, so type 0 shows egg 7 and type 3 shows egg 10. The
        // array index is the type number throughout this loop.
        m.filterIcons[size_t(t)] = &Picture(
            button.transform(), "Icon", "eggs/egg_" + std::to_string(7 + t) + "_icon.svg", kCentre, {0, 0}, {72, 90});
    }
    Image& typePill = Picture(root, "TypePill", "ui/pill.svg", kCentre, {0, 560}, {520, 100}, kCard);
    Text& type = Caption(typePill.transform(), "TypeLabel", 54, {0, 0}, {500, 90});
    m.dragonTypeTMP = &type;
}

void BuildRingLabels(Transform& root, KV_DragonSelectionManager& m) {
    Text& name = Caption(root, "DragonName", 64, {0, -40}, {1000, 90});
    m.dragonNameTMP = &name;
    for (int j = 0; j < kDots; ++j) {
        // The row is centred on the canvas: with 12 dots, 48 apart, x runs from -264 to 264. The
        // start is computed from kDots, so changing the count keeps the row centred.
        Image& dot = Picture(root, "Dot" + std::to_string(j + 1), "ui/disc.svg", kCentre,
                             {-(kDots - 1) * 24.0f + 48.0f * float(j), -130}, {26, 26});
        m.slotIndicators.push_back(&dot);
    }
}

// The info card's panels share this one rectangle, which leaves a margin of 20 inside the 1000 by
// 480 card. They lie on top of each other, so visibility is what separates them.
GameObject& Panel(Transform& card, const std::string& name) {
    RectTransform& panel = UiBuild::Rect(card, name, kCentre, {0, 0}, {960, 440});
    return panel.gameObject();
}

// This panel is left active while the other three are switched off, which makes it the one the
// card shows at first.
void BuildSkillPanel(Transform& card, KV_DragonSelectionManager& m) {
    GameObject& panel = Panel(card, "SkillPanel");
    m.skillPanel = &panel;
    Transform& p = panel.transform;
    // Stars are 85 apart from x -382.5, so a row of ten ends at 382.5 and is centred; a different
    // kStars would shift it to one side.
    for (int j = 0; j < KV_DragonSelectionManager::kStars; ++j)
        m.starImages[size_t(j)] =
            &Picture(p, "Star" + std::to_string(j + 1), "misc/star.svg", kCentre, {-382.5f + 85.0f * j, 150}, {66, 66});
    m.skillIconImage = &Picture(p, "SkillIcon", "", kCentre, {-360, -40}, {150, 150});
    Text& name = Caption(p, "SkillName", 44, {90, 50}, {700, 64});
    name.alignment = HorizontalAlignment::Left;
    m.skillNameTMP = &name;
    Text& description = Caption(p, "SkillDescription", 32, {90, -70}, {700, 170}, false);
    description.alignment = HorizontalAlignment::Left;
    // Top alignment holds the first line in place under the skill name, whatever the length of the
    // description.
    description.verticalAlignment = VerticalAlignment::Top;
    m.skillDescriptionTMP = &description;
    RectTransform& cooldown = UiBuild::Rect(p, "Cooldown", kCentre, {-360, -170}, {170, 60});
    // The manager gets the parent object, so both cooldown pictures and the seconds can be shown
    // or hidden together.
    m.cooldownIndicator = &cooldown.gameObject();
    m.cooldownUnfilled = &Picture(cooldown.transform(), "Unfilled", "ui/pill.svg", kCentre, {0, 0}, {170, 60});
    m.cooldownFilled = &Picture(cooldown.transform(), "Filled", "ui/timer.svg", kCentre, {-50, 0}, {44, 44});
    m.cooldownTMP = &Caption(cooldown.transform(), "Seconds", 32, {22, 0}, {100, 56});
}

// Builds two titled values at the top and three labelled bars below them. It starts hidden, as it
// covers the same area as the skill panel.
void BuildStatsPanel(Transform& card, KV_DragonSelectionManager& m) {
    GameObject& panel = Panel(card, "StatsPanel");
    panel.SetActive(false);
    m.statsPanel = &panel;
    Transform& p = panel.transform;
    m.rarityTitleTMP = &Caption(p, "RarityTitle", 30, {-240, 160}, {440, 44});
    m.rarityTMP = &Caption(p, "Rarity", 44, {-240, 110}, {440, 60});
    m.controlTypeTitleTMP = &Caption(p, "ControlTitle", 30, {240, 160}, {440, 44});
    m.controlTypeTMP = &Caption(p, "Control", 40, {240, 110}, {440, 60});
    // These arrays hold the addresses of manager fields so that one loop can fill them. They and
    // the names are matched by index, so index 1 must mean force in all four.
    Ref<Text>* labels[3] = {&m.speedTMP, &m.forceTMP, &m.weightTMP};
    Ref<Image>* bars[3] = {&m.speedBar, &m.forceBar, &m.weightBar};
    Ref<Image>* tracks[3] = {&m.speedTrack, &m.forceTrack, &m.weightTrack};
    const char* names[3] = {"Speed", "Force", "Weight"};
    for (int i = 0; i < 3; ++i) {
        // The rows sit at y 10, -75 and -160, which keeps them inside the panel's lower half.
        const float y = 10.0f - 85.0f * float(i);
        Text& label = Caption(p, std::string(names[i]) + "Label", 32, {-330, y}, {240, 50});
        label.alignment = HorizontalAlignment::Left;
        *labels[i] = &label;
        *tracks[i] = &Picture(p, std::string(names[i]) + "Track", "ui/bar_track.svg", kCentre, {110, y}, {620, 44});
        // The bar is 600 by 34 inside a 620 by 44 track, so a rim of 10 at the ends and 5 above
        // and below stays visible.
        Image& bar = Picture(p, std::string(names[i]) + "Bar", "ui/bar_fill.svg", kCentre, {110, y}, {600, 34});
        bar.type = ImageType::Filled;
        bar.fillMethod = FillMethod::Horizontal;
        bar.fillOrigin = FillOrigin::Left;
        // The bar is empty until a value is set, so nothing misleading shows before a dragon is
        // chosen.
        bar.SetFillAmount(0);
        *bars[i] = &bar;
    }
}

void BuildDescriptionPanel(Transform& card, KV_DragonSelectionManager& m) {
    GameObject& panel = Panel(card, "DescriptionPanel");
    panel.SetActive(false);
    m.descriptionPanel = &panel;
    Text& text = Caption(panel.transform, "Description", 38, {0, 0}, {880, 380}, false);
    m.descriptionTMP = &text;
}

void BuildLockedPanel(Transform& card, KV_DragonSelectionManager& m) {
    GameObject& panel = Panel(card, "LockedPanel");
    panel.SetActive(false);
    m.lockedPanel = &panel;
    m.lockIcon = &Picture(panel.transform, "Lock", "ui/lock.svg", kCentre, {0, 20}, {220, 220});
}

// Creates the card first, since the panels and the info button are its children and move with it.
void BuildCard(Transform& root, KV_DragonSelectionManager& m) {
    Image& card = Picture(root, "InfoCard", "ui/card.svg", kCentre, {0, kCardY}, {1000, 480}, kCard);
    Transform& c = card.transform();
    BuildSkillPanel(c, m);
    BuildStatsPanel(c, m);
    BuildDescriptionPanel(c, m);
    BuildLockedPanel(c, m);
    Button& info = UiBuild::IconButton(c, "InfoButton", "ui/info.svg", {1, 1}, {-40, -40}, 96, nullptr);
    m.infoPanelButton = &info;
    for (int i = 0; i < 3; ++i)
        m.infoPanelIcons[size_t(i)] = &Picture(c, "InfoIcon" + std::to_string(i + 1), "ui/disc.svg", {1, 1},
                                               {-140.0f - 34.0f * (2 - i), -40}, {18, 18});
}

}  // namespace

void Build(Scene& scene) {
    // Done before the screen's manager is created, so a dragon registry is in place by the time
    // that manager wakes.
    RevealSceneParts::EnsureDragonManager(scene);
    GameObject& managerObject = scene.CreateGameObject("DragonSelectionManager");
    managerObject.SetActive(false);  // wakes once wired
    KV_DragonSelectionManager& m = managerObject.AddComponent<KV_DragonSelectionManager>();
    BuildWorld(scene, m);

    GameObject& canvas = UiBuild::Canvas(scene, "Canvas", 10);
    Transform& root = canvas.transform;
    BuildTop(root, m);
    BuildRingLabels(root, m);
    BuildCard(root, m);
    m.dragonButton = &UiBuild::IconButton(root, "DragonButton", "ui/round_play.svg", kCentre, {0, -810}, 190, nullptr);

    // The popup's handlers hold this Ref and test it before use, so a tap does nothing if the Ref
    // is empty by then.
    Ref<KV_DragonSelectionManager> owner = &m;
    PopupBuild::Settings settings;
    settings.name = "MoreEggsPopup";
    settings.titleKey = "S_DRAGON_SELECTION.MORE_EGGS_POPUP_TITLE";
    settings.leftKey = "S_DRAGON_SELECTION.MORE_EGGS_POPUP_PASS";
    settings.rightKey = "S_DRAGON_SELECTION.MORE_EGGS_POPUP_SURE";
    settings.onLeft = [owner] {
        if (owner) owner->DontGoToShop();
    };
    settings.onRight = [owner] {
        if (owner) owner->GoToShop();
    };
    m.popup = &PopupBuild::Build(root, settings);
    // Keep this after the popup is assigned, or the manager would wake with some of its fields
    // still unset.
    managerObject.SetActive(true);
}

}  // namespace DragonSelectionScene
