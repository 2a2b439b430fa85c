#include "scenes/SceneRegistry.h"

#include "dragon/KV_Autopilot.h"
#include "flow/GameState.h"
#include "flow/KV_AutoPlayer.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_TransitionManager.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "collection/KV_NotificationsManager.h"
#include "dragon/KV_RunTestScene.h"
#include "presentation/KV_AudioManager.h"
#include "services/KV_AdvertisingManager.h"
#include "services/KV_AnalyticsManager.h"
#include "services/KV_FacebookManager.h"
#include "services/KV_GameServicesManager.h"
#include "services/KV_MobileKitManager.h"
#include "presentation/KV_VibrationManager.h"
#include "presentation/KV_VFXManager.h"
#include "scenes/DailyBonusScene.h"
#include "scenes/DeveloperOverlayBuilder.h"
#include "scenes/GameServicesOverlayBuilder.h"
#include "scenes/HomeScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/NestScene.h"
#include "scenes/PlaceholderScreen.h"
#include "scenes/PostgameScene.h"
#include "scenes/PopupTestScene.h"
#include "scenes/SettingsScene.h"
#include "scenes/ProgressionScene.h"
#include "scenes/QuestsScene.h"
#include "scenes/RateUsScene.h"
#include "scenes/StoreScene.h"
#include "scenes/demo/DemoScene.h"
#include "scenes/eggs/DragonSelectionScene.h"
#include "scenes/eggs/EggObtainedScene.h"
#include "scenes/eggs/EggOpeningScene.h"
#include "scenes/eggs/MisteryEggOpeningScene.h"
#include "collection/KV_EggManager.h"

namespace SceneRegistry {

void RegisterAll(Runtime& runtime) {
    runtime.RegisterScene("S_Loading", LoadingScene::Build);
    runtime.RegisterScene("S_Home", HomeScene::Build);
    runtime.RegisterScene("S_DailyBonus", DailyBonusScene::Build);
    runtime.RegisterScene("S_Postgame", PostgameScene::Build);
    runtime.RegisterScene("S_Nest", NestScene::Build);
    runtime.RegisterScene("S_EggOpening", EggOpeningScene::Build);
    runtime.RegisterScene("S_MisteryEggOpening", MisteryEggOpeningScene::Build);
    runtime.RegisterScene("S_EggObtained", EggObtainedScene::Build);
    runtime.RegisterScene("S_DragonSelection", DragonSelectionScene::Build);
    runtime.RegisterScene("S_Settings", SettingsScene::Build);
    runtime.RegisterScene("S_Quests", QuestsScene::Build);
    runtime.RegisterScene("S_Progression", ProgressionScene::Build);
    runtime.RegisterScene("S_Store", StoreScene::Build);
    runtime.RegisterScene("S_RateUs", RateUsScene::Build);
    // The engine demonstration (--scene S_Demo).
    runtime.RegisterScene("S_Demo", DemoScene::Build);
    // Every other screen of the state table; each gets its real builder with its own work.
    for (int i = 0; i < kGameStateCount; ++i) {
        std::string scene(GameStateScene(GameState(i)));
        if (!runtime.HasSceneBuilder(scene)) runtime.RegisterScene(scene, PlaceholderScreen::Build);
    }
    // A run on its own, for tests, benchmarks and screenshots (--scene S_RunTest).
    runtime.RegisterScene("S_RunTest", [](Scene& scene) { BuildRunTestScene(scene); });
    // The confirmation popup with an owner of its own, for tests and screenshots (--scene S_PopupTest).
    runtime.RegisterScene("S_PopupTest", PopupTestScene::Build);
}

void BuildBase(Runtime& runtime) {
    Scene& base = runtime.BaseScene();
    // Order matters: the managers that others find in their Awake come first.
    base.CreateGameObject("GameMode").AddComponent<KV_GameMode>();
    base.CreateGameObject("AudioManager").AddComponent<KV_AudioManager>();
    base.CreateGameObject("VibrationManager").AddComponent<KV_VibrationManager>();
    base.CreateGameObject("VFXManager").AddComponent<KV_VFXManager>();
    base.CreateGameObject("TransitionManager").AddComponent<KV_TransitionManager>();
    base.CreateGameObject("PersistenceManager").AddComponent<KV_PersistenceManager>();
    base.CreateGameObject("NotificationsManager").AddComponent<KV_NotificationsManager>();
    base.CreateGameObject("EggManager").AddComponent<KV_EggManager>();
    base.CreateGameObject("MobileKitManager").AddComponent<KV_MobileKitManager>();
    base.CreateGameObject("GameServicesManager").AddComponent<KV_GameServicesManager>();
    // The provider's views are drawn by the game: the overlay hears the manager's Show requests.
    GameServicesOverlayBuilder::Build(base);
    DeveloperOverlayBuilder::Build(base);
    base.CreateGameObject("FacebookManager").AddComponent<KV_FacebookManager>();
    base.CreateGameObject("AnalyticsManager").AddComponent<KV_AnalyticsManager>();
    base.CreateGameObject("AdvertisingManager").AddComponent<KV_AdvertisingManager>();
    base.CreateGameObject("GameManager").AddComponent<KV_GameManager>();
    // --autoplay: the pilot flies the runs, the player goes through the screens around them.
    if (KV_Autopilot::autoplay) base.CreateGameObject("AutoPlayer").AddComponent<KV_AutoPlayer>();
}

}  // namespace SceneRegistry
