/*
 * Assembles the game services panel: a canvas with a dimming backdrop and a card that holds two
 * tabs, a summary line, a scrolling list and a close button. Build creates the pieces and stores
 * pointers to them in KV_GameServicesOverlay, with Tab and BuildList as helpers. The buttons get
 * no action here and the texts start empty, so both have to be supplied later. The root stays
 * inactive until the last field is set, then the overlay is returned to the caller.
 */
#include "scenes/GameServicesOverlayBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"
#include "services/KV_GameServicesOverlay.h"

namespace GameServicesOverlayBuilder {

namespace {

const Vector2 kCentre{0.5f, 0.5f};
const Color kInk = Math::Rgba(27, 22, 48);
constexpr float kListWidth = 900;
constexpr float kListTop = 520;      // canvas pixels above the centre
constexpr float kListBottom = -800;  // and below it

/// A rectangle of `size` at `offset` from the middle of its parent.
RectTransform& Place(Transform& parent, const char* name, Vector2 offset, Vector2 size) {
    return UiBuild::Rect(parent, name, kCentre, offset, size);
}

// The tab's label is filled by the overlay when it opens.
Button& Tab(Transform& parent, const char* name, float x) {
    Button& tab = UiBuild::LabelButton(parent, name, "", kCentre, {x, 690}, {430, 120}, Color(1.0f), nullptr);
    // The tab leaves here with no listeners, so a press runs only what is added afterwards.
    tab.RemoveAllListeners();
    // LabelButton returns just the button, so its text is reached through the child named "Label".
    // If that child or its Text is absent, the tab keeps its default colour and size.
    if (Transform* label = tab.transform().Find("Label"))
        if (auto* text = label->gameObject().GetComponent<Text>()) {
            text->color = kInk;
            text->fontSize = 42;
        }
    return tab;
}

// The scroll view: a masked viewport that takes drags, the rows' content inside it, a slim bar.
void BuildList(Transform& card, KV_GameServicesOverlay& overlay) {
    // 520 - (-800) gives a height of 1320, and the midpoint (520 - 800) / 2 = -140 is the offset
    // from the card's centre. The scrollbar reuses both values to stay level with the list.
    const float height = kListTop - kListBottom;
    RectTransform& viewport = Place(card, "List", {0, (kListTop + kListBottom) / 2}, {kListWidth, height});
    // A fully transparent image gives touches something to hit in the gaps between rows.
    Image& catcher = viewport.gameObject().AddComponent<Image>();
    catcher.color = Color(0, 0, 0, 0);
    viewport.gameObject().AddComponent<RectMask>();
    RectTransform& content = RectTransform::Create("Content", &viewport.transform());
    // Anchor and pivot both sit at the top centre, so the content hangs from the viewport's top
    // edge and grows downwards as its height rises from 0.
    content.SetAnchor({0.5f, 1});
    content.pivot = {0.5f, 1};
    content.SetAnchoredPosition({0, 0});
    content.sizeDelta = {kListWidth, 0};
    ScrollRect& scroll = viewport.gameObject().AddComponent<ScrollRect>();
    scroll.content = &content;
    scroll.viewport = &viewport;
    overlay.scrollRect = &scroll;
    overlay.content = &content;

    // 450 + 22 = 472 puts the 8-pixel bar at 468 to 476, outside the list's edge at 450 and inside
    // the card's at 500.
    RectTransform& bar = Place(card, "Scrollbar", {kListWidth / 2 + 22, (kListTop + kListBottom) / 2}, {8, height});
    Image& track = bar.gameObject().AddComponent<Image>();
    track.color = Math::Rgba(255, 255, 255, 18);
    track.raycastTarget = false;
    RectTransform& handle = RectTransform::Create("Handle", &bar.transform());
    handle.sizeDelta = {0, 0};  // the scrollbar sets its anchors along the track
    Image& thumb = handle.gameObject().AddComponent<Image>();
    thumb.color = Math::Rgba(255, 255, 255, 90);
    thumb.raycastTarget = false;
    Scrollbar& scrollbar = bar.gameObject().AddComponent<Scrollbar>();
    scrollbar.scrollRect = &scroll;
    scrollbar.handleRect = &handle;
    overlay.scrollbar = &bar.gameObject();

    // The message hangs on the viewport rather than on the content, so it stays put when the rows
    // scroll.
    Text& message = UiBuild::Label(viewport.transform(), "Message", "", 44, kCentre, {0, 200}, {760, 400});
    message.color = Math::Rgba(214, 208, 236);
    overlay.messageTMP = &message;
}

}  // namespace

KV_GameServicesOverlay& Build(Scene& base) {
    GameObject& root = base.CreateGameObject("GameServicesOverlay");
    root.SetActive(false);  // wakes once wired
    root.AddComponent<Canvas>().SetSortOrder(KV_GameServicesOverlay::kSortOrder);
    KV_GameServicesOverlay& overlay = root.AddComponent<KV_GameServicesOverlay>();

    RectTransform& view = RectTransform::Create("View", &root.transform);
    view.Stretch();
    overlay.view = &view.gameObject();
    overlay.group = &view.gameObject().AddComponent<CanvasGroup>();
    // The backdrop catches every touch that misses the card, so nothing beneath reacts.
    UiBuild::Fill(view.transform(), "Backdrop", Math::Rgba(8, 6, 18, 190));

    Image& card = UiBuild::Panel(view.transform(), "Card", kCentre, {0, -20}, {1000, 1680}, Color(1.0f));
    card.sprite = "ui/card_tall.svg";
    overlay.card = RectTransform::Of(card.gameObject());
    Transform& c = card.transform();

    // Tabs 430 wide at -225 and 225 cover -440 to -10 and 10 to 440, which leaves a gap of 20
    // between them.
    overlay.leaderboardTab = &Tab(c, "LeaderboardTab", -225);
    overlay.achievementsTab = &Tab(c, "AchievementsTab", 225);
    Text& summary = UiBuild::Label(c, "Summary", "", 36, kCentre, {0, 580}, {900, 60});
    summary.color = Math::Rgba(214, 208, 236);
    overlay.summaryTMP = &summary;
    BuildList(c, overlay);

    Button& close = UiBuild::IconButton(c, "CloseButton", "ui/close.svg", {1, 1}, {-20, 20}, 110, nullptr);
    close.GetComponent<Image>()->color = Math::Rgba(255, 255, 255);
    overlay.closeButton = &close;

    root.SetActive(true);
    return overlay;
}

}  // namespace GameServicesOverlayBuilder
