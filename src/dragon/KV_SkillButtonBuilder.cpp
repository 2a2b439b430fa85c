/*
 * Assembles the button from a tappable disc with three pictures on it, and wires the parts into a
 * KV_SkillButton on the slot, which drives them from then on.
 */
#include "dragon/KV_SkillButtonBuilder.h"

#include "dragon/KV_SkillButton.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/UiBuild.h"

namespace {
const Color kShade{0.106f, 0.086f, 0.188f, 1.0f};  // the game's ink colour

Image& Picture(Transform& parent, const char* name, const char* sprite, float size, Color color) {
    Image& img = UiBuild::Panel(parent, name, {0.5f, 0.5f}, {0, 0}, {size, size}, color);
    img.sprite = sprite;
    // The pictures lie over the disc, so they must not catch the touches meant for it.
    img.raycastTarget = false;
    return img;
}
}  // namespace

KV_SkillButton& BuildSkillButton(Transform& slot, float size) {
    KV_SkillButton& skill = slot.gameObject().AddComponent<KV_SkillButton>();
    Button& button = UiBuild::IconButton(slot, "Button", "ui/disc.svg", {0.5f, 0.5f}, {0, 0}, size, nullptr);
    if (auto* disc = button.gameObject().GetComponent<Image>()) disc->color = Color(Vector3(kShade), 0.5f);
    skill.skillButton = &button;
    // At size 100 the icon is 74 wide, which leaves a margin inside the ring.
    const float icon = size * 0.74f;
    skill.skillBackground = &Picture(button.transform(), "Background", "", icon, Color(1, 1, 1, 0.25f));
    Image& fill = Picture(button.transform(), "Icon", "", icon, Color(1.0f));
    // The radial fill is what makes the cooldown visible: KV_SkillButton::Update sets its amount
    // each frame.
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Radial360;
    fill.fillOrigin = FillOrigin::Top;
    skill.skillImage = &fill;
    Picture(button.transform(), "Ring", "ui/ring.svg", size, Color(1, 1, 1, 0.8f));
    return skill;
}
