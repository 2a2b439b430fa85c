/*
 * Assembles the screen shown after a run: title, a card with the towers and crowns counters, the
 * button that duplicates crowns, and a row of three actions. KV_UIPostgame sits on the canvas, and
 * the helpers store each part in its fields as they build it. Images that share the accent colour
 * are also gathered in its accentImages list. The canvas is inactive during all of this and is
 * switched on as the last step, because the component needs its fields filled when it wakes.
 */
#include "scenes/PostgameScene.h"

#include "flow/KV_GameMode.h"
#include "flow/KV_UIPostgame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ShareCardBuild.h"
#include "scenes/UiBuild.h"
#include "world/KV_SkyImage.h"
#include "scenes/MetaScreenBuild.h"

namespace PostgameScene {

namespace {

const Vector2 kCentre{0.5f, 0.5f};
const Color kInk = Math::Rgba(27, 22, 48);         // text and icons on the accent button
const Color kShade = Math::Rgba(27, 22, 48, 150);  // over the sky, so the panel reads
const Color kDivider = Math::Rgba(255, 255, 255, 40);

/// A rectangle of `size` at `offset` from the middle of its parent.
RectTransform& Place(Transform& parent, const char* name, Vector2 offset, Vector2 size) {
    return UiBuild::Rect(parent, name, kCentre, offset, size);
}

// A counter: its icon above the number, popped in as one object.
GameObject& BuildCounter(Transform& parent, const char* name, const char* icon, float x, KV_UIPostgame& screen,
                         Ref<Text>& number) {
    // Offsets are from the middle of the parent, so with the counter at 170 the icon is centred at
    // 170 + 70 = 240 and the number at 170 - 80 = 90.
    RectTransform& counter = Place(parent, name, {x, 170}, {380, 300});
    Image& image = UiBuild::Panel(counter.transform(), "Icon", kCentre, {0, 70}, {150, 150}, Color(1.0f));
    image.sprite = icon;
    image.raycastTarget = false;
    screen.accentImages.push_back(&image);
    Text& label = UiBuild::Label(counter.transform(), "Number", "0", 120, kCentre, {0, -80}, {400, 150});
    label.bold = true;
    // Fills the caller's field through the reference, while the counter object itself is returned
    // for a second field.
    number = &label;
    return counter.gameObject();
}

// Builds the face by hand because the button carries two icons and two texts. The icons share one
// spot at the left edge and the texts share one rectangle, so each pair is readable only when one
// of the two is showing.
Button& BuildDuplicateButton(Transform& parent, KV_UIPostgame& screen) {
    RectTransform& rt = Place(parent, "DuplicateCrownsButton", {0, -170}, {820, 200});
    Image& face = rt.gameObject().AddComponent<Image>();
    face.sprite = "ui/button.svg";
    screen.accentImages.push_back(&face);
    Button& button = rt.gameObject().AddComponent<Button>();
    Image& video = UiBuild::Panel(rt.transform(), "WatchAdIcon", {0, 0.5f}, {110, 4}, {116, 116}, kInk);
    video.sprite = "ui/video.svg";
    video.raycastTarget = false;
    screen.watchAdIcon = &video;
    Image& ok = UiBuild::Panel(rt.transform(), "OkAdIcon", {0, 0.5f}, {110, 4}, {106, 106}, kInk);
    ok.sprite = "ui/check.svg";
    ok.raycastTarget = false;
    screen.okAdIcon = &ok;
    // Each pair joins an object name with the address of the screen field that receives its label,
    // so both texts get identical layout.
    for (auto [name, field] : {std::pair{"DuplicateCrownsText", &screen.duplicateCrownsTMP},
                               std::pair{"DuplicatedCrownsText", &screen.duplicatedCrownsTMP}}) {
        Text& text = UiBuild::Label(rt.transform(), name, "", 40, kCentre, {70, 4}, {600, 150});
        text.bold = true;
        text.color = kInk;
        *field = &text;
    }
    return button;
}

// Where the share card hands the run's picture to the share sheet: it adds its own listener to the
// share button here (the screen's feedback listener is the button's other one).
void ConnectShareFeature(Scene& scene, Transform& screen, Button& shareButton) {
    ShareCardBuild::Build(scene, screen, shareButton);
}

}  // namespace

void Build(Scene& scene) {
    MetaScreenBuild::ThemeSky(scene);

    GameObject& canvas = UiBuild::Canvas(scene, "UIPostgame", 20);
    canvas.SetActive(false);  // shown (and the run recorded) once wired
    KV_UIPostgame& screen = canvas.AddComponent<KV_UIPostgame>();
    screen.UIPostgame = &canvas.AddComponent<CanvasGroup>();
    Transform& root = canvas.transform;
    // The shade covers the canvas but takes no touches.
    UiBuild::Fill(root, "Shade", kShade).raycastTarget = false;

    Text& gameOver = UiBuild::Label(root, "GameOverTitle", "", 120, kCentre, {0, 650}, {1040, 170});
    gameOver.bold = true;
    screen.gameOverTitleTMP = &gameOver;

    Image& panel = UiBuild::Panel(root, "Panel", kCentre, {0, 80}, {940, 840}, Color(1.0f));
    panel.sprite = "ui/card.svg";
    panel.raycastTarget = false;
    Image& divider = Place(root, "Divider", {0, 250}, {6, 300}).gameObject().AddComponent<Image>();
    divider.color = kDivider;
    divider.raycastTarget = false;
    // One row of the table below. The last three members point at fields of the screen, which the
    // loop fills as it builds each column.
    struct Column {
        const char* counter;
        const char* title;
        const char* icon;
        float x;
        Ref<Text>* titleField;
        Ref<Text>* numberField;
        Ref<GameObject>* counterField;
    };
    // The columns mirror each other 225 pixels either side of the divider. A counter is 380 wide,
    // so it spans 35 to 415 from the middle and stays inside the card's half width of 470.
    const Column columns[] = {
        {"TowersCounter", "TowersTitle", "ui/tower.svg", -225, &screen.towersTitleTMP, &screen.towersCounterTMP,
         &screen.towersCounter},
        {"CrownsCounter", "CrownsTitle", "ui/crown.svg", 225, &screen.crownsTitleTMP, &screen.crownsCounterTMP,
         &screen.crownsCounter},
    };
    for (const Column& c : columns) {
        Text& title = UiBuild::Label(root, c.title, "", 52, kCentre, {c.x, 420}, {420, 80});
        title.bold = true;
        *c.titleField = &title;
        GameObject& counter = BuildCounter(root, c.counter, c.icon, c.x, screen, *c.numberField);
        *c.counterField = &counter;
    }
    screen.duplicateCrownsButton = &BuildDuplicateButton(root, screen);

    struct Action {
        const char* name;
        const char* icon;
        float x;
        float size;
        Ref<Button>* field;
    };
    // The home button is larger and in the middle: it reaches 115 pixels to each side, and its
    // neighbours begin at 300 - 90 = 210, leaving 95 between them.
    const Action actions[] = {
        {"LeaderboardButton", "ui/leaderboard.svg", -300, 180, &screen.leaderboardButton},
        {"HomeButton", "ui/home.svg", 0, 230, &screen.homeButton},
        {"ShareButton", "ui/share.svg", 300, 180, &screen.shareButton},
    };
    for (const Action& a : actions) {
        // No click action is given here; the screen receives a Ref to each button through its
        // field.
        Button& b = UiBuild::IconButton(root, a.name, a.icon, kCentre, {a.x, -560}, a.size, nullptr);
        screen.accentImages.push_back(b.GetComponent<Image>());
        *a.field = &b;
    }
    // Has to follow the loop, which sets the shareButton dereferenced here, and comes before the
    // canvas wakes.
    ConnectShareFeature(scene, root, *screen.shareButton);
    canvas.SetActive(true);
}

}  // namespace PostgameScene
