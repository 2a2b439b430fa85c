#include "scenes/HomeScene.h"

#include "flow/KV_UIFlash.h"
#include "flow/KV_UIGameplay.h"
#include "flow/KV_UIManager.h"
#include "flow/KV_UITitle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/KV_UIHome.h"
#include "scenes/UiBuild.h"
#include "dragon/KV_RunDragonBuilder.h"
#include "world/KV_RunWorldBuilder.h"

namespace HomeScene {

namespace {

const Color kWhite{1, 1, 1, 1};

KV_UITitle& BuildTitle(Scene& scene) {
    GameObject& canvas = UiBuild::Canvas(scene, "UITitle", 30);
    canvas.SetActive(false);  // wakes, wired, when the manager shows it
    KV_UITitle& title = canvas.AddComponent<KV_UITitle>();
    // The overlay (faded and made interactive on its own clock) and, beside it, the full-screen tap
    // target, which takes the tap as soon as the title shows.
    RectTransform& overlay = RectTransform::Create("Overlay", &canvas.transform);
    overlay.Stretch();
    title.UITitle = &overlay.gameObject().AddComponent<CanvasGroup>();
    Image& logo = UiBuild::Panel(overlay.transform(), "Logo", {0.5f, 0.5f}, {0, 420}, {900, 352}, kWhite);
    logo.sprite = "misc/logo.svg";
    title.logo = &logo;
    title.versionTMP = &UiBuild::Label(overlay.transform(), "Version", "", 30, {0.5f, 0.0f}, {0, 60}, {600, 50});
    title.creditsTMP = &UiBuild::Label(overlay.transform(), "Credits", "A game by the Korvalen team", 30, {0.5f, 0.0f},
                                       {0, 110}, {900, 50});
    Text& tap = UiBuild::Label(overlay.transform(), "TapToPlay", "", 64, {0.5f, 0.5f}, {0, -420}, {1000, 110});
    tap.bold = true;
    title.tapToPlayTMP = &tap;
    Image& hit = UiBuild::Fill(canvas.transform, "TapArea", Color(0, 0, 0, 0));
    title.button = &hit.gameObject().AddComponent<Button>();
    return title;
}

KV_UIHome& BuildHome(Scene& scene) {
    GameObject& canvas = UiBuild::Canvas(scene, "UIHome", 20);
    KV_UIHome& home = canvas.AddComponent<KV_UIHome>();
    home.group = &canvas.AddComponent<CanvasGroup>();
    UiBuild::Label(canvas.transform, "Hint", "<b>TAP TO FLY</b>", 56, {0.5f, 0.5f}, {0, -160}, {1000, 100});
    struct Def {
        const char* name;
        const char* icon;
        KV_UIHome::Target target;
        Vector2 anchor;
        Vector2 offset;
    };
    const Def defs[] = {
        {"SettingsButton", "ui/settings.svg", KV_UIHome::Target::Settings, {1, 1}, {-100, -100}},
        {"StoreButton", "ui/store.svg", KV_UIHome::Target::Store, {0, 1}, {100, -100}},
        {"EggsButton", "ui/eggs.svg", KV_UIHome::Target::Nest, {0.5f, 0}, {-330, 150}},
        {"DragonsButton", "ui/dragons.svg", KV_UIHome::Target::DragonSelection, {0.5f, 0}, {-110, 150}},
        {"QuestsButton", "ui/quests.svg", KV_UIHome::Target::Quests, {0.5f, 0}, {110, 150}},
        {"MasteryButton", "ui/mastery.svg", KV_UIHome::Target::Progression, {0.5f, 0}, {330, 150}},
    };
    for (const Def& d : defs) {
        // No listener here: the screen adds its own while shown.
        Button& b = UiBuild::IconButton(canvas.transform, d.name, d.icon, d.anchor, d.offset, 170, nullptr);
        home.buttons.push_back({&b, d.target});
    }
    canvas.SetActive(false);
    return home;
}

KV_UIGameplay& BuildHud(Scene& scene) {
    GameObject& canvas = UiBuild::Canvas(scene, "UIGameplay", 25);
    KV_UIGameplay& hud = canvas.AddComponent<KV_UIGameplay>();
    CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;  // the run is flown through the HUD
    hud.group = &group;
    Text& score = UiBuild::Label(canvas.transform, "Score", "0", 150, {0.5f, 1}, {0, -200}, {600, 200});
    score.bold = true;
    hud.scoreTMP = &score;
    hud.crownsTMP = &UiBuild::Label(canvas.transform, "Crowns", "0", 64, {0.5f, 1}, {0, -330}, {400, 90});
    canvas.SetActive(false);
    return hud;
}

KV_UIFlash& BuildFlash(Scene& scene) {
    GameObject& canvas = UiBuild::Canvas(scene, "UIFlash", 40);
    CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    KV_UIFlash& flash = canvas.AddComponent<KV_UIFlash>();
    Image& img = UiBuild::Fill(canvas.transform, "Flash", Color(1, 1, 1, 0));
    img.raycastTarget = false;
    flash.image = &img;
    return flash;
}

}  // namespace

void Build(Scene& scene) {
    BuildRunWorld(scene);
    BuildRunDragon(scene);
    GameObject& managerObject = scene.CreateGameObject("UIManager");
    // The overlays exist before the manager wakes, so its first frame can show the right one.
    KV_UITitle& title = BuildTitle(scene);
    KV_UIHome& home = BuildHome(scene);
    KV_UIGameplay& hud = BuildHud(scene);
    KV_UIFlash& flash = BuildFlash(scene);
    KV_UIManager& ui = managerObject.AddComponent<KV_UIManager>();
    ui.UITitle = &title;
    ui.UIHome = &home;
    ui.UIGameplay = &hud;
    ui.UIFlash = &flash;
}

}  // namespace HomeScene
