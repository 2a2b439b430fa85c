/*
 * Fills the home scene in a fixed order: the run's world, dragon and power-ups first, then six
 * overlays, and last the manager that holds a pointer to each overlay. The overlays are made by
 * HomeOverlays; the code here only connects them.
 */
#include "scenes/HomeScene.h"

#include "dragon/KV_RunDragonBuilder.h"
#include "flow/KV_UIFlash.h"
#include "flow/KV_UIGameplay.h"
#include "flow/KV_UIManager.h"
#include "flow/KV_UIPause.h"
#include "flow/KV_UIRevive.h"
#include "flow/KV_UITitle.h"
#include "presentation/KV_UIHome.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "powerups/KV_RunPowerUpsBuilder.h"
#include "scenes/home/HomeOverlays.h"
#include "world/KV_RunWorldBuilder.h"

namespace HomeScene {

void Build(Scene& scene) {
    BuildRunWorld(scene);
    BuildRunDragon(scene);
    BuildRunPowerUps(scene);
    GameObject& managerObject = scene.CreateGameObject("UIManager");
    // The overlays exist before the manager wakes, so its first frame can show the right one.
    KV_UITitle& title = HomeOverlays::BuildTitle(scene);
    KV_UIHome& home = HomeOverlays::BuildHome(scene);
    KV_UIGameplay& hud = HomeOverlays::BuildHud(scene);
    KV_UIRevive& revive = HomeOverlays::BuildRevive(scene);
    KV_UIPause& pause = HomeOverlays::BuildPause(scene);
    KV_UIFlash& flash = HomeOverlays::BuildFlash(scene);
    // The fields below are filled after the component is added, so code that runs during
    // AddComponent can't read them yet.
    KV_UIManager& ui = managerObject.AddComponent<KV_UIManager>();
    ui.UITitle = &title;
    ui.UIHome = &home;
    ui.UIGameplay = &hud;
    ui.UIRevive = &revive;
    ui.UIPause = &pause;
    ui.UIFlash = &flash;
}

}  // namespace HomeScene
