// The pause screen of a run.
#include "scenes/home/HomeOverlays.h"

#include "flow/KV_UIPause.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/UiBuild.h"

namespace HomeOverlays {

KV_UIPause& BuildPause(Scene& scene) {
    GameObject& canvas = UiBuild::Canvas(scene, "UIPause", 35);
    KV_UIPause& screen = canvas.AddComponent<KV_UIPause>();
    screen.UIPause = &canvas.AddComponent<CanvasGroup>();
    canvas.SetActive(false);
    return screen;
}

}  // namespace HomeOverlays
