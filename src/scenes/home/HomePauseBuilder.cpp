// The pause screen of a run: over the darkened run, its title, a big resume button and a smaller
// one that leaves the run.
#include "scenes/home/HomeOverlays.h"

#include "flow/KV_UIPause.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"

namespace HomeOverlays {

KV_UIPause& BuildPause(Scene& scene) {
    GameObject& canvas = UiBuild::Canvas(scene, "UIPause", 35);
    canvas.SetActive(false);  // wakes, wired, when the manager shows it
    KV_UIPause& screen = canvas.AddComponent<KV_UIPause>();
    screen.UIPause = &canvas.AddComponent<CanvasGroup>();
    UiBuild::Fill(canvas.transform, "Backdrop", kRunOverlayBackdrop);
    Text& title = UiBuild::Label(canvas.transform, "Title", "", 130, {0.5f, 0.5f}, {0, 430}, {1000, 180});
    title.bold = true;
    screen.gamePausedTMP = &title;
    screen.resumeButton =
        &UiBuild::IconButton(canvas.transform, "ResumeButton", "ui/round_play.svg", {0.5f, 0.5f}, {0, 20}, 400, {});
    screen.backButton =
        &UiBuild::IconButton(canvas.transform, "BackButton", "ui/round_home.svg", {0.5f, 0.5f}, {0, -400}, 220, {});
    return screen;
}

}  // namespace HomeOverlays
