/*
 * Holds the building blocks that the egg and dragon screens have in common: colour palettes,
 * camera, backdrop, egg, particle systems, flash and dragon registry. The Add functions create an
 * object in the given scene or canvas, apply the shared defaults and return a reference or
 * pointers for the caller to adjust and wire. Positions derive from kEggAt and sorting orders from
 * shared constants, so the parts line up between screens. The palettes are built once and handed
 * out by reference.
 */
#include "scenes/eggs/RevealSceneParts.h"

#include "collection/KV_EggAnimator.h"
#include "collection/KV_RevealBackdrop.h"
#include "content/KV_Database.h"
#include "dragon/KV_DragonManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/UiBuild.h"

namespace RevealSceneParts {

namespace {
Color Hex(const char* hex) {
    Color c;
    Math::ParseHexColor(hex, c);
    return c;
}

// Keeps the order of the list, which matters because callers pick a colour by its position.
std::vector<Color> Hexes(std::initializer_list<const char*> list) {
    std::vector<Color> out;
    for (const char* h : list) out.push_back(Hex(h));
    return out;
}
}  // namespace

// The three lists run in parallel with seven entries each. Rarity 3, Rare, takes "#123c5c",
// "#061626" and "#6fd9ff"; a new rarity needs an entry at the same position in all three.
const Looks& RarityLooks() {
    // Before; Common, Uncommon, Rare, Epic, Legendary, Mythic.
    static const Looks looks{
        Hexes({"#1c1233", "#39465a", "#14452c", "#123c5c", "#3a1652", "#5a3a0c", "#561018"}),
        Hexes({"#080512", "#141a24", "#061a10", "#061626", "#14061e", "#241604", "#22060a"}),
        Hexes({"#b9a8ff", "#e6eef7", "#7dffa4", "#6fd9ff", "#e48cff", "#ffd45c", "#ff6b5e"}),
    };
    return looks;
}

// Indexed by egg number with 14 entries per list, so egg 8, Leviathan, takes "#0f3a55" from the
// first. The first seven entries repeat RarityLooks, so a change to a rarity colour has to be made
// in both places.
const Looks& EggLooks() {
    // Before; eggs 1..6 by rarity, 7..13 by type (Western, Leviathan, Feathered, Eastern,
    // Mountain, Fairy, Cosmic).
    static const Looks looks{
        Hexes({"#1c1233", "#39465a", "#14452c", "#123c5c", "#3a1652", "#5a3a0c", "#561018", "#5a1e10", "#0f3a55",
               "#1f4a2a", "#53201a", "#3a3328", "#4a1f4a", "#140f3a"}),
        Hexes({"#080512", "#141a24", "#061a10", "#061626", "#14061e", "#241604", "#22060a", "#240a04", "#04141f",
               "#081a0c", "#1f0806", "#161208", "#1c081c", "#05041a"}),
        Hexes({"#b9a8ff", "#e6eef7", "#7dffa4", "#6fd9ff", "#e48cff", "#ffd45c", "#ff6b5e", "#ff9a5c", "#5cd6ff",
               "#9cff7a", "#ff7a6b", "#d9c08a", "#ff9cf0", "#9c8cff"}),
    };
    return looks;
}

Camera& AddCamera(Scene& scene, Color background) {
    GameObject& go = scene.CreateGameObject("Camera");
    Camera& camera = go.AddComponent<Camera>();
    camera.backgroundColor = background;
    return camera;
}

KV_RevealBackdrop& AddBackdrop(Scene& scene, Color outer) {
    GameObject& go = scene.CreateGameObject("Backdrop");
    KV_RevealBackdrop& backdrop = go.AddComponent<KV_RevealBackdrop>();
    // Each backdrop gets a fresh material, so one screen's changes do not reach another's
    // backdrop.
    backdrop.material = std::make_shared<Material>("RevealBackdrop");
    backdrop.material->SetColor("_OuterColor", outer);
    // Rays begin invisible and the shadow fully visible; a screen that wants otherwise overrides
    // these after the call.
    backdrop.material->SetFloat("_RaysAlpha", 0.0f);
    backdrop.material->SetFloat("_ShadowAlpha", 1.0f);
    backdrop.focus = kEggAt;
    backdrop.shadowAt = kEggAt + Vector3(0, -1.75f, 0);
    backdrop.SetSortingOrder(kBackdropOrder);
    return backdrop;
}

// Returns the animator of the outer object and the mesh of the inner one. Splitting them lets the
// egg be moved as a whole while the mesh keeps a scale of its own.
Egg AddEgg(Scene& scene, const std::string& name, Transform* parent, Vector3 at) {
    GameObject& holder = scene.CreateGameObject(name, parent);
    holder.transform.localPosition = at;
    KV_EggAnimator& animator = holder.AddComponent<KV_EggAnimator>();
    GameObject& shell = scene.CreateGameObject("Shell", &holder.transform);
    MeshRenderer& mesh = shell.AddComponent<MeshRenderer>();
    mesh.SetSortingOrder(kEggOrder);
    return {&animator, &mesh};
}

// A steady stream that starts by itself below the egg. At 30 per second and at most 3.5 seconds of
// life, about 105 particles are alive, under the limit of 120; rates above 34 could reach it.
ParticleSystem& AddSparkles(Scene& scene, const std::string& name, Transform* parent, int perSecond) {
    GameObject& go = scene.CreateGameObject(name, parent);
    go.transform.localPosition = kEggAt + Vector3(0, -1.2f, 0);
    return go.AddComponent<ParticleSystem>(ParticleSystemDef{
        .maxParticles = 120,
        .sortingOrder = kSparkleOrder,
        .duration = 2.0f,
        .playOnStart = true,
        .startLifetime = {2.0f, 3.5f},
        .startSpeed = {0.4f, 1.2f},
        .startSize = {0.05f, 0.16f},
        .simulationSpace = ParticleSpace::World,
        .rateOverTime = float(perSecond),
        .shape = ParticleShape::Cone,
        .shapeRadius = 2.2f,
        .coneAngle = 15.0f,
        .colorOverLifetime = true,
        .endColor = Color(1, 1, 1, 0),
        .endSizeMultiplier = 0.4f,
    });
}

// The rate is zero and looping is off, so this system gives off no steady stream; its stars have
// to be triggered through the returned reference. The sprite is fetched by a callback because it
// needs the SDL renderer, which is not at hand while the scene is built.
ParticleSystem& AddStarBurst(Scene& scene, const std::string& name, Transform* parent) {
    GameObject& go = scene.CreateGameObject(name, parent);
    go.transform.localPosition = kEggAt;
    return go.AddComponent<ParticleSystem>(ParticleSystemDef{
        .maxParticles = 160,
        .sortingOrder = kBurstOrder,
        .looping = false,
        .startLifetime = {0.8f, 1.6f},
        .startSpeed = {2.5f, 7.0f},
        .startSize = {0.15f, 0.4f},
        .angularVelocity = {-200.0f, 200.0f},
        .startColor = ColorRange(Color(1.0f), Hex("#fff2b0")),
        .gravityModifier = 0.15f,
        .simulationSpace = ParticleSpace::World,
        .rateOverTime = 0.0f,
        .shapeRadius = 0.6f,
        .colorOverLifetime = true,
        .endColor = Color(1, 1, 1, 0),
        .endSizeMultiplier = 0.3f,
        .look = ParticleLook::Sprite,
        .spriteSource = [](SDL_Renderer* r) { return Sprites::Get(r, "misc/star.svg", 64, 64); },
    });
}

// Makes a small burst of falling fragments in the shell's colour, with no steady emission.
ParticleSystem& AddShellPieces(Scene& scene, const std::string& name, Transform* parent, Color shell) {
    GameObject& go = scene.CreateGameObject(name, parent);
    // Switched off before the particle system is added, so nothing starts during building; the
    // object must be activated before its pieces can show.
    go.SetActive(false);
    return go.AddComponent<ParticleSystem>(ParticleSystemDef{
        .maxParticles = 24,
        .sortingOrder = kBurstOrder,
        .looping = false,
        .startLifetime = {0.5f, 0.9f},
        .startSpeed = {2.0f, 5.0f},
        .startSize = {0.08f, 0.2f},
        .startColor = ColorRange(shell, Color(1.0f)),
        .gravityModifier = 0.9f,
        .simulationSpace = ParticleSpace::World,
        .rateOverTime = 0.0f,
        .shapeRadius = 0.08f,
        .colorOverLifetime = true,
        .endColor = Color(shell.r, shell.g, shell.b, 0.0f),
        .endSizeMultiplier = 0.6f,
    });
}

// Covers the whole canvas but starts transparent. Pointer hits are off because otherwise this
// invisible layer could block the buttons beneath it.
Image& AddFlash(Transform& canvas) {
    Image& flash = UiBuild::Fill(canvas, "Flash", Color(1, 1, 1, 0));
    flash.raycastTarget = false;
    return flash;
}

// Reuses the existing registry when there is one, so scenes can call this freely without creating
// a second.
void EnsureDragonManager(Scene& scene) {
    if (KV_DragonManager::instance) return;
    GameObject& go = scene.CreateGameObject("DragonManager");
    KV_DragonManager& registry = go.AddComponent<KV_DragonManager>();
    // Filled just when empty, so a registry that already has its dragons does not get them twice.
    // The loop takes references because the registry stores each entry's address; a copy would
    // leave dangling pointers.
    if (registry.dragons.empty())
        for (const KV_Dragon& d : KV_Database::Get().dragons) registry.dragons.push_back(&d);
}

}  // namespace RevealSceneParts
