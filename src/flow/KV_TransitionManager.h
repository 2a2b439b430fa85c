#pragma once
// Swaps the content scene behind a full-screen circular wipe. The wipe closes over `duration` of
// real time (so it also runs while paused), the scenes are swapped, and it opens again 0.1 s later.
// Overlapping cross-fades each run their own routine to the end; when two swap in the same frame,
// the later one's scene replaces the earlier one's before it is built, so one content scene shows.

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Singleton.h"
#include "platform/time/Routine.h"

class KV_PowerUpManager;
class Material;
class Scene;
struct SceneLoad;

class KV_TransitionManager : public Singleton<KV_TransitionManager> {
public:
    /// The wipe's material: "_Cutoff" 1 = open, 0 = covered; "_Color" its colour.
    std::shared_ptr<Material> circularMaterial;
    float duration = 0.25f;
    Color darkColor{0.09f, 0.07f, 0.16f, 1.0f};
    Color lightColor{0.98f, 0.95f, 0.88f, 1.0f};
    bool randomizeWorld = false;
    /// The content scene loaded last.
    std::string currentScene;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void LoadLoading();
    /// Starts the cross-fade to `scene`; returns at once.
    void CrossFadeScene(const std::string& scene, bool isLight);
    /// Closes the wipe (real time, OutCubic).
    void FadeIn(bool isLight);
    /// Opens the wipe (game time, InCubic).
    void FadeOut(bool isLight);
    float cutoff() const;

private:
    Routine CrossFadeRoutine(std::string scene, bool isLight);
    void SceneLoaded(Scene& scene);
    void SetColor(bool isLight);

    int drawerId_ = 0;
    uint64_t sceneLoadedToken_ = 0;
    Ref<KV_PowerUpManager> powerUps_;         ///< the run's, found on the first slow-motion hand-over
    std::shared_ptr<SceneLoad> pendingLoad_;  ///< the content scene this manager asked for last
};
