// The home screen: settings and store in the top corners, the crowns counter between them, the
// eggs, dragons, quests and mastery buttons along the bottom, a badge on each button that counts
// what waits there, and the hint that a tap anywhere else starts the run.
#include "scenes/home/HomeOverlays.h"

#include "meta/KV_CurrencyCounters.h"
#include "presentation/KV_UIHome.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/MetaScreenBuild.h"
#include "scenes/UiBuild.h"
#include "presentation/KV_AlphaTweenTMP.h"
#include "presentation/KV_Wobble.h"
#include "presentation/KV_ImageSpriteSwitcher.h"

namespace HomeOverlays {

namespace {

const Color kShade{0.11f, 0.09f, 0.19f, 0.45f};  ///< behind light words on a light sky
constexpr float kButtonSize = 170, kBadgeSize = 84;

struct Badge {
    GameObject* panel;
    Text* text;
};

// A red circle with a white number over the button's top-right corner, collapsed until counted.
Badge AddBadge(Button& button, const std::string& text) {
    Image& circle = UiBuild::Panel(button.transform(), "Badge", {1, 1}, {-12, -12}, {kBadgeSize, kBadgeSize}, kWhite);
    circle.sprite = "ui/badge.svg";
    Text& label = UiBuild::Label(circle.transform(), "Count", text, 44, {0.5f, 0.5f}, {0, 4}, {kBadgeSize, kBadgeSize});
    label.bold = true;
    circle.transform().localScale = {1, 0, 1};
    // A waiting reward keeps nudging the eye.
    KV_Wobble& wobble = circle.gameObject().AddComponent<KV_Wobble>();
    wobble.intensity = 9.0f;
    wobble.duration = 0.55f;
    return {&circle.gameObject(), &label};
}

}  // namespace

KV_UIHome& BuildHome(Scene& scene) {
    GameObject& canvas = UiBuild::Canvas(scene, "UIHome", 20);
    canvas.SetActive(false);  // wakes, wired, when the manager shows it
    KV_UIHome& home = canvas.AddComponent<KV_UIHome>();
    home.UIHome = &canvas.AddComponent<CanvasGroup>();
    home.eggsSprite = "ui/eggs.svg";
    home.eggsBrokenSprite = "ui/cracked_eggs.svg";

    // Neither the hint nor its backdrop catches touches: a tap on them is a tap in the world, which
    // starts the run. The backdrop is wide enough for the hint in every language.
    Image& hintBack = UiBuild::Panel(canvas.transform, "HintBack", {0.5f, 0.5f}, {0, -160}, {680, 110}, kShade);
    hintBack.sprite = "ui/pill.svg";
    hintBack.raycastTarget = false;
    Text& hint = UiBuild::Label(canvas.transform, "Hint", "", 56, {0.5f, 0.5f}, {0, -160}, {1000, 100});
    hint.bold = true;
    home.tapToFlyTMP = &hint;
    KV_AlphaTweenTMP& breathe = hint.gameObject().AddComponent<KV_AlphaTweenTMP>();
    breathe.alphaTarget = 0.35f;
    breathe.duration = 0.9f;

    auto button = [&](const char* name, const char* icon, Vector2 anchor, Vector2 offset, Ref<Button>& field,
                      Ref<Image>& image) -> Button& {
        // No listener here: the screen adds its own while enabled.
        Button& b = UiBuild::IconButton(canvas.transform, name, icon, anchor, offset, kButtonSize, nullptr);
        field = &b;
        image = b.gameObject().GetComponent<Image>();
        return b;
    };
    button("SettingsButton", "ui/settings.svg", {1, 1}, {-120, -140}, home.settings, home.settingsImage);
    Button& store = button("StoreButton", "ui/store.svg", {0, 1}, {120, -140}, home.store, home.storeImage);
    Button& eggs = button("EggsButton", "ui/eggs.svg", {0.5f, 0}, {-330, 170}, home.eggs, home.eggsImage);
    // An egg ready to hatch twitches whole for a blink now and then; the screen switches it on.
    KV_ImageSpriteSwitcher& blink = eggs.gameObject().AddComponent<KV_ImageSpriteSwitcher>();
    blink.spriteA = home.eggsBrokenSprite;
    blink.spriteB = home.eggsSprite;
    blink.SetEnabled(false);
    home.eggsBlink = &blink;
    button("DragonsButton", "ui/dragons.svg", {0.5f, 0}, {-110, 170}, home.dragons, home.dragonsImage);
    Button& quests = button("QuestsButton", "ui/quests.svg", {0.5f, 0}, {110, 170}, home.quests, home.questsImage);
    Button& mastery = button("MasteryButton", "ui/mastery.svg", {0.5f, 0}, {330, 170}, home.mastery, home.masteryImage);

    Badge b = AddBadge(eggs, "0");
    home.eggsNotificationsPanel = b.panel;
    home.eggsNotificationsTMP = b.text;
    b = AddBadge(quests, "0");
    home.questsNotificationsPanel = b.panel;
    home.questsNotificationsTMP = b.text;
    b = AddBadge(store, "!");
    home.storeNotificationsPanel = b.panel;
    home.storeNotificationsTMP = b.text;
    b = AddBadge(mastery, "0");
    home.masteryNotificationsPanel = b.panel;
    home.masteryNotificationsTMP = b.text;

    KV_CurrencyCounters& counters = MetaScreenBuild::CrownsCounter(canvas.transform, {0.5f, 1}, {0, -130},
                                                                   {kShade, kWhite, Math::Rgba(255, 222, 128)});
    home.currencyCounters = &counters;
    home.currencyButton = counters.crownsCounterButton;
    return home;
}

}  // namespace HomeOverlays
