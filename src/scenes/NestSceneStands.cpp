/*
 * Builds the part of the nest screen that lives in the world: a camera carrying the backdrop, and
 * stands whose sorting orders put the egg between the back and front of its nest. BuildStand wires
 * the glow, egg, collider, lock, caption and video button into the stand's KV_NestSlot and returns
 * that slot. The caption and button live in interface layers, not under the stand, so each gets a
 * KV_StandAnchor holding the stand and a world offset. The manager is touched only when the video
 * button is pressed.
 */
#include "scenes/NestSceneStands.h"

#include <string>

#include "collection/KV_DragAndRotateSlowDown.h"
#include "collection/KV_EggAnimator.h"
#include "collection/KV_NestManager.h"
#include "collection/KV_NestSlot.h"
#include "collection/KV_StandAnchor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"

namespace NestSceneStands {

namespace {

// World drawing order, back to front.
enum Order { Backdrop = -10, Glow = 0, NestBack = 1, Egg = 2, NestFront = 3 };

constexpr float kPixelsPerUnit = 192.0f;  // the camera's: 1920 canvas pixels over 10 units
const Color kUnlitGlow{0.0f, 0.0f, 0.0f, 0.09803922f};
const Color kCaptionBack = Math::Rgba(34, 26, 62, 190);

// Scales art by its width: artWidth is the sprite's width in pixels and widthUnits the width
// wanted in the world, so 600 pixels over 3 units gives 200 pixels per unit. widthUnits is a
// divisor and must not be zero.
SpriteRenderer& Art(GameObject& go, const char* sprite, float widthUnits, float artWidth, int order) {
    auto& r = go.AddComponent<SpriteRenderer>();
    r.sprite = sprite;
    r.pixelsPerUnit = artWidth / widthUnits;
    r.SetSortingOrder(order);
    return r;
}

}  // namespace

Camera& BuildCamera(Scene& scene) {
    GameObject& go = scene.CreateGameObject("NestCamera");
    Camera& camera = go.AddComponent<Camera>();
    camera.backgroundColor = Math::Rgba(44, 30, 66);
    // Places the followed stand above the middle of the view: (960 - 634) / 192 is about 1.7, so
    // the camera sits 1.7 units below its target, which then shows 634 canvas pixels from the top.
    camera.followOffset = {0.0f, -(960.0f - kStandCanvasY) / kPixelsPerUnit, 0.0f};
    // The backdrop rides on the camera: the stands slide past it as the ring turns.
    GameObject& backdrop = GameObject::Create("Backdrop", &go.transform);
    Art(backdrop, "ui/nest_backdrop.svg", 1080.0f / kPixelsPerUnit, 1080.0f, Backdrop);
    return camera;
}

KV_NestSlot& BuildStand(Scene& scene, int index, float x, Transform& captions, Transform& buttons,
                        KV_NestManager& manager) {
    GameObject& stand = scene.CreateGameObject("NestStand" + std::to_string(index));
    stand.transform.localPosition = {x, 0.0f, 0.0f};
    KV_NestSlot& slot = stand.AddComponent<KV_NestSlot>();
    slot.nestUnlockedSprite = "ui/nest_glow.svg";
    slot.nestLockedSprite = "ui/nest_locked.svg";

    GameObject& glow = GameObject::Create("Background", &stand.transform);
    glow.transform.localPosition = {0.0f, 0.05f, 0.0f};
    SpriteRenderer& background = Art(glow, "ui/nest_glow.svg", 3.4f, 512.0f, Glow);
    // The glow starts with the same art as nestUnlockedSprite, dimmed to black at about a tenth of
    // full alpha.
    background.color = kUnlitGlow;
    slot.nestBackground = &background;

    GameObject& back = GameObject::Create("NestBack", &stand.transform);
    back.transform.localPosition = {0.0f, -1.05f, 0.0f};
    Art(back, "ui/nest_back.svg", 3.0f, 600.0f, NestBack);

    GameObject& pivot = GameObject::Create("EggPivot", &stand.transform);
    pivot.transform.localPosition = {0.0f, -0.05f, 0.0f};
    slot.eggAnimator = &pivot.AddComponent<KV_EggAnimator>();
    GameObject& egg = GameObject::Create("Egg", &pivot.transform);
    auto& mesh = egg.AddComponent<MeshRenderer>();
    mesh.SetSortingOrder(Egg);
    slot.meshRenderer = &mesh;
    // Only the egg is switched off, so the pivot with its animator and the collider below stay
    // active. The spin component is added while the egg is inactive and has its collider before
    // the egg is shown.
    egg.SetActive(false);

    GameObject& hit = GameObject::Create("EggCollider", &stand.transform);
    hit.tag = KV_DragAndRotateSlowDown::kEggTag;
    // Same offset as the egg's pivot, so the touch box is centred on the egg. It hangs from the
    // stand, so it neither turns with the egg nor disappears while the egg is inactive.
    hit.transform.localPosition = {0.0f, -0.05f, 0.0f};
    slot.boxCollider = &hit.AddComponent<BoxCollider2D>(Vector2(1.7f, 2.3f));
    auto& spin = egg.AddComponent<KV_DragAndRotateSlowDown>();
    spin.hitCollider = slot.boxCollider;
    slot.spin = &spin;

    GameObject& lock = GameObject::Create("Lock", &stand.transform);
    lock.transform.localPosition = {0.0f, -0.2f, 0.0f};
    // One order above the nest's front, so the lock covers the whole nest although the front is
    // created after it.
    SpriteRenderer& lockArt = Art(lock, "ui/lock.svg", 1.1f, 128.0f, NestFront + 1);
    lockArt.color = Math::Rgba(255, 196, 70, 230);
    slot.lockIcon = &lockArt;

    GameObject& front = GameObject::Create("NestFront", &stand.transform);
    front.transform.localPosition = {0.0f, -1.2f, 0.0f};
    Art(front, "ui/nest_front.svg", 3.0f, 600.0f, NestFront);

    // The caption rides under the nest, the video button beside the egg.
    Image& pill = UiBuild::Panel(captions, "Caption" + std::to_string(index), {0, 1}, {0, 0}, {600, 112}, kCaptionBack);
    pill.sprite = "ui/pill.svg";
    pill.raycastTarget = false;
    KV_StandAnchor& captionAnchor = pill.gameObject().AddComponent<KV_StandAnchor>();
    captionAnchor.target = &stand;
    captionAnchor.worldOffset = {0.0f, -1.72f, 0.0f};
    Text& caption = UiBuild::Label(pill.transform(), "Text", "", 46, {0.5f, 0.5f}, {0, 2}, {560, 100});
    caption.bold = true;
    slot.eggTimeTMP = &caption;

    // The click handler may outlive the manager, so it captures a Ref and tests it on each press
    // instead of holding the reference.
    Ref<KV_NestManager> owner = &manager;
    Button& ad = UiBuild::IconButton(buttons, "AdButton" + std::to_string(index), "ui/video_badge.svg", {0, 1}, {0, 0},
                                     132, [owner] {
                                         if (owner) owner->ShowWatchAdPopup();
                                     });
    KV_StandAnchor& adAnchor = ad.gameObject().AddComponent<KV_StandAnchor>();
    adAnchor.target = &stand;
    adAnchor.worldOffset = {-1.45f, -0.55f, 0.0f};
    // Starts at zero scale and not interactable, so the button is neither seen nor pressable until
    // both are changed.
    ad.transform().localScale = Vector3(0.0f);
    ad.interactable = false;
    slot.adButton = &ad;
    return slot;
}

}  // namespace NestSceneStands
