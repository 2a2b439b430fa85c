/*
 * Builds the mystery-egg screen on top of the shared reveal screen. RevealScreenBuild::Build makes
 * the canvas first, then the mystery egg, counter and question mark are added and stored in the
 * manager. RevealScreenBuild::Finish follows once those canvas parts exist, and the manager is
 * activated after that.
 */
#include "scenes/eggs/MisteryEggOpeningScene.h"

#include <memory>

#include "collection/KV_EggAnimator.h"
#include "collection/KV_MisteryEggOpeningManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"
#include "scenes/eggs/RevealSceneParts.h"
#include "scenes/eggs/RevealScreenBuild.h"

namespace MisteryEggOpeningScene {

namespace {

// Makes the egg from the shared AddEgg, then adds a second, white mesh under the same holder so
// that both follow the animator together.
void BuildMysteryEgg(Scene& scene, KV_MisteryEggOpeningManager& m) {
    using namespace RevealSceneParts;
    const Looks& looks = EggLooks();
    // Dissolve and rays take the same particle palette, so their colours match for a given index.
    m.dissolveColors = looks.particles;
    m.raysGradients = looks.particles;

    Egg mystery = AddEgg(scene, "MisteryEgg");
    m.misteryEgg = &mystery.animator->gameObject();
    m.misteryEggAnimator = mystery.animator;
    m.misteryEggRenderer = mystery.mesh;
    mystery.mesh->texture = "eggs/egg_mystery_texture.svg";
    // The scale goes on the shell, not the holder, which leaves the holder's own transform free
    // for the animator.
    mystery.mesh->transform().localScale = Vector3(KV_EggRevealScreen::kEggBaseScale);

    // The white shell over it, a touch larger, that dissolves away.
    GameObject& white = scene.CreateGameObject("WhiteEgg", &mystery.animator->transform());
    white.SetActive(false);
    // At 1.04 times the egg's scale the white shell encloses it fully; its sorting order is also
    // one higher so that it covers the egg.
    white.transform.localScale = Vector3(KV_EggRevealScreen::kEggBaseScale * 1.04f);
    MeshRenderer& shell = white.AddComponent<MeshRenderer>();
    shell.color = Math::Rgba(250, 248, 255);
    shell.material = std::make_shared<Material>("WhiteEgg");
    shell.SetSortingOrder(kEggOrder + 1);
    m.whiteEgg = &white;
    // The renderer and the manager refer to the same material, so a change made by the manager is
    // visible on the shell.
    m.whiteEggMaterial = shell.material;
}

void BuildCounter(Transform& canvas, KV_MisteryEggOpeningManager& m) {
    RectTransform& counter = UiBuild::Rect(canvas, "EggCounter", {0.5f, 0.5f}, {0, 470}, {300, 110});
    // The group sits on the counter's root, so icon and number can fade as one.
    m.eggCounterCanvasGroup = &counter.gameObject().AddComponent<CanvasGroup>();
    Image& icon = UiBuild::Panel(counter.transform(), "Icon", {0.5f, 0.5f}, {-60, 0}, {76, 96}, Color(1.0f));
    icon.sprite = "eggs/egg_mystery_icon.svg";
    icon.raycastTarget = false;
    Text& count = UiBuild::Label(counter.transform(), "Count", "", 64, {0.5f, 0.5f}, {50, 0}, {160, 100});
    count.bold = true;
    m.eggCounterTMP = &count;
}

}  // namespace

void Build(Scene& scene) {
    GameObject& managerObject = scene.CreateGameObject("MisteryEggOpeningManager");
    managerObject.SetActive(false);  // wakes once wired
    KV_MisteryEggOpeningManager& m = managerObject.AddComponent<KV_MisteryEggOpeningManager>();
    Transform& canvas = RevealScreenBuild::Build(scene, m, 0, false);
    BuildMysteryEgg(scene, m);
    BuildCounter(canvas, m);
    Text& mark = UiBuild::Label(canvas, "QuestionMark", "?", 300, {0.5f, 0.5f}, {0, 77}, {400, 400});
    mark.bold = true;
    // The question mark is active but fully transparent at first, so it has to be faded in rather
    // than switched on.
    mark.color = Color(1, 1, 1, 0);
    m.misteryEggQuestionMark = &mark.gameObject();
    RevealScreenBuild::Finish(canvas, m);
    managerObject.SetActive(true);
}

}  // namespace MisteryEggOpeningScene
