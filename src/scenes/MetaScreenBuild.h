#pragma once
// Pieces the screens around the run share: the sky behind them, the back button in
// the top-left corner and the crowns counter at the top.

#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Text.h"

class Button;
class Image;
class Text;
class KV_CurrencyCounters;
class Scene;
class Transform;
struct MaterialProperties;

namespace MetaScreenBuild {

/// A picture of `sprite` (under assets/sprites) that touches pass through.
Image& Picture(Transform& parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 offset,
               Vector2 size, Color color = Color(1.0f));
/// A bold label in `color`.
Text& Caption(Transform& parent, const std::string& name, const std::string& text, int fontSize, Vector2 anchor,
              Vector2 offset, Vector2 size, Color color, HorizontalAlignment align = HorizontalAlignment::Center);
/// A sky gradient behind the whole screen (drawn in the world, under any 3D egg).
void Sky(Scene& scene, const MaterialProperties& material);
/// The current theme's sky behind the whole screen, or a night sky when the screen is opened on
/// its own (no theme chosen yet).
void ThemeSky(Scene& scene);
/// The back arrow in the top-left corner.
Button& BackButton(Transform& parent);
/// How a crowns counter looks on its screen: the pill behind it and the two colours of its count.
struct CounterLook {
    Color shade{0.05f, 0.04f, 0.1f, 0.55f};
    Color primary = Math::Rgba(255, 214, 92);
    Color secondary = Math::Rgba(255, 243, 227);
};
/// The crowns counter (every screen's): a crown and the balance on a dark pill.
KV_CurrencyCounters& CrownsCounter(Transform& parent, Vector2 anchor, Vector2 offset, const CounterLook& look = {});

}  // namespace MetaScreenBuild
