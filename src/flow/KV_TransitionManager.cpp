/*
 * Runs each screen change as one coroutine: close the wipe, wait until it covers the screen, end
 * slow motion, swap the content scenes, then open again. The wipe itself is a material value that
 * tweens write and an overlay drawer reads. The runtime's sceneLoaded event keeps currentScene up
 * to date, which the next cross-fade uses to know what to unload.
 */
#include "flow/KV_TransitionManager.h"

#include "flow/KV_GameMode.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/render/CircleWipe.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "powerups/KV_PowerUpManager.h"
#include "presentation/KV_AudioManager.h"
#include "world/KV_World.h"

namespace {
constexpr int kWipeSortOrder = 10000;  // above every interface canvas
}

void KV_TransitionManager::Awake() {
    if (!RegisterSingleton()) return;
    circularMaterial = std::make_shared<Material>("CircularWipe");
    // Starts open, so the drawer skips its work until the first fade.
    circularMaterial->SetFloat("_Cutoff", 1.0f);
    circularMaterial->SetColor("_Color", darkColor);
    randomizeWorld = false;
    // The drawer holds the material itself rather than this object, so it needs nothing from the
    // manager while drawing.
    std::shared_ptr<Material> material = circularMaterial;
    drawerId_ = Renderer::Get().AddDrawer(DrawLayer::Overlay, kWipeSortOrder, [material](SDL_Renderer* r) {
        if (material->GetFloat("_Cutoff", 1.0f) < 1.0f) CircleWipe::Draw(r, *material);
    });
}

void KV_TransitionManager::OnEnable() {
    sceneLoadedToken_ = Runtime::Current().sceneLoaded.Subscribe([this](Scene& s) { SceneLoaded(s); });
}

void KV_TransitionManager::OnDisable() { Runtime::Current().sceneLoaded.Unsubscribe(sceneLoadedToken_); }

void KV_TransitionManager::OnDestroy() {
    // A zero id means Awake returned early and registered no drawer; the renderer may also be
    // absent by now.
    if (drawerId_)
        if (auto* renderer = Runtime::Current().FindModule<Renderer>()) renderer->RemoveDrawer(drawerId_);
}

float KV_TransitionManager::cutoff() const { return circularMaterial ? circularMaterial->GetFloat("_Cutoff", 1) : 1; }

void KV_TransitionManager::LoadLoading() { pendingLoad_ = Runtime::Current().LoadSceneAdditive("S_Loading"); }

void KV_TransitionManager::SetColor(bool isLight) {
    circularMaterial->SetColor("_Color", isLight ? lightColor : darkColor);
}

void KV_TransitionManager::FadeIn(bool isLight) {
    // Both fades share this target, and completing the running one brings the cutoff to its end
    // before the new one starts from its fixed value.
    TweenManager::Get().Complete(*this);
    std::shared_ptr<Material> m = circularMaterial;
    Tween::Value(1.0f, 0.0f, duration, [m](float v) { m->SetFloat("_Cutoff", v); })
        .SetEase(Ease::OutCubic)
        .SetUpdate(true)
        .SetTarget(*this);
    SetColor(isLight);
}

void KV_TransitionManager::FadeOut(bool isLight) {
    TweenManager::Get().Complete(*this);
    std::shared_ptr<Material> m = circularMaterial;
    // Runs on game time, so it would stand still at time scale 0; CrossFadeRoutine unpauses first.
    Tween::Value(0.0f, 1.0f, duration, [m](float v) { m->SetFloat("_Cutoff", v); })
        .SetEase(Ease::InCubic)
        .SetTarget(*this);
    SetColor(isLight);
}

void KV_TransitionManager::CrossFadeScene(const std::string& scene, bool isLight) {
    StartCoroutine(CrossFadeRoutine(scene, isLight));
}

// The name is taken by value because the routine outlives the caller's string.
Routine KV_TransitionManager::CrossFadeRoutine(std::string scene, bool isLight) {
    FadeIn(isLight);
    co_await WaitForSecondsRealtime(duration);
    KV_GameMode* mode = KV_GameMode::instance;
    // Pause stores the running time scale here, so a value below 1 means the run was paused in
    // slow motion.
    if (mode && mode->currentTimeScale < 1.0f) {
        // Slow motion was on: end it before the next screen shows.
        if (auto* powerUps = FindOnce(powerUps_)) {
            powerUps->DisableCurrentPowerUp();
            powerUps->KillTimeTweens();
        }
        if (KV_AudioManager::instance && mode->currentWorld)
            KV_AudioManager::instance->CrossFadeClip(mode->currentWorld->audioClip);
        // Has to come before Unpause, which puts this value on the clock; 0.5 would leave the next
        // screen at half speed.
        mode->currentTimeScale = 1.0f;
        mode->Unpause();
    }
    // Must be read before the new scene loads, since SceneLoaded overwrites currentScene.
    if (mode) mode->fromScene = currentScene;
    Runtime& runtime = Runtime::Current();
    if (pendingLoad_ && !pendingLoad_->isDone) {
        // Another cross-fade swapped in this same frame: its scene is not built yet and gives way
        // to this later one (the screen the game state now names); its unload stands.
        runtime.CancelSceneLoad(*pendingLoad_);
    } else if (!currentScene.empty() && runtime.FindScene(currentScene)) {
        runtime.UnloadScene(currentScene);
    }
    pendingLoad_ = runtime.LoadSceneAdditive(scene);
    // With the default duration the whole change takes 0.25 + 0.1 + 0.25 = 0.6 s.
    co_await WaitForSecondsRealtime(0.1);
    // Covers a run paused at normal speed, which skipped the block above.
    if (mode) mode->Unpause();
    FadeOut(isLight);
}

void KV_TransitionManager::SceneLoaded(Scene& scene) {
    currentScene = scene.name();
    if (scene.name() == "S_Home" && randomizeWorld) {
        // The request counts once: it is cleared on the first S_Home load, and later ones keep
        // their world.
        randomizeWorld = false;
        if (KV_GameMode::instance) KV_GameMode::instance->RandomWorld();
    }
}
