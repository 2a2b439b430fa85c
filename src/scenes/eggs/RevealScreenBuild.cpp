/*
 * Creates the objects a reveal screen needs and stores them in the fields of the screen it is
 * given. Build makes the world, then the canvas, whose transform the caller fills with its own
 * parts. Finish must follow with that same transform, so that the flash lands above those parts.
 */
#include "scenes/eggs/RevealScreenBuild.h"

#include "collection/KV_EggAnimator.h"
#include "collection/KV_EggRevealScreen.h"
#include "collection/KV_RevealBackdrop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"
#include "scenes/eggs/RevealSceneParts.h"

namespace RevealScreenBuild {

Transform& Build(Scene& scene, KV_EggRevealScreen& screen, int looksFrom, bool eggShown) {
    using namespace RevealSceneParts;
    const Looks& looks = EggLooks();
    // Copies a list from entry looksFrom on, which must not exceed the list's length. With 1, the
    // 14 egg looks become 13 and egg id 1 moves to index 0.
    auto from = [looksFrom](const std::vector<Color>& list) {
        return std::vector<Color>(list.begin() + looksFrom, list.end());
    };
    screen.cameraBackgroundColors = from(looks.camera);
    screen.outerBackgroundColors = from(looks.outer);
    screen.particleColors = from(looks.particles);

    // The opening colours come from the full lists, so entry 0 is used even when looksFrom drops
    // it from the screen's copies.
    Camera& camera = AddCamera(scene, looks.camera[0]);
    camera.orthographicSize = 0.1f;
    screen.virtualCamera = &camera;
    KV_RevealBackdrop& backdrop = AddBackdrop(scene, looks.outer[0]);
    screen.outerBackgroundMaterial = backdrop.material;
    screen.particles.push_back(&AddSparkles(scene, "Sparkles", nullptr, 24));
    screen.rainbowRaysParticles = &AddStarBurst(scene, "StarBurst", nullptr);

    Egg egg = AddEgg(scene, "ObtainedEgg");
    // The animator sits on the parent, so this switches the shell on its child too.
    egg.animator->gameObject().SetActive(eggShown);
    screen.obtainedEgg = &egg.animator->gameObject();
    screen.obtainedEggRenderer = egg.mesh;
    screen.eggAnimator = egg.animator;

    GameObject& canvas = UiBuild::Canvas(scene, "Canvas", 10);
    Text& name = UiBuild::Label(canvas.transform, "EggName", "", 84, {0.5f, 0.5f}, {0, 600}, {1000, 130});
    name.bold = true;
    name.color = Color(1, 1, 1, 0);
    screen.eggNameTMP = &name;
    screen.button =
        &UiBuild::IconButton(canvas.transform, "Button", "ui/round_play.svg", {0.5f, 0.5f}, {0, -700}, 200, nullptr);
    return canvas.transform;
}

void Finish(Transform& canvas, KV_EggRevealScreen& screen) { screen.flash = &RevealSceneParts::AddFlash(canvas); }

}  // namespace RevealScreenBuild
