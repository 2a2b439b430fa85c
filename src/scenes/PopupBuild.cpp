/*
 * Turns a Settings value into a wired KV_Popup under the given parent. The panel's height is
 * summed first from the rows that will be present, then the rows are placed by a cursor moving
 * down from the top edge, so both passes must agree on rows and gaps. Along the way each label,
 * image and button is stored in the popup's fields. The root stays inactive until all of that is
 * done, and the owner's answers are attached to the two buttons as their click actions.
 */
#include "scenes/PopupBuild.h"

#include "platform/core/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/KV_Popup.h"
#include "scenes/UiBuild.h"
#include "presentation/KV_ButtonClickAnimation.h"

namespace PopupBuild {

namespace {

// The panel's rows, top to bottom, in canvas pixels.
constexpr float kWidth = 880, kPadding = 70, kGap = 36, kButtonsGap = 56;
constexpr float kTitle = 170, kSubtitle = 100, kPicture = 250, kPriceRow = 128, kCounterRow = 130, kButtons = 150;

const Color kPriceBack = Math::Rgba(28, 22, 52);
const Color kCancel = Math::Rgba(84, 74, 128);
const Color kConfirm = Math::Rgba(92, 178, 104);

// An empty key means no words, so it is never sent to the translation lookup.
std::string Words(const std::string& key) { return key.empty() ? std::string() : Localization::Translate(key); }

// Calling an empty std::function throws, so an answer the owner left unset becomes a call that
// does nothing.
std::function<void()> OrNothing(const std::function<void()>& call) {
    return call ? call : [] {};
}

// The label reads its key again when the language changes.
void Localize(Text& label, const std::string& key) {
    // Labels without a key keep the text they have, such as the confirm caption of a counter popup
    // that sets no rightKey.
    if (!key.empty()) UiBuild::Localize(label, key);
}

// The result is dereferenced at once, so the button must already have a Text beneath it.
Text& CaptionOf(Button& button) { return *button.gameObject().GetComponentInChildren<Text>(true); }

}  // namespace

KV_Popup& Build(Transform& parent, const Settings& s) {
    // A counter brings the price row with it even if the owner left hasPrice false. The height,
    // the rows and popup.hasPrice all use this combined value, not the setting.
    const bool hasPrice = s.hasPrice || s.hasCounter;
    const bool hasSubtitle = !s.subtitleKey.empty();
    // Counts the same rows that are placed below; a row added in one place must be added in the
    // other. With nothing optional it is 70 + 170 + 36 + 250 + 56 + 150 + 70 = 802. A counter adds
    // 36 + 128 for its price row and 36 + 130 for itself, giving 1132.
    float height = kPadding + kTitle + kGap + kPicture + kButtonsGap + kButtons + kPadding;
    if (hasSubtitle) height += kGap + kSubtitle;
    if (hasPrice) height += kGap + kPriceRow;
    if (s.hasCounter) height += kGap + kCounterRow;

    RectTransform& root = RectTransform::Create(s.name, &parent);
    root.Stretch();
    GameObject& go = root.gameObject();
    go.SetActive(false);  // wakes wired, at the end
    CanvasGroup& group = go.AddComponent<CanvasGroup>();
    KV_Popup& popup = go.AddComponent<KV_Popup>();
    popup.myCanvasGroup = &group;
    popup.detailsSprite = s.picture;
    popup.hasSubtitle = hasSubtitle;
    popup.hasPrice = hasPrice;
    popup.price = s.price;
    popup.hasSlider = s.hasCounter;
    popup.isError = s.isError;
    popup.isTransactional = s.isTransactional;
    popup.isNest = s.isNest;
    popup.getUIColor = s.getUIColor;
    popup.primaryColor = s.primaryColor;
    popup.secondaryColor = s.secondaryColor;
    popup.crownSprite = "ui/crown.svg";

    // The overlay takes every touch outside the panel while the popup is up.
    popup.fullscreenDark = &UiBuild::Fill(root.transform(), "FullscreenDark", Color(0, 0, 0, 0));

    Image& panelImage =
        UiBuild::Panel(root.transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {kWidth, height}, Color(1, 1, 1, 1));
    panelImage.sprite = "ui/popup_panel.svg";
    RectTransform& panel = *RectTransform::Of(panelImage.gameObject());
    popup.popupTransform = &panel;
    Transform& p = panel.transform();

    float y = kPadding;  // from the panel's top edge down
    // Returns the centre of the next row and moves the cursor past it and one gap, so call it once
    // per row, in top-to-bottom order. The title comes back at -(70 + 85) = -155 and leaves y at
    // 276. Values are negative because the rows are anchored to the panel's top edge.
    auto row = [&y](float rowHeight) {
        const float centre = -(y + rowHeight * 0.5f);
        y += rowHeight + kGap;
        return Vector2{0, centre};
    };

    popup.titleText = Words(s.titleKey);
    Text& title = UiBuild::Label(p, "Title", popup.titleText, 58, {0.5f, 1}, row(kTitle), {kWidth - 120, kTitle});
    title.bold = true;
    popup.titleTMP = &title;
    Localize(title, s.titleKey);

    if (hasSubtitle) {
        popup.subtitleText = Words(s.subtitleKey);
        popup.subtitleTMP = &UiBuild::Label(p, "Subtitle", popup.subtitleText, 40, {0.5f, 1}, row(kSubtitle),
                                            {kWidth - 140, kSubtitle});
        Localize(*popup.subtitleTMP, s.subtitleKey);
    }

    Image& picture = UiBuild::Panel(p, "Picture", {0.5f, 1}, row(kPicture), {kPicture, kPicture}, Color(1, 1, 1, 1));
    picture.raycastTarget = false;
    popup.detailsImage = &picture;

    if (hasPrice) {
        Image& back = UiBuild::Panel(p, "PriceCounterPanel", {0.5f, 1}, row(kPriceRow), {188, kPriceRow}, kPriceBack);
        back.sprite = "ui/pill.svg";
        RectTransform& priceRow = *RectTransform::Of(back.gameObject());
        popup.priceCounterPanel = &priceRow;
        Image& icon = UiBuild::Panel(priceRow.transform(), "Icon", {0, 0.5f}, {70, 0}, {92, 92}, Color(1, 1, 1, 1));
        icon.sprite = popup.crownSprite;
        popup.iconImage = &icon;
        Text& price = UiBuild::Label(priceRow.transform(), "Price", s.price, 80, {1, 0.5f}, {-12, 0}, {60, kPriceRow});
        price.bold = true;
        // With its pivot on the right, the price box ends 12 pixels inside the 188-wide pill and
        // spans 116 to 176, starting exactly where the 92-wide icon centred at 70 ends.
        RectTransform::Of(price.gameObject())->pivot = {1, 0.5f};
        popup.priceTMP = &price;
    }

    if (s.hasCounter) {
        RectTransform& counter = RectTransform::Create("Counter", &p);
        counter.SetAnchor({0.5f, 1});
        counter.SetAnchoredPosition(row(kCounterRow));
        counter.sizeDelta = {kWidth - 120, kCounterRow};
        // The step buttons hold a Ref, so a press after the popup is gone does nothing.
        Ref<KV_Popup> self = &popup;
        Button& minus = UiBuild::IconButton(counter.transform(), "MinusButton", "ui/minus.svg", {0.5f, 0.5f}, {-230, 0},
                                            120, [self] {
                                                if (self) self->MinusButton();
                                            });
        Button& plus =
            UiBuild::IconButton(counter.transform(), "PlusButton", "ui/plus.svg", {0.5f, 0.5f}, {230, 0}, 120, [self] {
                if (self) self->PlusButton();
            });
        // The counter's steps give the plain press feedback: the popup has none of its own for them.
        minus.gameObject().AddComponent<KV_ButtonClickAnimation>();
        plus.gameObject().AddComponent<KV_ButtonClickAnimation>();
        Text& count =
            UiBuild::Label(counter.transform(), "ShinyCounter", "1", 96, {0.5f, 0.5f}, {0, 0}, {260, kCounterRow});
        count.bold = true;
        popup.shinyCounter = &count;
    }

    // The last row already added kGap, so only the difference is added to make the space above the
    // buttons kButtonsGap: 20 more on top of 36.
    y += kButtonsGap - kGap;
    // Taken once and shared, because a second call to row would put the right button on a lower
    // line than the left.
    const Vector2 buttons = row(kButtons);
    Button& left = UiBuild::LabelButton(p, "LeftButton", Words(s.leftKey), {0.5f, 1}, {-200, buttons.y},
                                        {360, kButtons}, kCancel, OrNothing(s.onLeft));
    Button& right = UiBuild::LabelButton(p, "RightButton", Words(s.rightKey), {0.5f, 1}, {200, buttons.y},
                                         {360, kButtons}, kConfirm, OrNothing(s.onRight));
    popup.leftOptionButton = &left;
    popup.rightOptionButton = &right;
    popup.leftOptionTMP = &CaptionOf(left);
    popup.rightOptionTMP = &CaptionOf(right);
    Localize(*popup.leftOptionTMP, s.leftKey);
    Localize(*popup.rightOptionTMP, s.rightKey);
    // Read back after Localize has run, so the popup's stored captions equal what the labels hold
    // at this point.
    popup.leftOptionText = popup.leftOptionTMP->text;
    popup.rightOptionText = popup.rightOptionTMP->text;

    // Must stay after the last field is set, since the popup's components first become active
    // here.
    go.SetActive(true);
    return popup;
}

}  // namespace PopupBuild
