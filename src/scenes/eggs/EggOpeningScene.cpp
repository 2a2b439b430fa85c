/*
 * Builds the hatching screen: an egg to tap, the dragon that replaces it, and the panel that
 * presents the dragon. BuildWorld creates the scene objects and BuildInfoPanel the canvas panel,
 * both storing what they make in an inactive KV_EggOpeningManager. Things for before and after the
 * burst are made side by side, grouped under separate parents so that they can be switched as
 * groups. The manager is activated last, once its references are set.
 */
#include "scenes/eggs/EggOpeningScene.h"

#include <string>

#include "collection/KV_EggAnimator.h"
#include "collection/KV_EggOpeningDragonSlot.h"
#include "collection/KV_EggOpeningEgg.h"
#include "collection/KV_EggOpeningManager.h"
#include "collection/KV_RevealBackdrop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"
#include "scenes/eggs/RevealSceneParts.h"

namespace EggOpeningScene {

namespace {

// Sets how many shell-piece particle systems are built; the list handed to the egg gets one entry
// for each.
constexpr int kPieces = 10;  // taps the egg takes
const Color kPale = Math::Rgba(226, 220, 255);

Text& Caption(Transform& parent, const std::string& name, int size, Vector2 offset, Vector2 box, Color color) {
    Text& t = UiBuild::Label(parent, name, "", size, {0.5f, 0.5f}, offset, box);
    t.color = color;
    t.bold = true;
    return t;
}

// Must run before Build clears the dragon's name label, because that line goes through
// m.dragonFigure, which is set here.
void BuildWorld(Scene& scene, KV_EggOpeningManager& m) {
    using namespace RevealSceneParts;
    const Looks& looks = RarityLooks();
    // The three palettes are indexed alike: 0 is the look before the burst and 1 to 6 are the
    // rarities.
    m.cameraBackgroundColors = looks.camera;
    m.outerBackgroundColors = looks.outer;
    m.particleColors = looks.particles;

    // The starting colour comes from the manager's own field, so the camera begins with the colour
    // the manager regards as the one before opening.
    Camera& camera = AddCamera(scene, m.cameraColorBefore);
    m.virtualCamera = &camera;
    KV_RevealBackdrop& backdrop = AddBackdrop(scene, looks.outer[0]);
    // The manager is given the backdrop's own material, so values it sets there show up on the
    // backdrop directly.
    m.outerBackgroundMaterial = backdrop.material;

    GameObject& before = scene.CreateGameObject("ParticlesBefore");
    m.particlesBefore = &before;
    m.shockwaveParticles = &AddSparkles(scene, "Motes", &before.transform, 14);
    m.backgroundBefore = &scene.CreateGameObject("BackgroundBefore");
    GameObject& after = scene.CreateGameObject("ParticlesAfter");
    m.particlesAfter = &after;
    // Sparkles and star burst hang under the "after" object, while the motes belong to "before",
    // so toggling the parents swaps the whole mood.
    m.particles.push_back(&AddSparkles(scene, "Sparkles", &after.transform, 30));
    m.rainbowRaysParticles = &AddStarBurst(scene, "StarBurst", &after.transform);

    GameObject& nest = scene.CreateGameObject("NestSlot");
    m.nestSlot = &nest;
    Egg egg = AddEgg(scene, "Egg", &nest.transform);
    m.eggAnimator = egg.animator;
    m.meshRenderer = egg.mesh;
    // The tap component sits on the shell object that carries the mesh, not on the holder with the
    // animator.
    KV_EggOpeningEgg& tappable = egg.mesh->gameObject().AddComponent<KV_EggOpeningEgg>();
    tappable.camera = &camera;
    tappable.virtualCamera = &camera;
    tappable.eggRenderer = egg.mesh;
    // These have no parent, so switching the nest off does not hide pieces still in flight.
    // AddShellPieces returns them on inactive objects.
    for (int i = 0; i < kPieces; ++i)
        tappable.eggParticles.push_back(
            &AddShellPieces(scene, "Piece" + std::to_string(i + 1), nullptr, Math::Rgba(255, 246, 226)));
    m.egg = &tappable;

    GameObject& slot = scene.CreateGameObject("DragonSlot");
    slot.SetActive(false);  // comes out at the burst
    m.dragonSlot = &slot;
    // The figure and its tail sit below the inactive slot, so they stay hidden until the slot
    // itself is activated.
    GameObject& figure = scene.CreateGameObject("Dragon", &slot.transform);
    figure.AddComponent<SpriteRenderer>().SetSortingOrder(kDragonOrder);
    GameObject& tail = scene.CreateGameObject("Tail", &figure.transform);
    tail.AddComponent<TrailRenderer>().SetSortingOrder(kTrailOrder);
    KV_EggOpeningDragonSlot& dragon = figure.AddComponent<KV_EggOpeningDragonSlot>();
    dragon.figureScale = 1.35f;
    m.dragonFigure = &dragon;
}

// Builds the panel that names the dragon, shows its stars and describes its skill. It fills the
// canvas from y -880 to -240.
void BuildInfoPanel(Transform& root, KV_EggOpeningManager& m) {
    RectTransform& panel = UiBuild::Rect(root, "InfoPanel", {0.5f, 0.5f}, {0, -560}, {1000, 640});
    // One CanvasGroup on the panel's root allows the whole panel to be faded with a single value.
    m.infoCanvasGroup = &panel.gameObject().AddComponent<CanvasGroup>();
    Transform& p = panel.transform();
    Image& card = UiBuild::Fill(p, "Card", Math::Rgba(16, 10, 30, 190));
    card.sprite = "ui/card.svg";
    card.raycastTarget = false;
    m.dragonNameTMP = &Caption(p, "DragonName", 76, {0, 230}, {940, 110}, Color(1.0f));
    for (int j = 0; j < KV_EggOpeningManager::kMaxLevel; ++j) {
        // With 85 between them, ten stars run from x -382.5 to 382.5; the start value has to
        // change if kMaxLevel does.
        Image& star = UiBuild::Panel(p, "Star" + std::to_string(j + 1), {0.5f, 0.5f}, {-382.5f + 85.0f * float(j), 130},
                                     {74, 74}, Math::Rgba(255, 214, 90));
        star.sprite = "misc/star.svg";
        star.raycastTarget = false;
        m.starImages[size_t(j)] = &star;
    }
    Image& icon = UiBuild::Panel(p, "SkillIcon", {0.5f, 0.5f}, {-360, -90}, {150, 150}, Color(1.0f));
    icon.sprite = "";
    icon.raycastTarget = false;
    m.skillImage = &icon;
    Text& name = Caption(p, "SkillName", 46, {90, -20}, {700, 64}, Math::Rgba(255, 214, 90));
    name.alignment = HorizontalAlignment::Left;
    m.skillName = &name;
    Text& description = Caption(p, "SkillDescription", 34, {90, -140}, {700, 170}, kPale);
    description.bold = false;
    description.alignment = HorizontalAlignment::Left;
    description.verticalAlignment = VerticalAlignment::Top;
    m.skillDescription = &description;
}

}  // namespace

void Build(Scene& scene) {
    RevealSceneParts::EnsureDragonManager(scene);
    GameObject& managerObject = scene.CreateGameObject("EggOpeningManager");
    managerObject.SetActive(false);  // wakes once wired
    KV_EggOpeningManager& m = managerObject.AddComponent<KV_EggOpeningManager>();
    BuildWorld(scene, m);

    GameObject& canvas = UiBuild::Canvas(scene, "Canvas", 10);
    Transform& root = canvas.transform;
    // The prompt's y of -620 falls inside the info panel's area, so the two take turns in the same
    // space.
    Text& prompt = Caption(root, "TapToOpen", 64, {0, -620}, {900, 100}, Color(1.0f));
    m.tapToOpenTMP = &prompt;
    BuildInfoPanel(root, m);
    Text& levelUp = Caption(root, "LevelUp", 52, {0, 560}, {980, 160}, Math::Rgba(255, 214, 90));
    m.levelUpTMP = &levelUp;
    m.dragonFigure->dragonNameTMP = nullptr;  // the info panel names it

    Button& back = UiBuild::IconButton(root, "BackButton", "ui/back.svg", {0, 1}, {110, -120}, 130, nullptr);
    m.backButton = &back;
    m.backButtonImage = back.GetComponent<Image>();
    m.flashImage = &RevealSceneParts::AddFlash(root);
    managerObject.SetActive(true);
}

}  // namespace EggOpeningScene
