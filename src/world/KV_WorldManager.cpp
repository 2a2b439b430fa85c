/*
 * Turns a theme into the state of the whole scene. Start and the delayed change both end in
 * InitialGenerateTheme, which switches sceneries, sets sky, mist and clouds, then finds the
 * theme's world and passes both to the game mode before music, water and bubbles follow.
 * sceneries_ keeps one root per theme, so a scenery is built once and afterwards only switched on
 * and off. Random draws read and write the same currentWorld, so a world is drawn before its
 * theme.
 */
#include "world/KV_WorldManager.h"

#include "flow/KV_GameMode.h"
#include "flow/KV_UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/time/Random.h"
#include "presentation/KV_AudioManager.h"
#include "world/KV_CloudSystem.h"
#include "world/KV_DriftEmitter.h"
#include "world/KV_SceneryBuilder.h"
#include "world/KV_SceneryImage.h"
#include "world/KV_SkyImage.h"
#include "world/KV_Theme.h"
#include "world/KV_TileManager.h"
#include "world/KV_World.h"

void KV_WorldManager::Start() {
    if (KV_GameMode::instance && KV_GameMode::instance->currentTheme)
        InitialGenerateTheme(KV_GameMode::instance->currentTheme);
}

void KV_WorldManager::InitialGenerateTheme(const KV_Theme* theme) {
    if (!theme) return;
    mainCamera = Camera::main();
    // The previous scenery is parked (switched off) at once, so exactly one is ever shown, even
    // when two themes are applied in one frame; a theme seen before shows its parked scenery.
    for (const ParkedScenery& parked : sceneries_)
        if (parked.root) parked.root->SetActive(parked.theme == theme);
    // The sky points into the theme rather than holding a copy, so the theme must outlive its use
    // here.
    if (sky) sky->material = &theme->skyMaterial;
    if (stars) stars->SetActive(theme->hasStars);
    ApplyMist(mist.Get(), *theme);
    ApplyMist(mistBehind.Get(), *theme);
    if (KV_CloudSystem* clouds = cloudSystem.Get()) {
        clouds->cloudColor = theme->cloudColor;
        clouds->highLevelCloudsEnabled = theme->hasHighLevelClouds;
        // The two lower cloud levels are the exact opposite of the high one: a theme has either
        // high clouds or mid and low ones.
        clouds->midLevelCloudsEnabled = !theme->hasHighLevelClouds;
        clouds->lowLevelCloudsEnabled = !theme->hasHighLevelClouds;
        clouds->cloudDensity = theme->cloudDensity;
        clouds->windForce = theme->windForce;
        // Runs last, once all the settings above are in place.
        clouds->Setup();
    }
    if (environmentParent) {
        GameObject* scenery = nullptr;
        for (const ParkedScenery& parked : sceneries_)
            if (parked.root && parked.theme == theme) scenery = parked.root.Get();
        // Reached on the first showing of a theme not parked beforehand; recording the root lets
        // later changes find it instead of building again.
        if (!scenery) {
            scenery = &KV_SceneryBuilder::Build(*theme, environmentParent->transform);
            sceneries_.push_back({theme, scenery});
        }
        // The farthest picture joins the sky's cached layer when nothing is drawn between them.
        KV_SceneryImage* farthest = nullptr;
        // Child 0 is taken as the farthest picture, so the order in which the scenery's children
        // are built matters.
        if (!theme->hasStars && !theme->hasMist && scenery->transform.childCount() > 0)
            farthest = scenery->transform.GetChild(0)->gameObject().GetComponent<KV_SceneryImage>();
        if (sky) sky->SetBackdrop(farthest);
    } else if (sky) {
        // Without a scenery parent there is no picture to join, so any earlier backdrop is let go.
        sky->SetBackdrop(nullptr);
    }

    currentTheme = theme;
    const KV_World* world = nullptr;
    for (const KV_World* w : worlds)
        if (w && w->id == theme->worldId) {
            world = w;
            break;
        }
    // Stays null when no world has the theme's id; the game mode then gets null too, and music,
    // water and bubbles keep their last state.
    currentWorld = world;
    if (KV_GameMode* mode = KV_GameMode::instance) {
        mode->currentTheme = theme;
        mode->currentWorld = world;
    }
    if (world && KV_AudioManager::instance) KV_AudioManager::instance->CrossFadeClip(world->audioClip);
    // Both checks read currentWorld, so they must come after it is assigned.
    CheckWater();
    CheckBubbles();
}

void KV_WorldManager::ParkEveryScenery() {
    if (!environmentParent) return;
    for (const KV_World* world : worlds) {
        if (!world) continue;
        for (const KV_Theme* theme : world->themes) {
            if (!theme) continue;
            bool made = false;
            // Themes are matched by pointer, so one already built, including the one on show, is
            // left untouched.
            for (const ParkedScenery& parked : sceneries_) made = made || parked.theme == theme;
            if (made) continue;
            GameObject& root = KV_SceneryBuilder::Build(*theme, environmentParent->transform);
            // Switched off at once, or it would show together with the current scenery.
            root.SetActive(false);
            sceneries_.push_back({theme, &root});
        }
    }
}

void KV_WorldManager::ApplyMist(KV_DriftEmitter* emitter, const KV_Theme& theme) {
    if (!emitter) return;
    emitter->startColor = theme.cloudColor;
    emitter->Stop(true);
    emitter->Play();
    // The parent is switched, not the emitter, so the emitter is restarted even for a theme
    // without mist.
    if (Transform* parent = emitter->transform().parent()) parent->gameObject().SetActive(theme.hasMist);
}

// Returns before the theme has changed; callers must not expect the new currentTheme or
// currentWorld yet.
void KV_WorldManager::GenerateTheme(const KV_Theme* theme, bool changeWorldInstantly) {
    StartCoroutine(DelayedTheme(theme, changeWorldInstantly));
}

Routine KV_WorldManager::DelayedTheme(const KV_Theme* theme, bool changeWorldInstantly) {
    if (KV_UIManager* ui = FindOnce(ui_); ui && theme) ui->ScreenFlash(theme->UIAccentColor);
    co_await WaitForSeconds(kThemeChangeDelay);
    // A null theme skips the flash and changes nothing here, yet the steps below still run.
    InitialGenerateTheme(theme);
    if (KV_UIManager* ui = FindOnce(ui_)) ui->ShowUIGameplay();
    // Comes after the theme is applied, so the new world is already set when the tile manager
    // spawns the next pool.
    if (changeWorldInstantly)
        if (auto* tiles = FindOnce(tiles_)) tiles->ChangeWorldInstantly();
}

const KV_World* KV_WorldManager::RandomWorld() {
    if (worlds.empty()) return currentWorld;
    // Only the world changes here; currentTheme still belongs to the old one until a theme is
    // applied.
    currentWorld = worlds[size_t(Random::Range(0, int(worlds.size())))];
    return currentWorld;
}

const KV_Theme* KV_WorldManager::RandomTheme() {
    if (!currentWorld || currentWorld->themes.empty()) return currentTheme;
    const auto& themes = currentWorld->themes;
    const KV_Theme* drawn = themes[size_t(Random::Range(0, int(themes.size())))];
    // A single theme must return here: if it were also the current one, the redraw loop below
    // would never end.
    if (themes.size() == 1) return drawn;
    while (drawn == currentTheme) drawn = themes[size_t(Random::Range(0, int(themes.size())))];
    return drawn;
}

void KV_WorldManager::CheckWater() {
    // With no current world the effect keeps its last state instead of being switched off.
    if (waterEffect && currentWorld) waterEffect->SetActive(currentWorld->hasWater);
}

void KV_WorldManager::CheckBubbles() {
    if (bubblesEffect && currentWorld) bubblesEffect->SetActive(currentWorld->isUnderwater);
}
