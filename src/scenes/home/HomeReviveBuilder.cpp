// The revive screen of a run.
#include "scenes/home/HomeOverlays.h"

#include "flow/KV_UIRevive.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/UiBuild.h"

namespace HomeOverlays {

KV_UIRevive& BuildRevive(Scene& scene) {
    GameObject& canvas = UiBuild::Canvas(scene, "UIRevive", 35);
    KV_UIRevive& screen = canvas.AddComponent<KV_UIRevive>();
    screen.UIRevive = &canvas.AddComponent<CanvasGroup>();
    canvas.SetActive(false);
    return screen;
}

}  // namespace HomeOverlays
