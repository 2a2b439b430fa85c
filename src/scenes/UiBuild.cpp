/*
 * Builds interface pieces by creating a child RectTransform and adding the components that draw it
 * or take clicks. Panel, Label and both button builders get their pinned rectangle from Rect,
 * while Fill stretches over its parent instead. LabelButton also calls Label for its caption,
 * which Localize later finds again through the button's children. No state is kept here: each
 * builder returns a reference to what it made, so a scene can go on adjusting it.
 */
#include "scenes/UiBuild.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/KV_LocalizedText.h"
#include "presentation/KV_UICanvas_SafeArea.h"

namespace UiBuild {

RectTransform& Rect(Transform& parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size) {
    RectTransform& rt = RectTransform::Create(name, &parent);
    rt.SetAnchor(anchor);
    // With the pivot in the middle, the offset leads from the anchor to the rectangle's centre.
    // Anchor {0.5, 1}, offset {0, -90} and size {1000, 90} thus cover 45 to 135 pixels below the
    // parent's top edge.
    rt.pivot = {0.5f, 0.5f};
    rt.SetAnchoredPosition(offset);
    rt.sizeDelta = size;
    return rt;
}

GameObject& Canvas(Scene& scene, const std::string& name, int sortOrder) {
    GameObject& go = scene.CreateGameObject(name);
    // The screen lies in the part of the display safe from notches (on the desktop, all of it).
    RectTransform& safe = go.AddComponent<RectTransform>();
    safe.Stretch();
    // The global scope prefix is needed because the function Canvas hides the class of the same
    // name here.
    go.AddComponent<::Canvas>().SetSortOrder(sortOrder);
    KV_UICanvas_SafeArea& fitter = go.AddComponent<KV_UICanvas_SafeArea>();
    // The fitter has to know its rectangle before ApplySafeArea runs.
    fitter.SafePanelRect = &safe;
    fitter.ApplySafeArea();
    return go;
}

Image& Fill(Transform& parent, const std::string& name, Color color) {
    RectTransform& rt = RectTransform::Create(name, &parent);
    rt.Stretch();
    Image& img = rt.gameObject().AddComponent<Image>();
    img.color = color;
    return img;
}

Image& Panel(Transform& parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size, Color color) {
    RectTransform& rt = Rect(parent, name, anchor, offset, size);
    Image& img = rt.gameObject().AddComponent<Image>();
    img.sprite = "ui/panel.svg";
    img.color = color;
    return img;
}

Text& Label(Transform& parent, const std::string& name, const std::string& text, int fontSize, Vector2 anchor,
            Vector2 offset, Vector2 size) {
    RectTransform& rt = Rect(parent, name, anchor, offset, size);
    Text& label = rt.gameObject().AddComponent<Text>(text);
    label.fontSize = fontSize;
    return label;
}

Button& LabelButton(Transform& parent, const std::string& name, const std::string& label, Vector2 anchor,
                    Vector2 offset, Vector2 size, Color color, std::function<void()> onClick) {
    RectTransform& rt = Rect(parent, name, anchor, offset, size);
    Image& img = rt.gameObject().AddComponent<Image>();
    img.sprite = "ui/button.svg";
    img.color = color;
    Button& button = rt.gameObject().AddComponent<Button>();
    // An empty std::function tests false and would throw if called, so it is not registered.
    if (onClick) button.AddListener(std::move(onClick));
    // The caption covers the whole button, and its font is 40 percent of the height, cut to an
    // integer: a height of 96 gives 38.
    Text& text = Label(rt.transform(), "Label", label, int(size.y * 0.4f), {0.5f, 0.5f}, {0, 0}, size);
    text.bold = true;
    return button;
}

Text& Localize(Text& label, const std::string& key) {
    KV_LocalizedText::Set(label, key);
    return label;
}

Button& Localize(Button& labelButton, const std::string& key) {
    // A button with no Text below it, such as one fresh from IconButton, comes back unchanged.
    if (Text* caption = labelButton.gameObject().GetComponentInChildren<Text>(true)) Localize(*caption, key);
    return labelButton;
}

Button& IconButton(Transform& parent, const std::string& name, const std::string& sprite, Vector2 anchor,
                   Vector2 offset, float size, std::function<void()> onClick) {
    RectTransform& rt = Rect(parent, name, anchor, offset, {size, size});
    Image& img = rt.gameObject().AddComponent<Image>();
    img.sprite = sprite;
    Button& button = rt.gameObject().AddComponent<Button>();
    if (onClick) button.AddListener(std::move(onClick));
    return button;
}

}  // namespace UiBuild
