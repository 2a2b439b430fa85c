/*
 * Assembles the demo from code: sky and stars, two eggs on nests, a pointer trail, a flying
 * dragon, tap sparks, a wipe and a small interface. Build calls the helpers in turn and passes on
 * what they return, so the eggs' renderers, the camera, the spark system and the wipe reach the
 * parts that use them. Motion comes from the Demo components, except on the second egg, which is
 * driven by two endless tweens. Pictures are named through DemoArt, which must have registered its
 * fallbacks first.
 */
#include "scenes/demo/DemoScene.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "scenes/demo/DemoArt.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Sprites.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/demo/DemoEggSpinner.h"
#include "scenes/demo/DemoFlyer.h"
#include "scenes/demo/DemoPointerFollower.h"
#include "scenes/demo/DemoTapBurst.h"
#include "scenes/demo/DemoTwinkle.h"
#include "scenes/demo/DemoWipe.h"

namespace {

// Sorting orders, back to front.
enum Order {
    Backdrop = -100,
    Stars = -50,
    Nests = -10,
    Eggs = 0,
    PointerTrail = 5,
    // One below Dragon, so the ribbon passes behind the body.
    TailTrail = 9,
    Dragon = 10,
    Sparks = 20
};

Camera& AddBackground(Scene& scene) {
    GameObject& camera = scene.CreateGameObject("Main Camera");
    camera.tag = "MainCamera";
    Camera& cam = camera.AddComponent<Camera>();
    cam.backgroundColor = Math::Rgba(30, 38, 84);

    const std::string backdrop = "sky/ronoka_backdrop.svg";
    // The backdrop has no fallback picture: without it the camera's background colour is the sky.
    if (Sprites::Exists(backdrop)) {
        GameObject& sky = scene.CreateGameObject("Backdrop");
        auto& s = sky.AddComponent<SpriteRenderer>();
        s.sprite = backdrop;
        s.keys = KeyColours::Of(Math::Rgba(72, 60, 130), Math::Rgba(60, 150, 200));
        // At this scale the art measures 1080 / 192 = 5.625 by 1920 / 192 = 10 world units.
        s.pixelsPerUnit = 192.0f;  // 1080 x 1920 art fills the default view
        s.SetSortingOrder(Backdrop);
    }
    const std::string star = DemoArt::Pick("misc/star.svg", "demo/star.svg");
    const Vector3 places[] = {{-2.3f, 4.3f, 0}, {-1.2f, 3.6f, 0}, {0.4f, 4.5f, 0}, {1.6f, 3.9f, 0},
                              {2.4f, 4.6f, 0},  {-2.0f, 1.2f, 0}, {2.2f, 1.0f, 0}, {-0.6f, 0.9f, 0},
                              {1.1f, -0.2f, 0}, {-2.5f, -0.6f, 0}};
    int i = 0;
    for (const Vector3& p : places) {
        GameObject& go = scene.CreateGameObject("Star");
        go.transform.localPosition = p;
        // Sizes repeat in threes: 0.25, 0.30, 0.35.
        go.transform.localScale = Vector3(0.25f + 0.05f * float(i % 3));
        auto& s = go.AddComponent<SpriteRenderer>();
        s.sprite = star;
        s.color = i % 2 ? Math::Rgba(255, 240, 180) : Math::Rgba(190, 220, 255);
        s.SetSortingOrder(Stars);
        auto& t = go.AddComponent<DemoTwinkle>();
        // Phase and turn follow from the index, so the stars do not move in step. Star 3 gets
        // phase 5.1 and turn speed 27, star 4 gets 6.8 and -31.
        t.phase = 1.7f * float(i);
        t.turnSpeed = (i % 2 ? 1.0f : -1.0f) * (15.0f + 4.0f * float(i));
        ++i;
    }
    return cam;
}

void AddDragon(Scene& scene) {
    GameObject& dragon = scene.CreateGameObject("Dragon");
    dragon.transform.localScale = Vector3(0.6f);
    auto& s = dragon.AddComponent<SpriteRenderer>();
    s.keys = KeyColours::Of(Math::Rgba(70, 170, 90), Math::Rgba(250, 205, 80));
    s.SetSortingOrder(Dragon);
    auto& flyer = dragon.AddComponent<DemoFlyer>();
    // Both poses must be installed, or both fall back; mixing one of each would change the
    // dragon's whole body with every flap.
    const bool hasArt = Sprites::Exists("dragons/western_1_up.svg") && Sprites::Exists("dragons/western_1_down.svg");
    flyer.wingsUp = hasArt ? "dragons/western_1_up.svg" : "demo/dragon_up.svg";
    flyer.wingsDown = hasArt ? "dragons/western_1_down.svg" : "demo/dragon_down.svg";
    // DemoFlyer first sets the sprite in its Update, so the renderer is given the wings-up pose it
    // starts with.
    s.sprite = flyer.wingsUp;

    // The name and the parent matter: DemoFlyer looks for a child called "Tail" when it starts.
    GameObject& tail = scene.CreateGameObject("Tail", &dragon.transform);
    // This is the tail root for a dragon facing right, and DemoFlyer begins with that facing. It
    // moves the tail only when the facing changes, so the starting side has to be right here, and
    // the 1.28 must match the value used there.
    tail.transform.localPosition = {-1.28f, 0.0f, 0.0f};
    auto& trail = tail.AddComponent<TrailRenderer>();
    trail.time = 0.6f;
    trail.minVertexDistance = 0.05f;
    trail.widthMultiplier = 0.14f;
    trail.widthCurve = AnimationCurve::Flat({{0.0f, 1.0f}, {1.0f, 0.0f}});
    // Opacity falls from 0.9 to 0 along the same span in which the width shrinks to nothing, so
    // the ribbon has no hard end.
    trail.colorGradient = Gradient::TwoColor(Math::Rgba(70, 170, 90), Math::Rgba(250, 205, 80), 0.9f, 0.0f);
    trail.SetSortingOrder(TailTrail);
}

void AddPointerTrail(Scene& scene) {
    GameObject& go = scene.CreateGameObject("Pointer Trail");
    go.AddComponent<DemoPointerFollower>();
    auto& trail = go.AddComponent<TrailRenderer>();
    trail.time = 0.8f;
    trail.minVertexDistance = 0.04f;
    trail.widthMultiplier = 0.32f;
    // The curve multiplies the 0.32 above: the ribbon is 0.16 wide at 0, swells to 0.32 at 0.12 of
    // its length and narrows to 0 at 1.
    trail.widthCurve = AnimationCurve::Flat({{0.0f, 0.5f}, {0.12f, 1.0f}, {1.0f, 0.0f}});
    trail.colorGradient = Gradient(
        {{0.0f, Math::Rgba(255, 250, 220)}, {0.35f, Math::Rgba(255, 150, 60)}, {1.0f, Math::Rgba(230, 60, 140)}},
        {{0.0f, 1.0f}, {0.6f, 0.7f}, {1.0f, 0.0f}});
    trail.SetSortingOrder(PointerTrail);
}

MeshRenderer& AddEgg(Scene& scene, const char* name, Vector3 at, const KeyColours& keys) {
    // The nest is an object of its own rather than a child of the egg, so it stays still while the
    // egg spins. It sits 0.85 units below the egg's centre.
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
    // Each egg gets its own material, so cracking or dissolving one leaves the other alone. It is
    // shared through shared_ptr with the component or tween that animates it.
    mesh.material = std::make_shared<Material>(name);
    mesh.SetSortingOrder(Eggs);
    return mesh;
}

/// Sparks thrown by taps on the sky.
ParticleSystem& AddSparks(Scene& scene) {
    GameObject& go = scene.CreateGameObject("Sparks");
    const std::string spark = DemoArt::Pick("misc/spark.svg", "demo/star.svg");
    // With no looping and a rate of 0 the system emits nothing by itself; sparks have to be asked
    // for through the reference returned here. The designated initialisers must stay in the order
    // in which the struct declares its fields. The sprite callback copies the picture's name
    // because it is called after this function has returned.
    return go.AddComponent<ParticleSystem>(ParticleSystemDef{
        .maxParticles = 400,
        .sortingOrder = Sparks,
        .looping = false,
        .startLifetime = {0.5f, 0.9f},
        .startSpeed = {1.5f, 4.0f},
        .startSize = {0.12f, 0.28f},
        .angularVelocity = {-180.0f, 180.0f},
        .startColor = ColorRange(Math::Rgba(255, 240, 170), Math::Rgba(255, 140, 60)),
        .gravityModifier = 0.35f,
        .simulationSpace = ParticleSpace::World,
        .rateOverTime = 0,
        .shapeRadius = 0.1f,
        .colorOverLifetime = true,
        .endColor = Color(1.0f, 0.5f, 0.3f, 0.0f),
        .endSizeMultiplier = 0.3f,
        .look = ParticleLook::Sprite,
        .spriteSource = [spark](SDL_Renderer* r) { return Sprites::Get(r, spark, 48, 48); },
    });
}

// Anchors count y upwards, so a label pinned to the top edge takes a negative y and the button
// pinned to the bottom edge a positive one.
RectTransform& Place(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& rt = RectTransform::Create(name, &parent);
    rt.SetAnchor(anchor);
    rt.sizeDelta = size;
    rt.SetAnchoredPosition(position);
    return rt;
}

/// A title in rich text and a button that replays the wipe.
void AddInterface(Scene& scene, DemoWipe& wipe) {
    GameObject& root = scene.CreateGameObject("Interface");
    root.AddComponent<Canvas>();
    Text& title = Place("Title", root.transform, {0.5f, 1.0f}, {0, -90}, {1000, 90}).gameObject().AddComponent<Text>();
    title.text = "<b>Korvalen</b> <color=#ffd54a>engine</color> demo";
    title.fontSize = 58;
    Text& hint = Place("Hint", root.transform, {0.5f, 1.0f}, {0, -165}, {1000, 60}).gameObject().AddComponent<Text>();
    hint.text = "tap the sky for <color=#ffb060>sparks</color>, drag low to <color=#7fd0ff>spin the egg</color>";
    hint.fontSize = 32;
    hint.color = Color(1, 1, 1, 0.8f);

    RectTransform& panel = Place("Wipe Button", root.transform, {0.5f, 0.0f}, {0, 150}, {420, 110});
    Image& back = panel.gameObject().AddComponent<Image>();
    back.sprite = "ui/button.svg";
    back.color = Math::Rgba(90, 70, 170);
    Button& button = panel.gameObject().AddComponent<Button>();
    // The label is a child of the panel, so it scales along with it when the button is punched.
    Text& label = Place("Label", panel.transform(), {0.5f, 0.5f}, {0, 0}, {400, 100}).gameObject().AddComponent<Text>();
    label.text = "<b>Replay wipe</b>";
    label.fontSize = 44;
    // The wipe is a separate object from the button, so the listener holds it through a Ref and
    // tests it on each click. The face is the button's own transform and is kept as a plain
    // pointer.
    Ref<DemoWipe> target = &wipe;
    Transform* face = &panel.transform();
    button.AddListener([target, face] {
        TransformTween::PunchScale(*face, Vector3(0.15f, 0.15f, 0.15f), 0.35f, 10, 1.0f);
        if (target) target->Replay();
    });
}

/// "_Dissolve" of the second egg goes 0 -> 1 -> 0 for ever, after a short solid start; the egg
/// keeps turning about its own up axis.
void Dissolve(MeshRenderer& egg) {
    // The tween's callback copies this shared_ptr, which keeps the material alive for as long as
    // the callback exists.
    std::shared_ptr<Material> m = egg.material;
    // Yoyo plays every second loop backwards, so going and coming back take 2.5 seconds each, with
    // no hold between them.
    Tween::Value(0.0f, 1.0f, 2.5f, [m](float d) { m->SetFloat("_Dissolve", d); })
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1, LoopType::Yoyo)
        .SetDelay(0.6f)
        .SetTarget(egg.gameObject());
    Transform* t = &egg.transform();
    // Each step is worked out from the starting rotation rather than added to the last one, so
    // rounding errors do not build up over endless loops.
    const Quaternion start = t->localRotation;
    // A full turn in 12 seconds is -30 degrees per second, so after 3 seconds the angle is -90.
    // Since -360 and 0 are the same orientation, the restart of each loop does not show, and
    // linear easing keeps the speed even across it.
    Tween::Value(0.0f, -360.0f, 12.0f,
                 [t, start](float a) {
                     t->localRotation = start * Math::AngleAxis(a, {0, 1, 0});
                 })
        .SetEase(Ease::Linear)
        .SetLoops(-1)
        .SetTarget(*t);
}

}  // namespace

namespace DemoScene {

void Build(Scene& scene) {
    // Comes first so that the "demo/" names exist before the objects below refer to them.
    DemoArt::Register();
    Camera& camera = AddBackground(scene);

    MeshRenderer& cracking = AddEgg(scene, "Cracking Egg", {-1.3f, -2.3f, 0.0f},
                                    KeyColours::Of(Math::Rgba(80, 150, 230), Math::Rgba(240, 120, 60)));
    auto& spinner = cracking.gameObject().AddComponent<DemoEggSpinner>();
    // The spinner writes its crack level into the very material that the egg is drawn with.
    spinner.material = cracking.material;

    MeshRenderer& dissolving = AddEgg(scene, "Dissolving Egg", {1.3f, -2.3f, 0.0f},
                                      KeyColours::Of(Math::Rgba(170, 90, 210), Math::Rgba(120, 230, 190)));
    dissolving.material->SetColor("_EggColor", Math::Rgba(255, 200, 90));
    // Must follow AddEgg, since it copies the egg's material and current rotation into its tweens.
    Dissolve(dissolving);

    AddPointerTrail(scene);
    AddDragon(scene);
    ParticleSystem& sparks = AddSparks(scene);
    GameObject& tapper = scene.CreateGameObject("Tap Burst");
    auto& burst = tapper.AddComponent<DemoTapBurst>();
    // Both pointers are plain and not owned; they refer to components of objects in the same
    // scene.
    burst.sparks = &sparks;
    burst.camera = &camera;

    // The wipe is made before the interface because the button's listener needs it as its target.
    DemoWipe& wipe = scene.CreateGameObject("Wipe").AddComponent<DemoWipe>();
    AddInterface(scene, wipe);
}

}  // namespace DemoScene
