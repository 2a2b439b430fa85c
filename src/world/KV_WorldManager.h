#pragma once
// Applies a theme to the run's scene (sky, stars, mist, clouds, scenery, water, bubbles, music),
// keeps the current world and theme in step with the game mode, and picks random worlds and themes
// for new runs and rifts. One per gameplay scene, found by type.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/time/Routine.h"

class Camera;
class GameObject;
class KV_CloudSystem;
class KV_DriftEmitter;
class KV_SkyImage;
class KV_Theme;
class KV_TileManager;
class KV_UIManager;
class KV_World;

class KV_WorldManager : public Component {
public:
    /// Seconds of game time between a theme change's flash and the new theme.
    static constexpr float kThemeChangeDelay = 0.5f;

    std::vector<const KV_World*> worlds;
    const KV_World* currentWorld = nullptr;
    const KV_Theme* currentTheme = nullptr;
    /// The scene's camera, looked up when a theme is applied. The scenery draws fixed to the view,
    /// so it needs no camera of its own.
    Ref<Camera> mainCamera;
    Ref<KV_SkyImage> sky;
    Ref<GameObject> stars;
    Ref<KV_DriftEmitter> mist, mistBehind;  ///< each inside a parent object shown by hasMist
    Ref<KV_CloudSystem> cloudSystem;
    Ref<GameObject> environmentParent;  ///< holds the sceneries, the current theme's shown
    Ref<GameObject> waterEffect;
    Ref<GameObject> bubblesEffect;  ///< may be absent

    /// Applies the game mode's current theme on the first frame.
    void Start() override;

    /// Applies `theme` at once.
    void InitialGenerateTheme(const KV_Theme* theme);
    /// Flashes the screen, waits, applies `theme`; with changeWorldInstantly the towers are rebuilt.
    void GenerateTheme(const KV_Theme* theme, bool changeWorldInstantly);
    /// A world drawn uniformly from `worlds`, stored as the manager's current world.
    const KV_World* RandomWorld();
    /// A theme of the manager's current world other than its current theme where possible.
    const KV_Theme* RandomTheme();
    void CheckWater();
    void CheckBubbles();
    /// Makes the scenery of every theme of `worlds` not made yet, switched off, so that a rift
    /// only switches sceneries (the run's towers are made at the same moment).
    void ParkEveryScenery();

private:
    struct ParkedScenery {
        const KV_Theme* theme = nullptr;
        Ref<GameObject> root;
    };
    Routine DelayedTheme(const KV_Theme* theme, bool changeWorldInstantly);
    void ApplyMist(KV_DriftEmitter* emitter, const KV_Theme& theme);

    // Found on the first theme change and kept: the interface belongs to another scene.
    Ref<KV_UIManager> ui_;
    Ref<KV_TileManager> tiles_;
    std::vector<ParkedScenery> sceneries_;  ///< under environmentParent, the current one shown
};
