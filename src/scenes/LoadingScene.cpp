/*
 * Builds the loading screen: a camera, a canvas with a plain background and an empty label, and a
 * dragon sprite that draws a trail. KV_LoadingManager sits on the dragon itself and is handed the
 * sprite renderer, the up and down sprites, the trail and the label.
 */
#include "scenes/LoadingScene.h"

#include "flow/KV_LoadingManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"

namespace LoadingScene {

void Build(Scene& scene) {
    GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.AddComponent<Camera>();

    GameObject& canvas = UiBuild::Canvas(scene, "Canvas", 10);
    UiBuild::Fill(canvas.transform, "Background", Math::Rgba(38, 32, 64));
    Text& label = UiBuild::Label(canvas.transform, "Loading", "", 56, {0.5f, 0.5f}, {0, -300}, {900, 100});
    label.bold = true;

    GameObject& dragon = scene.CreateGameObject("Dragon");
    dragon.SetActive(false);  // woken once wired
    dragon.transform.localPosition = {-4.0f, 0.5f, 0.0f};
    SpriteRenderer& sprite = dragon.AddComponent<SpriteRenderer>();
    sprite.SetSortingOrder(10);
    sprite.sprite = "dragons/western_1_up.svg";
    sprite.keys = KeyColours{Math::Rgba(232, 93, 58), Math::Rgba(255, 201, 92), true};
    // As a child of the dragon the tail moves with it, 0.9 units to the left of its origin and 0.1
    // below.
    GameObject& tail = scene.CreateGameObject("Tail", &dragon.transform);
    tail.transform.localPosition = {-0.9f, -0.1f, 0.0f};
    TrailRenderer& trail = tail.AddComponent<TrailRenderer>();
    // These are the same two colours as the sprite's keys, so change them together. Alpha falls
    // from 1 to 0 and the width from 0.17 to 0, which makes the trail fade and thin out.
    trail.colorGradient = Gradient::TwoColor(Math::Rgba(232, 93, 58), Math::Rgba(255, 201, 92), 1.0f, 0.0f);
    trail.time = 0.35f;
    trail.widthMultiplier = 1.0f;
    trail.widthCurve = AnimationCurve::Linear(0.0f, 0.17f, 1.0f, 0.0f);

    KV_LoadingManager& loading = dragon.AddComponent<KV_LoadingManager>();
    loading.spriteRenderer = &sprite;
    loading.dragonUpSprite = "dragons/western_1_up.svg";
    loading.dragonDownSprite = "dragons/western_1_down.svg";
    loading.tailTrail = &trail;
    loading.loadingTMP = &label;
    dragon.SetActive(true);
}

}  // namespace LoadingScene
