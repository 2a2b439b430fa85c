#include "scenes/demo/DemoScene.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "scenes/demo/DemoArt.h"
#include "scenes/demo/DemoCameraShaker.h"
#include "scenes/demo/DemoDissolver.h"
#include "scenes/demo/DemoEggSpinner.h"
#include "scenes/demo/DemoFlyer.h"
#include "scenes/demo/DemoPointerFollower.h"
#include "scenes/demo/DemoTwinkle.h"
#include "scenes/demo/DemoWipe.h"

namespace {

// Sorting orders, back to front.
enum Order { Backdrop = -100, Stars = -50, Nests = -10, Eggs = 0, PointerTrail = 5, TailTrail = 9, Dragon = 10 };

void AddBackground(Scene& scene) {
    GameObject& camera = scene.CreateGameObject("Main Camera");
    camera.tag = "MainCamera";
    Camera& cam = camera.AddComponent<Camera>();
    cam.backgroundColor = Math::Rgba(30, 38, 84);
    camera.AddComponent<DemoCameraShaker>();

    const std::string backdrop = "sky/ronoka_backdrop.svg";
    if (Sprites::Exists(backdrop)) {
        GameObject& sky = scene.CreateGameObject("Backdrop");
        auto& s = sky.AddComponent<SpriteRenderer>();
        s.sprite = backdrop;
        s.keys = KeyColours::Of(Math::Rgba(86, 70, 150), Math::Rgba(60, 150, 200));
        s.pixelsPerUnit = 192.0f;  // 1080 x 1920 art fills the default view
        s.SetSortingOrder(Backdrop);
    }
    const std::string star = DemoArt::Pick("misc/star.svg", "demo/star.svg");
    const Vector3 places[] = {{-2.3f, 4.3f, 0}, {-1.2f, 3.6f, 0}, {0.4f, 4.5f, 0}, {1.6f, 3.9f, 0}, {2.4f, 4.6f, 0},
                              {-2.0f, 1.2f, 0}, {2.2f, 1.0f, 0}, {-0.6f, 0.9f, 0}, {1.1f, -0.2f, 0}, {-2.5f, -0.6f, 0}};
    int i = 0;
    for (const Vector3& p : places) {
        GameObject& go = scene.CreateGameObject("Star");
        go.transform.localPosition = p;
        go.transform.localScale = Vector3(0.25f + 0.05f * float(i % 3));
        auto& s = go.AddComponent<SpriteRenderer>();
        s.sprite = star;
        s.color = i % 2 ? Math::Rgba(255, 240, 180) : Math::Rgba(190, 220, 255);
        s.SetSortingOrder(Stars);
        auto& t = go.AddComponent<DemoTwinkle>();
        t.phase = 1.7f * float(i);
        t.turnSpeed = (i % 2 ? 1.0f : -1.0f) * (15.0f + 4.0f * float(i));
        ++i;
    }
}

void AddDragon(Scene& scene) {
    GameObject& dragon = scene.CreateGameObject("Dragon");
    dragon.transform.localScale = Vector3(0.6f);
    auto& s = dragon.AddComponent<SpriteRenderer>();
    s.keys = KeyColours::Of(Math::Rgba(70, 170, 90), Math::Rgba(250, 205, 80));
    s.SetSortingOrder(Dragon);
    auto& flyer = dragon.AddComponent<DemoFlyer>();
    const bool hasArt = Sprites::Exists("dragons/western_1_up.svg") && Sprites::Exists("dragons/western_1_down.svg");
    flyer.wingsUp = hasArt ? "dragons/western_1_up.svg" : "demo/dragon_up.svg";
    flyer.wingsDown = hasArt ? "dragons/western_1_down.svg" : "demo/dragon_down.svg";
    s.sprite = flyer.wingsUp;

    GameObject& tail = scene.CreateGameObject("Tail", &dragon.transform);
    tail.transform.localPosition = {-1.28f, 0.0f, 0.0f};
    auto& trail = tail.AddComponent<TrailRenderer>();
    trail.time = 0.6f;
    trail.minVertexDistance = 0.05f;
    trail.widthMultiplier = 0.22f;
    trail.widthCurve = Curve({{0.0f, 1.0f}, {0.3f, 0.7f}, {1.0f, 0.0f}});
    trail.colorGradient = Gradient({{0.0f, Math::Rgba(70, 170, 90)}, {1.0f, Math::Rgba(250, 205, 80)}},
                                   {{0.0f, 0.9f}, {1.0f, 0.0f}});
    trail.SetSortingOrder(TailTrail);
}

void AddPointerTrail(Scene& scene) {
    GameObject& go = scene.CreateGameObject("Pointer Trail");
    go.AddComponent<DemoPointerFollower>();
    auto& trail = go.AddComponent<TrailRenderer>();
    trail.time = 0.8f;
    trail.minVertexDistance = 0.04f;
    trail.widthMultiplier = 0.32f;
    trail.widthCurve = Curve({{0.0f, 0.5f}, {0.12f, 1.0f}, {1.0f, 0.0f}});
    trail.colorGradient = Gradient({{0.0f, Math::Rgba(255, 250, 220)}, {0.35f, Math::Rgba(255, 150, 60)},
                                    {1.0f, Math::Rgba(230, 60, 140)}},
                                   {{0.0f, 1.0f}, {0.6f, 0.7f}, {1.0f, 0.0f}});
    trail.SetSortingOrder(PointerTrail);
}

MeshRenderer& AddEgg(Scene& scene, const char* name, Vector3 at, const KeyColours& keys) {
    GameObject& nest = scene.CreateGameObject(std::string(name) + " Nest");
    nest.transform.localPosition = at + Vector3(0.0f, -0.85f, 0.0f);
    nest.transform.localScale = Vector3(0.75f);
    auto& n = nest.AddComponent<SpriteRenderer>();
    n.sprite = "demo/nest.svg";
    n.SetSortingOrder(Nests);

    GameObject& egg = scene.CreateGameObject(name);
    egg.transform.localPosition = at;
    egg.transform.localScale = Vector3(1.9f);
    auto& mesh = egg.AddComponent<MeshRenderer>();
    mesh.texture = DemoArt::Pick("eggs/egg_1_texture.svg", "demo/egg_texture.svg");
    mesh.keys = keys;
    mesh.material = std::make_shared<Material>(name);
    mesh.SetSortingOrder(Eggs);
    return mesh;
}

}  // namespace

namespace DemoScene {

void Build(Scene& scene) {
    DemoArt::Register();
    AddBackground(scene);

    MeshRenderer& cracking = AddEgg(scene, "Cracking Egg", {-1.3f, -2.3f, 0.0f},
                                    KeyColours::Of(Math::Rgba(80, 150, 230), Math::Rgba(240, 120, 60)));
    auto& spinner = cracking.gameObject().AddComponent<DemoEggSpinner>();
    spinner.material = cracking.material;

    MeshRenderer& dissolving = AddEgg(scene, "Dissolving Egg", {1.3f, -2.3f, 0.0f},
                                      KeyColours::Of(Math::Rgba(170, 90, 210), Math::Rgba(120, 230, 190)));
    dissolving.material->SetColor("_EggColor", Math::Rgba(255, 200, 90));
    auto& dissolver = dissolving.gameObject().AddComponent<DemoDissolver>();
    dissolver.material = dissolving.material;

    AddPointerTrail(scene);
    AddDragon(scene);
    scene.CreateGameObject("Wipe").AddComponent<DemoWipe>();
}

}  // namespace DemoScene
