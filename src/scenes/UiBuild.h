#pragma once
// Small builders the scene files use to lay out their interface: a canvas, panels, labels and
// buttons with the game's look. Positions follow RectTransform: anchors 0..1 with y up, offsets in
// canvas pixels.

#include <functional>
#include <string>

#include "platform/core/Math.h"

class Button;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Text;
class Transform;

namespace UiBuild {

/// A screen-space canvas at the root of `scene`, fitted to the safe area of the display.
GameObject& Canvas(Scene& scene, const std::string& name, int sortOrder);
/// An empty rectangle of `size` pinned at `anchor` (0..1, y up) with `offset` from it.
RectTransform& Rect(Transform& parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size);
/// A full-parent rectangle of `color`.
Image& Fill(Transform& parent, const std::string& name, Color color);
/// A rectangle of `size` pinned at `anchor` (0..1, y up) with `offset` from it.
Image& Panel(Transform& parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size, Color color);
/// A label of `size` pinned like a panel.
Text& Label(Transform& parent, const std::string& name, const std::string& text, int fontSize, Vector2 anchor,
            Vector2 offset, Vector2 size);
/// A rounded button with a centred label; `onClick` (may be empty) runs on each click.
Button& LabelButton(Transform& parent, const std::string& name, const std::string& label, Vector2 anchor,
                    Vector2 offset, Vector2 size, Color color, std::function<void()> onClick);
/// The label shows the text under `key` in the current language, now and after every language change.
Text& Localize(Text& label, const std::string& key);
/// The same for the caption of a LabelButton.
Button& Localize(Button& labelButton, const std::string& key);
/// A square icon button (sprite under assets/sprites, tinted white); `onClick` may be empty.
Button& IconButton(Transform& parent, const std::string& name, const std::string& sprite, Vector2 anchor,
                   Vector2 offset, float size, std::function<void()> onClick);

}  // namespace UiBuild
