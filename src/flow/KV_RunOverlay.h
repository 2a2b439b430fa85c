#pragma once
// What the run's revive and pause overlays share: the way their buttons answer a press, and the
// way their texts and buttons come in. The pause overlay runs all of it on real time, since the
// game is paused under it.

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

class Button;
class Text;
class Transform;

namespace KV_RunOverlay {
/// The house's sound ("Cancel" for a back button) and haptic, a punch of `punch` from scale 1
/// over 0.35 s, then the button shrinks away over 0.35 s (the overlay is about to go).
void PressFeedback(Transform& button, Vector3 punch, bool isBack, bool realTime);
/// The theme's accent on a button's picture: the graphic it tints by state, else its own.
void Accent(Button& button, Color accent);
/// The text fades in from nothing over 0.5 s.
void FadeIn(Text& text, bool realTime);
/// The button grows from nothing over `seconds`, elastic or easing out.
Tween Grow(Button& button, float seconds, bool elastic, bool realTime);
/// The way out comes in slowly on real time: its picture fades in over 1.5 s while it grows over
/// 1 s, and it takes a press only once it has grown.
void ShowWayOut(Button& button);
}  // namespace KV_RunOverlay
