/*
 * Puts together a run that can be played without the home scene. It first makes sure that the
 * managers exist, then writes the chosen dragon, world and theme into the game mode, builds the UI
 * root with its HUD and adds the world, dragon and power-up parts. The switch to the home state is
 * queued last, once everything it may touch is in place.
 */
#include "dragon/KV_RunTestScene.h"

#include "dragon/KV_RunDragonBuilder.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_UIGameplay.h"
#include "flow/KV_UIManager.h"
#include "content/KV_Database.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "powerups/KV_RunPowerUpsBuilder.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_VFXManager.h"
#include "presentation/KV_VibrationManager.h"
#include "services/KV_GameServicesManager.h"
#if __has_include("world/KV_RunWorldBuilder.h")
#include "world/KV_RunWorldBuilder.h"
#define KV_RUN_TEST_HAS_WORLD 1
#endif

namespace {
template <typename T>
T* Manager(Scene& scene, const char* name) {
    // A manager that already exists is reused and `name` is then ignored, so building the scene
    // again adds no second one.
    if (T::instance) return T::instance;
    scene.CreateGameObject(name).AddComponent<T>();
    return T::instance;
}
}  // namespace

void BuildRunTestScene(Scene& scene, const KV_RunTestSettings& settings) {
    const KV_Database& db = KV_Database::Get();
    KV_GameManager* game = Manager<KV_GameManager>(scene, "GameManager");
    KV_GameMode* mode = Manager<KV_GameMode>(scene, "GameMode");
    Manager<KV_PersistenceManager>(scene, "PersistenceManager");
    Manager<KV_AudioManager>(scene, "AudioManager");
    Manager<KV_VFXManager>(scene, "VFXManager");
    Manager<KV_VibrationManager>(scene, "VibrationManager");
    Manager<KV_GameServicesManager>(scene, "GameServicesManager");

    mode->currentDragon = db.GetDragon(settings.dragonId);
    mode->currentWorld = db.FindWorld(settings.worldId);
    if (mode->currentWorld && !mode->currentWorld->themes.empty()) {
        const auto& themes = mode->currentWorld->themes;
        // The modulo keeps the index inside the list: with 5 themes, index 7 picks theme 2. A
        // missing world, or one without themes, leaves the current theme as it was.
        mode->currentTheme = themes[size_t(settings.themeIndex) % themes.size()];
    }

    GameObject& ui = scene.CreateGameObject("UIManager");
    auto& uiManager = ui.AddComponent<KV_UIManager>();
    uiManager.UIGameplay = &scene.CreateGameObject("UIGameplay", &ui.transform).AddComponent<KV_UIGameplay>();

#ifdef KV_RUN_TEST_HAS_WORLD
    BuildRunWorld(scene);
#endif
    BuildRunDragon(scene);
    BuildRunPowerUps(scene);
    // The game manager enters Boot on its first frame; the run opens on the home state after it.
    if (game)
        game->Invoke("OpenRunTest", 0.0f, [] {
            // The instance is looked up again because this runs later, when the manager may be
            // gone.
            if (KV_GameManager::instance) KV_GameManager::instance->ChangeState(GameState::Home);
        });
}
