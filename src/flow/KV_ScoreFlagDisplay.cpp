/*
 * EnableFlag stores the colour it shows, and DisableFlag reads it back to choose the matching
 * announcement and burst.
 */
#include "flow/KV_ScoreFlagDisplay.h"

#include <memory>

#include "flow/KV_UIGameplay.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_VFXManager.h"
#include "presentation/KV_Cues.h"

void KV_ScoreFlagDisplay::Awake() { UIGameplay = FindObjectOfType<KV_UIGameplay>(true); }

void KV_ScoreFlagDisplay::EnableFlag(bool isRed) {
    // Stored before the renderer check, so the colour is right even without a drawing.
    isFlagRed = isRed;
    if (!meshRenderer) return;
    // Made on first use; later calls only swap the texture.
    if (!meshRenderer->material) meshRenderer->material = std::make_shared<Material>("ScoreFlag");
    meshRenderer->material->SetTexture("_MainTex", isRed ? redFlag : blueFlag);
    meshRenderer->gameObject().SetActive(true);
}

// Plays its effects on every call, whether or not a flag was showing, so call it once per beaten
// score.
void KV_ScoreFlagDisplay::DisableFlag() {
    if (meshRenderer) meshRenderer->gameObject().SetActive(false);
    if (UIGameplay) UIGameplay->ShowHighscore(isFlagRed);
    if (KV_VFXManager::instance)
        KV_VFXManager::instance->EmitFromPosition(isFlagRed ? Effect::ScoreFlag_Red : Effect::ScoreFlag_Blue,
                                                  transform().position());
    PlaySound(Sound::ChestWoodBreak);
    PlayHaptic(Haptic::LightImpact);
}
