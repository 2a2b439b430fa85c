/*
 * Free functions without state of their own: each starts tweens on the button or text it is given
 * and returns at once. The realTime flag goes straight to the tweens, which then ignore the time
 * scale. Fades are tied to the graphic and growth to the transform, so killing one leaves the
 * other running.
 */
#include "flow/KV_RunOverlay.h"

#include "platform/core/Transform.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "presentation/KV_ButtonFeedback.h"

namespace KV_RunOverlay {

namespace {
constexpr float kShrinkSeconds = 0.35f;
// Equal to the punch's length, so the shrink starts as the punch ends and is over at 0.7 s.
constexpr float kShrinkDelay = 0.35f;
constexpr float kTextFadeSeconds = 0.5f;
constexpr float kWayOutFadeSeconds = 1.5f;
constexpr float kWayOutGrowSeconds = 1.0f;

Graphic* PictureOf(const Button& button) {
    if (button.targetGraphic) return button.targetGraphic.Get();
    return button.GetComponent<Graphic>();
}

void FadeInGraphic(Graphic& graphic, float seconds, Ease ease, bool realTime) {
    Ref<Graphic> target = &graphic;
    // Kill comes before the reset, or an older fade could write over the zero alpha.
    TweenManager::Get().Kill(graphic);
    graphic.color.a = 0;
    Tween::Value(0.0f, 1.0f, seconds,
                 [target](float a) {
                     if (target) target->color.a = a;
                 })
        .SetEase(ease)
        .SetUpdate(realTime)
        .SetTarget(graphic);
}
}  // namespace

void PressFeedback(Transform& button, Vector3 punch, bool isBack, bool realTime) {
    KV_ButtonFeedback::Play(button, isBack, punch, realTime);
    TransformTween::Scale(button, 0.0f, kShrinkSeconds)
        .SetEase(Ease::OutQuad)
        .SetDelay(kShrinkDelay)
        .SetUpdate(realTime);
}

void Accent(Button& button, Color accent) {
    if (Graphic* picture = PictureOf(button)) picture->color = accent;
}

void FadeIn(Text& text, bool realTime) { FadeInGraphic(text, kTextFadeSeconds, Ease::OutQuad, realTime); }

// The tween is handed back so that a caller can chain on it, as ShowWayOut does with OnComplete.
Tween Grow(Button& button, float seconds, bool elastic, bool realTime) {
    Transform& t = button.transform();
    // A quick return finds the last press's shrink still going.
    TweenManager::Get().Kill(t);
    t.localScale = Vector3(0.0f);
    Tween grow = TransformTween::Scale(t, 1.0f, seconds);
    grow.SetEase(elastic ? Ease::OutElastic : Ease::OutQuad).SetUpdate(realTime);
    return grow;
}

void ShowWayOut(Button& button) {
    if (Graphic* picture = PictureOf(button)) FadeInGraphic(*picture, kWayOutFadeSeconds, Ease::OutQuad, true);
    Ref<Button> target = &button;
    // Nothing here turns interactable off, so the button has to arrive that way. Presses open at 1
    // s, when the picture, fading for 1.5 s, is at about 0.89 alpha.
    Grow(button, kWayOutGrowSeconds, false, true).OnComplete([target] {
        if (target) target->interactable = true;
    });
}

}  // namespace KV_RunOverlay
