/*
 * Builds the rating screen: a themed sky, a shade over it, and two popups on the same spot, one
 * with the question and one asking for feedback. Build adds the KV_RateUsManager to a canvas that
 * is switched off, BuildQuestion and BuildFeedback store their popups, texts and buttons in it,
 * and the canvas is switched on at the end. Captions are created empty, and both popups are left
 * active, so showing one at a time is up to the manager.
 */
#include "scenes/RateUsScene.h"

#include "flow/KV_GameMode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"
#include "services/KV_RateUsManager.h"
#include "world/KV_SkyImage.h"
#include "scenes/MetaScreenBuild.h"

namespace RateUsScene {

namespace {

const Vector2 kCentre{0.5f, 0.5f};
const Color kWhite{1, 1, 1, 1};
const Color kInk = Math::Rgba(27, 22, 48);
// An alpha of 150 out of 255 lets about 41% of the sky show through.
const Color kShade = Math::Rgba(14, 10, 30, 150);
const Color kPale = Math::Rgba(214, 206, 240);
const Color kGold = Math::Rgba(255, 196, 60);
const Color kGoldShadow = Math::Rgba(168, 100, 20);
const Color kMeh = Math::Rgba(84, 74, 128);

Text& Words(Transform& parent, const char* name, int size, Vector2 offset, Vector2 box, Color color, bool bold) {
    Text& label = UiBuild::Label(parent, name, "", size, kCentre, offset, box);
    label.color = color;
    label.bold = bold;
    return label;
}

/// A big button whose caption has a darker copy just below it.
Button& ShadowedButton(Transform& parent, const char* name, Vector2 offset, Vector2 size, Color face, Color shadow,
                       Ref<Text>& caption, Ref<Text>& shadowCaption) {
    Button& button = UiBuild::LabelButton(parent, name, "", kCentre, offset, size, face, nullptr);
    Transform& b = button.transform();
    // LabelButton brings a label of its own. It is hidden because the two texts below replace it;
    // otherwise a text set on it would show a third time.
    if (Transform* label = b.Find("Label")) label->gameObject().SetActive(false);
    // The shadow is made first so that the caption is drawn over it, 6 higher. Both go straight
    // into the caller's fields through the references, and both need the same text for the effect
    // to work.
    shadowCaption = &Words(b, "Shadow", 60, {0, -6}, size, shadow, true);
    caption = &Words(b, "Caption", 60, {0, 0}, size, kWhite, true);
    return button;
}

RectTransform& Panel(Transform& root, const char* name, float height) {
    // White leaves the colours of the popup art as drawn, since the colour is a tint on the
    // sprite.
    Image& panel = UiBuild::Panel(root, name, kCentre, {0, 0}, {900, height}, kWhite);
    panel.sprite = "ui/popup_panel.svg";
    return *RectTransform::Of(panel.gameObject());
}

void BuildQuestion(Transform& root, KV_RateUsManager& screen) {
    RectTransform& panel = Panel(root, "RateUsPopup", 980);
    screen.rateUsPopup = &panel;
    Transform& p = panel.transform();
    screen.loveKorvalenTMP = &Words(p, "LoveKorvalen", 64, {0, 350}, {800, 120}, kWhite, true);
    for (int i = 0; i < 5; ++i) {
        // Five stars at x = -280, -140, 0, 140 and 280, each 120 wide, so 20 stays free between
        // them. They are decoration and take no touches; the answer comes from the two buttons
        // below.
        Image& star =
            UiBuild::Panel(p, "Star" + std::to_string(i + 1), kCentre, {(i - 2) * 140.0f, 170}, {120, 120}, kGold);
        star.sprite = "ui/star.svg";
        star.raycastTarget = false;
    }
    screen.lovePopupDescriptionTMP = &Words(p, "Description", 42, {0, 10}, {760, 140}, kPale, false);
    screen.fiveStarsButton = &ShadowedButton(p, "FiveStarsButton", {0, -170}, {620, 160}, kGold, kGoldShadow,
                                             screen.fiveStarsTMP, screen.fiveStarsShadowTMP);
    // A quieter button than the one above: a single pale caption with no shadow, so it is put
    // together here and not by ShadowedButton.
    Button& meh = UiBuild::LabelButton(p, "MehButton", "", kCentre, {0, -350}, {420, 120}, kMeh, nullptr);
    if (Transform* label = meh.transform().Find("Label")) label->gameObject().SetActive(false);
    screen.mehTMP = &Words(meh.transform(), "Caption", 48, {0, 0}, {420, 120}, kPale, true);
    screen.mehButton = &meh;
}

void BuildFeedback(Transform& root, KV_RateUsManager& screen) {
    RectTransform& panel = Panel(root, "FeedbackPopup", 900);
    screen.feedbackPopup = &panel;
    Transform& p = panel.transform();
    screen.weLoveYourFeedbackTMP = &Words(p, "WeLoveYourFeedback", 64, {0, 300}, {800, 120}, kWhite, true);
    Image& mail = UiBuild::Panel(p, "MailIcon", kCentre, {0, 130}, {170, 170}, kWhite);
    mail.sprite = "ui/mail.svg";
    mail.raycastTarget = false;
    screen.feedbackPopupDescriptionTMP = &Words(p, "Description", 42, {0, -40}, {760, 140}, kPale, false);
    screen.submitButton = &ShadowedButton(p, "SubmitButton", {0, -210}, {560, 150}, kGold, kGoldShadow,
                                          screen.submitTMP, screen.submitShadowTMP);
    Button& cancel = UiBuild::LabelButton(p, "CancelButton", "", kCentre, {0, -360}, {380, 110}, kMeh, nullptr);
    if (Transform* label = cancel.transform().Find("Label")) label->gameObject().SetActive(false);
    screen.cancelTMP = &Words(cancel.transform(), "Caption", 46, {0, 0}, {380, 110}, kPale, true);
    screen.cancelButton = &cancel;
}

}  // namespace

void Build(Scene& scene) {
    MetaScreenBuild::ThemeSky(scene);

    GameObject& canvas = UiBuild::Canvas(scene, "UIRateUs", 20);
    canvas.SetActive(false);  // wakes once wired
    KV_RateUsManager& screen = canvas.AddComponent<KV_RateUsManager>();
    screen.canvasGroup = &canvas.AddComponent<CanvasGroup>();
    // Comes before the popups so that it lies under them and dims just the sky.
    UiBuild::Fill(canvas.transform, "Shade", kShade);
    BuildQuestion(canvas.transform, screen);
    BuildFeedback(canvas.transform, screen);
    canvas.SetActive(true);
}

}  // namespace RateUsScene
