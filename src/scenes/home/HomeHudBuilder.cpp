// The run's heads-up display. Everything here lets touches through to the run except the pause
// button (and whatever takes the skill button's slot).
#include "scenes/home/HomeOverlays.h"

#include <algorithm>
#include <vector>

#include "dragon/KV_SkillButtonBuilder.h"
#include "flow/KV_TextShadow.h"
#include "flow/KV_UIGameplay.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"

namespace HomeOverlays {

namespace {

const Color kInk{0.106f, 0.086f, 0.188f, 1.0f};  // the game's ink colour (#1b1630)

/// A picture that lets touches through.
Image& Picture(Transform& parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 offset,
               Vector2 size, Color color) {
    Image& img = UiBuild::Panel(parent, name, anchor, offset, size, color);
    img.sprite = sprite;
    img.raycastTarget = false;
    return img;
}

/// A bold label with the game's ink outline and a drop shadow: dark copies of itself made first, so
/// they draw below it.
Text& Bold(Transform& parent, const std::string& name, int fontSize, Vector2 anchor, Vector2 offset, Vector2 size) {
    const float outline = std::max(2.0f, fontSize * 0.035f);
    const float drop = std::max(3.0f, fontSize * 0.07f);
    struct Copy {
        Vector2 at;
        float alpha;
    };
    const float d = outline * 0.7071f;
    const Copy copies[] = {
        {{0, -drop}, 0.45f}, {{-outline, 0}, 0.9f}, {{outline, 0}, 0.9f}, {{0, -outline}, 0.9f}, {{0, outline}, 0.9f},
        {{-d, -d}, 0.9f},    {{d, -d}, 0.9f},       {{-d, d}, 0.9f},      {{d, d}, 0.9f},
    };
    std::vector<KV_TextShadow*> shadows;
    for (const Copy& c : copies) {
        Text& under = UiBuild::Label(parent, name + "Outline", "", fontSize, anchor, offset, size);
        KV_TextShadow& shadow = under.gameObject().AddComponent<KV_TextShadow>();
        shadow.offset = c.at;
        shadow.color = Color(kInk.r, kInk.g, kInk.b, c.alpha);
        shadows.push_back(&shadow);
    }
    Text& label = UiBuild::Label(parent, name, "", fontSize, anchor, offset, size);
    label.bold = true;
    for (KV_TextShadow* shadow : shadows) shadow->source = &label;
    return label;
}

}  // namespace

KV_UIGameplay& BuildHud(Scene& scene) {
    GameObject& canvas = UiBuild::Canvas(scene, "UIGameplay", 25);
    KV_UIGameplay& hud = canvas.AddComponent<KV_UIGameplay>();
    hud.UIGameplay = &canvas.AddComponent<CanvasGroup>();
    Transform& root = canvas.transform;

    // The tint lies behind everything else.
    Image& tint = UiBuild::Fill(root, "DramaticBackground", Color(1, 1, 1, 0));
    tint.raycastTarget = false;
    hud.dramaticBackgroundCanvas = &tint.gameObject();
    hud.dramaticBackground = &tint;

    // Announcement line in the upper third, the skill's icon faint behind it.
    const Vector2 top{0.5f, 1.0f};
    hud.skillImage = &Picture(root, "SkillIcon", "", top, {0, -640}, {380, 380}, Color(1, 1, 1, 0));
    Text& line = Bold(root, "Announcement", 80, top, {0, -640}, {1040, 150});
    line.color.a = 0;
    hud.newHighscoreTMP = &line;

    // Score at the top, the tower icon just left of its digits.
    Text& score = Bold(root, "Score", 170, top, {0, -215}, {700, 210});
    score.text = "0";
    hud.scoreTMP = &score;
    hud.towerImage =
        &Picture(score.transform(), "TowerIcon", "ui/tower.svg", {0.5f, 0.5f}, {-110, 4}, {104, 104}, Color(1.0f));

    // Crowns counter under the score, on a dark pill so it reads over any sky.
    RectTransform& counter = RectTransform::Create("CrownsCounter", &root);
    counter.SetAnchor(top);
    counter.SetAnchoredPosition({0, -385});
    counter.sizeDelta = {240, 92};
    hud.crownsCounter = &counter.gameObject();
    hud.crownsCounterCanvasGroup = &counter.gameObject().AddComponent<CanvasGroup>();
    Picture(counter.transform(), "Back", "ui/pill.svg", {0.5f, 0.5f}, {0, 0}, {240, 92},
            Color(kInk.r, kInk.g, kInk.b, 0.55f));
    hud.crownsCounterImage =
        &Picture(counter.transform(), "CrownIcon", "ui/crown.svg", {0.5f, 0.5f}, {-66, 2}, {78, 78}, Color(1.0f));
    Text& crowns = Bold(counter.transform(), "Crowns", 60, {0.5f, 0.5f}, {40, 0}, {150, 92});
    crowns.text = "0";
    hud.crownsTMP = &crowns;

    // Power-up countdown, top right: a pie of the time left inside a pulsing ring.
    RectTransform& timer = RectTransform::Create("Timer", &root);
    timer.SetAnchor({1, 1});
    timer.SetAnchoredPosition({-120, -120});
    timer.sizeDelta = {150, 150};
    hud.timerCanvas = &timer.gameObject();
    Picture(timer.transform(), "Back", "ui/disc.svg", {0.5f, 0.5f}, {0, 0}, {150, 150},
            Color(kInk.r, kInk.g, kInk.b, 0.45f));
    Image& fill =
        Picture(timer.transform(), "Fill", "ui/disc.svg", {0.5f, 0.5f}, {0, 0}, {108, 108}, Color(1, 1, 1, 0.85f));
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Radial360;
    fill.fillOrigin = FillOrigin::Top;
    hud.timerMask = &fill;
    hud.timerImage = &Picture(timer.transform(), "Ring", "ui/ring.svg", {0.5f, 0.5f}, {0, 0}, {150, 150}, Color(1.0f));

    // Pause, top left: the one control of the HUD.
    Button& pause = UiBuild::IconButton(root, "PauseButton", "ui/disc.svg", {0, 1}, {120, -120}, 130, nullptr);
    if (auto* disc = pause.gameObject().GetComponent<Image>()) disc->color = Color(kInk.r, kInk.g, kInk.b, 0.4f);
    hud.pauseButton = &pause;
    hud.pauseButtonIcon =
        &Picture(pause.transform(), "Icon", "ui/pause.svg", {0.5f, 0.5f}, {0, 0}, {96, 96}, Color(1.0f));

    // The skill button's place at the bottom; the button itself fills it.
    RectTransform& slot = RectTransform::Create("SkillButton", &root);
    slot.SetAnchor({0.5f, 0});
    slot.SetAnchoredPosition({0, 240});
    slot.sizeDelta = {220, 220};
    hud.skillButton = &slot.gameObject();
    BuildSkillButton(slot.transform(), 220);

    canvas.SetActive(false);
    return hud;
}

}  // namespace HomeOverlays
