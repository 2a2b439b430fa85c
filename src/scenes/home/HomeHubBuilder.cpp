// The home screen: the hub's buttons to every meta screen.
#include "scenes/home/HomeOverlays.h"

#include "presentation/KV_UIHome.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"

namespace HomeOverlays {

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

}  // namespace HomeOverlays
