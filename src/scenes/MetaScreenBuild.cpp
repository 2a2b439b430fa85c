/*
 * Supplies the shared pieces of the screens around the run, each built on UiBuild and then
 * adjusted. Picture and Caption fix the touch and font settings, ThemeSky picks a material and
 * passes it to Sky, and CrownsCounter assembles a pill, icon, button and number and wires them
 * into KV_CurrencyCounters.
 */
#include "scenes/MetaScreenBuild.h"

#include "flow/KV_GameMode.h"
#include "meta/KV_CurrencyCounters.h"
#include "platform/core/GameObject.h"
#include "platform/core/MaterialProperties.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"
#include "world/KV_SkyImage.h"
#include "world/KV_Theme.h"

namespace MetaScreenBuild {

namespace {
const Color kWhite{1, 1, 1, 1};
const Color kShade{0.05f, 0.04f, 0.1f, 0.55f};
}  // namespace

Image& Picture(Transform& parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 offset,
               Vector2 size, Color color) {
    Image& img = UiBuild::Panel(parent, name, anchor, offset, size, color);
    img.sprite = sprite;
    img.raycastTarget = false;
    return img;
}

Text& Caption(Transform& parent, const std::string& name, const std::string& text, int fontSize, Vector2 anchor,
              Vector2 offset, Vector2 size, Color color, HorizontalAlignment align) {
    Text& label = UiBuild::Label(parent, name, text, fontSize, anchor, offset, size);
    label.color = color;
    label.bold = true;
    label.alignment = align;
    return label;
}

void Sky(Scene& scene, const MaterialProperties& material) {
    GameObject& sky = scene.CreateGameObject("Sky");
    // The component is given the material's address, so the caller's material must live at least
    // as long as the sky. A temporary would not do.
    sky.AddComponent<KV_SkyImage>().material = &material;
}

void ThemeSky(Scene& scene) {
    // Static because Sky takes its address: the fallback is built on the first call and stays
    // valid after this function returns.
    static const MaterialProperties night = [] {
        MaterialProperties m;
        m.colors["_TopColor"] = Math::Rgba(28, 24, 58);
        m.colors["_HorizonColor"] = Math::Rgba(92, 70, 128);
        m.colors["_BottomColor"] = Math::Rgba(46, 36, 80);
        return m;
    }();
    // Both the game mode and its theme may be null; either case falls back to the night material.
    const KV_Theme* theme = KV_GameMode::instance ? KV_GameMode::instance->currentTheme : nullptr;
    Sky(scene, theme ? theme->skyMaterial : night);
}

Button& BackButton(Transform& parent) {
    return UiBuild::IconButton(parent, "BackButton", "ui/back.svg", {0, 1}, {110, -130}, 140, nullptr);
}

KV_CurrencyCounters& CrownsCounter(Transform& parent, Vector2 anchor, Vector2 offset, const CounterLook& look) {
    // One Widths call sizes two things: x is the width of the number's box and y the width of the
    // whole pill, so they have to stay paired.
    const Vector2 widths = KV_CurrencyCounters::Widths(3);
    Image& back = UiBuild::Panel(parent, "CurrencyCounters", anchor, offset, {widths.y, KV_CurrencyCounters::kHeight},
                                 look.shade);
    back.sprite = "ui/pill.svg";
    GameObject& go = back.gameObject();
    KV_CurrencyCounters& counters = go.AddComponent<KV_CurrencyCounters>();
    counters.crownsCounterPanel = RectTransform::Of(go);
    counters.crownsCounterButton = &go.AddComponent<Button>();
    counters.crownsCounterButton->targetGraphic = &back;
    Image& icon = UiBuild::Panel(go.transform, "CrownsIcon", {0, 0.5f}, {72, 0}, {96, 96}, kWhite);
    icon.sprite = "ui/crown.svg";
    icon.raycastTarget = false;
    counters.crownsIcon = &icon;
    Text& number = UiBuild::Label(go.transform, "Crowns", "0", 80, {1, 0.5f}, {-14, 0}, {widths.x, 128});
    number.bold = true;
    // With the pivot on the right edge, the offset of -14 places the box's right side 14 pixels
    // inside the pill, and the box extends to the left from there.
    RectTransform::Of(number.gameObject())->pivot = {1, 0.5f};
    counters.crownsTMP = &number;
    counters.primaryColor = look.primary;
    counters.secondaryColor = look.secondary;
    return counters;
}

}  // namespace MetaScreenBuild
