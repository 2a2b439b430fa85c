// The run's heads-up display.
#include "scenes/home/HomeOverlays.h"

#include "flow/KV_UIGameplay.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"

namespace HomeOverlays {

KV_UIGameplay& BuildHud(Scene& scene) {
    GameObject& canvas = UiBuild::Canvas(scene, "UIGameplay", 25);
    KV_UIGameplay& hud = canvas.AddComponent<KV_UIGameplay>();
    CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;  // the run is flown through the HUD
    hud.group = &group;
    Text& score = UiBuild::Label(canvas.transform, "Score", "0", 150, {0.5f, 1}, {0, -200}, {600, 200});
    score.bold = true;
    hud.scoreTMP = &score;
    hud.crownsTMP = &UiBuild::Label(canvas.transform, "Crowns", "0", 64, {0.5f, 1}, {0, -330}, {400, 90});
    canvas.SetActive(false);
    return hud;
}

}  // namespace HomeOverlays
