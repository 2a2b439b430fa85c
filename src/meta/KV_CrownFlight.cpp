/*
 * Sends a handful of crown images across a canvas from one point to another. Each crown is a new
 * object that pops up, flies and destroys itself on arrival, so the caller has nothing to clean
 * up. Crowns are staggered by a fixed gap, with the delays set up front in one loop.
 */
#include "meta/KV_CrownFlight.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/time/Random.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_Cues.h"

namespace KV_CrownFlight {

namespace {
constexpr float kFlightSeconds = 0.6f;
constexpr float kSize = 84;
const Color kGold = Math::Rgba(255, 206, 70);

/// Canvas point (y down) as an offset from the canvas's top-left corner (y up).
Vector2 Offset(Vector2 canvas) { return {canvas.x, -canvas.y}; }
}  // namespace

int RandomCount() { return Random::Range(3, 6); }

void Fly(Transform& canvas, Vector2 from, Vector2 to, int count) {
    for (int i = 0; i < count; ++i) {
        // Each crown leaves from a slightly different spot so they read as several.
        const Vector2 start = from + Vector2(Random::Range(-60.0f, 60.0f), Random::Range(-30.0f, 30.0f));
        RectTransform& place = RectTransform::Create("FlyingCrown" + std::to_string(i), &canvas);
        place.SetAnchor({0, 1});
        place.SetAnchoredPosition(Offset(start));
        place.sizeDelta = {kSize, kSize};
        Image& crown = place.gameObject().AddComponent<Image>();
        crown.sprite = "ui/crown.svg";
        crown.color = kGold;
        // Keeps a passing crown from catching taps meant for the buttons below it.
        crown.raycastTarget = false;
        Ref<RectTransform> rt = RectTransform::Of(crown.gameObject());
        Ref<GameObject> go = &crown.gameObject();
        // Hidden at zero size until its own delay has passed.
        crown.transform().localScale = Vector3(0.0f);
        const float delay = kGapSeconds * float(i);
        TransformTween::Scale(crown.transform(), 1.0f, 0.2f).SetEase(Ease::OutBack).SetDelay(delay).OnStart([] {
            PlaySound(Sound::Pickup);
        });
        // The flight starts once the 0.2 s growth is over, so crown i lands 0.8 s after its delay.
        // Only the start is scattered; all crowns meet at the same end point.
        Tween::Value(Offset(start), Offset(to), kFlightSeconds,
                     [rt](Vector2 p) {
                         if (rt) rt->SetAnchoredPosition(p);
                     })
            .SetEase(Ease::InCubic)
            .SetDelay(delay + 0.2f)
            .SetTarget(crown.gameObject())
            .OnComplete([go] {
                if (go) Object::Destroy(go.Get());
            });
    }
}

}  // namespace KV_CrownFlight
