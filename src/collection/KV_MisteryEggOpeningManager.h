#pragma once
// The mystery-egg reveal: as the scene is shown one pending mystery egg becomes the rarity egg
// drawn for it, added to the eggs at once; then a fixed 4.15 s reveal plays, in which a white shell
// dissolves off the egg and the egg bursts into view. The button skips to the end, then leads on:
// to the next pending mystery egg (the scene loads itself again), or back where the player came from.

#include <string>
#include <vector>

#include "collection/KV_EggRevealScreen.h"

class CanvasGroup;

class KV_MisteryEggOpeningManager : public KV_EggRevealScreen {
public:
    static constexpr float kRevealTime = 4.15f;
    static constexpr const char* kSceneName = "S_MisteryEggOpening";

    Ref<KV_EggAnimator> misteryEggAnimator;
    Ref<GameObject> misteryEgg, misteryEggQuestionMark, whiteEgg;
    Ref<MeshRenderer> misteryEggRenderer;
    /// "_Dissolve" (0 solid, 1 gone) and "_EggColor" (the dissolving rim).
    std::shared_ptr<Material> whiteEggMaterial;
    /// The dissolving rim's colour by egg id (entry = id).
    std::vector<Color> dissolveColors;
    /// The shine behind the mystery egg by egg id (entry = id).
    std::vector<Color> raysGradients;
    Ref<CanvasGroup> eggCounterCanvasGroup;
    Ref<Text> eggCounterTMP;
    bool isOpen = false;
    const KV_Egg* eggInside = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void OnSkipButtonPressed();

    // The timed steps.
    void InitialCameraZoomIn();
    void PlayLightAnimation();
    void EnableSkipButton();
    void DissolveWhiteEgg();
    void PlayHeavyAnimation();
    void DissolveSound();
    void DisableQuestionMark();
    void PlayJumpyAnimation();
    void CameraZoomIn();
    void EggOpen();
    void ShowObtainedEgg();
    void CameraPan();
    void ChangeColorsDefault();
    void PlayRayShinesParticles();

    /// The name shown for an egg: the rarity eggs' own words, else the egg's name.
    static std::string EggName(const KV_Egg& egg);

protected:
    size_t LookIndex() const override;

private:
    void Reveal();
    void Leave();
    bool drawn_ = false;
};
