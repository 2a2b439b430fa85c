// The revive screen of a run: over the darkened run, a big round porthole of a button whose red
// liquid drains as the offer runs out, and a small button to let the run end.
#include "scenes/home/HomeOverlays.h"

#include <tuple>

#include "flow/KV_UIRevive.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/KV_UIHeartParallax.h"
#include "scenes/UiBuild.h"

namespace HomeOverlays {

namespace {
const Color kLiquid{0.84f, 0.20f, 0.33f, 1.0f};
const Color kLiquidCrest{1.0f, 0.50f, 0.60f, 1.0f};

constexpr float kReviveSize = 700;
// The ring's window is this share of the button (revive_ring.svg: a radius of 42 of 64).
constexpr float kWindowShare = 84.0f / 128.0f;
// The liquid is laid out in a window of this many units, so its travel from full (360) to
// empty (-380) spans the window whatever size the button is drawn at.
constexpr float kWindowUnits = 720;

Image& Decoration(Transform& parent, const std::string& name, const std::string& sprite, Vector2 size) {
    Image& image = UiBuild::Panel(parent, name, {0.5f, 0.5f}, {0, 0}, size, Color(1, 1, 1, 1));
    image.sprite = sprite;
    image.raycastTarget = false;
    return image;
}
}  // namespace

KV_UIRevive& BuildRevive(Scene& scene) {
    GameObject& canvas = UiBuild::Canvas(scene, "UIRevive", 35);
    canvas.SetActive(false);  // wakes, wired, when the manager shows it
    KV_UIRevive& screen = canvas.AddComponent<KV_UIRevive>();
    screen.UIRevive = &canvas.AddComponent<CanvasGroup>();
    UiBuild::Fill(canvas.transform, "Backdrop", kRunOverlayBackdrop);

    // The button's own picture is the empty glass; the liquid drains inside the ring's window,
    // clipped to the window's square, whose corners the ring covers.
    Button& revive = UiBuild::IconButton(canvas.transform, "ReviveButton", "ui/revive_glass.svg", {0.5f, 0.5f},
                                         {0, 120}, kReviveSize, {});
    RectTransform& window = RectTransform::Create("Window", &revive.transform());
    window.sizeDelta = {kWindowUnits, kWindowUnits};
    window.transform().localScale = Vector3(kReviveSize * kWindowShare / kWindowUnits);
    window.gameObject().AddComponent<RectMask>();
    Image& fluid = UiBuild::Panel(window.transform(), "Fluid", {0.5f, 0.5f}, {0, KV_UIRevive::kFluidFull},
                                  {kWindowUnits + 80, kWindowUnits + 40}, kLiquid);
    fluid.sprite.clear();
    fluid.raycastTarget = false;
    RectTransform& fluidRect = *RectTransform::Of(fluid.gameObject());
    fluidRect.pivot = {0.5f, 1.0f};  // the level is the liquid's surface
    // The surface: a wave with a lighter rim, riding on top of the liquid and rolling sideways. Each
    // is a tileable strip twice the liquid's width, slid along under the window's clip.
    KV_UIHeartParallax& roll = fluid.gameObject().AddComponent<KV_UIHeartParallax>();
    roll.scrollSpeed = 0.12f;
    for (auto [name, color, lift] : {std::tuple{"Rim", kLiquidCrest, 8.0f}, std::tuple{"Wave", kLiquid, 0.0f}}) {
        Image& wave =
            UiBuild::Panel(fluid.transform(), name, {0.5f, 1.0f}, {0, lift - 2}, {2 * (kWindowUnits + 80), 24}, color);
        wave.sprite = "ui/liquid_wave_strip.svg";
        wave.raycastTarget = false;
        RectTransform::Of(wave.gameObject())->pivot = {0.5f, 0.0f};
        (lift > 0 ? roll.heartBackground : roll.heartForeground) = &wave;
    }
    screen.fluidTransform = &fluidRect;

    Image& ring = Decoration(revive.transform(), "Ring", "ui/revive_ring.svg", {kReviveSize, kReviveSize});
    revive.targetGraphic = &ring;
    // A button that is off keeps the ring opaque, so the liquid's square never shows.
    revive.colors.disabled.a = 1.0f;
    Text& label = UiBuild::Label(revive.transform(), "Label", "", 60, {0.5f, 0.5f}, {0, -70}, {440, 90});
    label.bold = true;
    screen.reviveTMP = &label;
    screen.reviveButton = &revive;

    screen.backButton =
        &UiBuild::IconButton(canvas.transform, "BackButton", "ui/round_close.svg", {0.5f, 0.5f}, {0, -460}, 170, {});
    return screen;
}

}  // namespace HomeOverlays
