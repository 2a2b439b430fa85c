/*
 * Runs the mystery egg scene as a timeline of named invokes that ends in Reveal, which the button
 * can also reach early. OnEnable draws the egg and records it in the save, and Start then dresses
 * the scene for that egg and books the steps. isOpen divides the button's two meanings: while
 * false a press skips to the reveal, and once true a press leads on. Both ways into Reveal set
 * isOpen first. The shared camera, flash, rays and name effects come from the base screen.
 */
#include "collection/KV_MisteryEggOpeningManager.h"

#include <algorithm>
#include <array>

#include "collection/KV_Egg.h"
#include "collection/KV_EggAnimator.h"
#include "collection/KV_EggManager.h"
#include "collection/KV_InterfaceChannel.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/KV_LogTags.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_Cues.h"
#include "persistence/KV_SaveAccess.h"

namespace {

Color ColorAtOrWhite(const std::vector<Color>& list, size_t index) {
    if (list.empty()) return Color(1.0f);
    return list[std::min(index, list.size() - 1)];
}

}  // namespace

std::string KV_MisteryEggOpeningManager::EggName(const KV_Egg& egg) {
    static constexpr std::array<const char*, 6> kKeys = {
        "S_MYSTERY_EGG_OPENING.EGG_COMMON", "S_MYSTERY_EGG_OPENING.EGG_UNCOMMON",  "S_MYSTERY_EGG_OPENING.EGG_RARE",
        "S_MYSTERY_EGG_OPENING.EGG_EPIC",   "S_MYSTERY_EGG_OPENING.EGG_LEGENDARY", "S_MYSTERY_EGG_OPENING.EGG_MYTHIC"};
    // Ids 1 to 6 map to entries 0 to 5, so id 6 reads the last key. Any other id falls through to
    // the egg's own name.
    if (egg.id >= 1 && egg.id <= 6) return Localization::Translate(kKeys[size_t(egg.id - 1)]);
    return egg.name;
}

// A negative id is raised to 0 before the cast, which would otherwise turn it into a huge index.
// With no egg the look is entry 1, since entry 0 is the unopened look used by ChangeColorsDefault.
size_t KV_MisteryEggOpeningManager::LookIndex() const { return eggInside ? size_t(std::max(eggInside->id, 0)) : 1; }

void KV_MisteryEggOpeningManager::OnEnable() {
    isOpen = false;
    SetButtonUsable(false);
    // Connected on each enable, because OnDisable removes the listener.
    Connect([this] { OnSkipButtonPressed(); });
    if (eggCounterCanvasGroup) eggCounterCanvasGroup->alpha = 0;
    // Enabling the component again must not draw a second egg or spend another mystery egg, so the
    // draw happens once per instance.
    if (drawn_) return;
    drawn_ = true;
    KV_SaveData* save = CurrentSave();
    eggInside = KV_EggManager::instance ? KV_EggManager::instance->GetEggFromMisteryEgg() : nullptr;
    if (!save || !eggInside) {
        Log(LogTag::Egg, "No mystery egg can be opened: no save or no egg registry", LogLevel::Error);
        return;
    }
    // The egg is the player's from this moment, whether or not the reveal is watched.
    save->AddEgg(*eggInside);
    // The count falls before the reveal, so what ShowObtainedEgg and the button later read is what
    // remains: with 3 pending at the start, the counter shows x2.
    save->RemoveMisteryEgg();
}

void KV_MisteryEggOpeningManager::OnDisable() { Disconnect(); }

void KV_MisteryEggOpeningManager::Start() {
    if (eggNameTMP) {
        // Completing a running fade writes its final alpha, so the label is made transparent only
        // afterwards.
        TweenManager::Get().Complete(*eggNameTMP);
        eggNameTMP->color.a = 0;
    }
    if (!eggInside) {
        // Nothing to reveal: the button only leads on.
        isOpen = true;
        SetButtonUsable(true);
        return;
    }
    DressObtainedEgg(*eggInside, eggInside->eggScale * kEggBaseScale);
    ChangeColorsDefault();
    if (whiteEggMaterial) {
        whiteEggMaterial->SetFloat("_Dissolve", 0.0f);
        whiteEggMaterial->SetColor("_EggColor", ColorAtOrWhite(dissolveColors, size_t(eggInside->id)));
    }
    PlayRayShinesParticles();

    InitialCameraZoomIn();
    PlayLightAnimation();
    // The first half second cannot be skipped. The delays here all count from Start, not from the
    // step before.
    Invoke("EnableSkipButton", 0.5f, [this] { EnableSkipButton(); });
    Invoke("DissolveWhiteEgg", 1.0f, [this] { DissolveWhiteEgg(); });
    Invoke("PlayHeavyAnimation", 1.5f, [this] { PlayHeavyAnimation(); });
    Invoke("DissolveSound", 2.0f, [this] { DissolveSound(); });
    Invoke("DisableQuestionMark", 2.5f, [this] {
        DisableQuestionMark();
        PlayJumpyAnimation();
    });
    // This zoom lasts 0.15 s, so it ends at 4.15 s, just as Reveal takes over with the camera at
    // size 0.1.
    Invoke("CameraZoomIn", 4.0f, [this] { CameraZoomIn(); });
    Invoke("EggOpen", kRevealTime, [this] {
        EggOpen();
        Reveal();
    });
}

void KV_MisteryEggOpeningManager::Update() {
    KV_EggRevealScreen::Update();
    // The question mark shows only once the camera has drawn back far enough to frame the egg.
    if (Text* mark = misteryEggQuestionMark ? misteryEggQuestionMark->GetComponent<Text>() : nullptr)
        if (virtualCamera) mark->color.a = std::clamp((virtualCamera->orthographicSize - 3.5f) / 1.5f, 0.0f, 1.0f);
}

// Entry 0 of each list is the look before the reveal. ChangeColors later replaces it with the
// entry for the drawn egg.
void KV_MisteryEggOpeningManager::ChangeColorsDefault() {
    if (virtualCamera) virtualCamera->backgroundColor = ColorAtOrWhite(cameraBackgroundColors, 0);
    if (outerBackgroundMaterial)
        outerBackgroundMaterial->SetColor("_OuterColor", ColorAtOrWhite(outerBackgroundColors, 0));
    for (const Ref<ParticleSystem>& p : particles)
        if (p) p->startColor = ColorRange(ColorAtOrWhite(particleColors, 0));
}

void KV_MisteryEggOpeningManager::PlayRayShinesParticles() {
    // A hint of what is inside: the shine behind the mystery egg takes the drawn egg's colour.
    if (!outerBackgroundMaterial || !eggInside) return;
    outerBackgroundMaterial->SetColor("_RaysColor", ColorAtOrWhite(raysGradients, size_t(eggInside->id)));
    outerBackgroundMaterial->SetFloat("_RaysAlpha", 0.45f);
}

// OutBack swings a little past size 5 before settling there.
void KV_MisteryEggOpeningManager::InitialCameraZoomIn() { ZoomCamera(0.1f, 5.0f, 2.0f, Ease::OutBack); }

void KV_MisteryEggOpeningManager::PlayLightAnimation() {
    if (misteryEggAnimator) misteryEggAnimator->Play(KV_EggAnimator::kLightShake);
}

void KV_MisteryEggOpeningManager::EnableSkipButton() { SetButtonUsable(true); }

void KV_MisteryEggOpeningManager::DissolveWhiteEgg() {
    if (whiteEgg) whiteEgg->SetActive(true);
    // Starting at 1 s and lasting 3 s, the dissolve is complete at 4 s, when the camera closes in.
    // Its target is this screen, so a skip can stop it with Kill(*this).
    if (std::shared_ptr<Material> m = whiteEggMaterial)
        Tween::Value(0.0f, 1.0f, 3.0f, [m](float d) { m->SetFloat("_Dissolve", d); })
            .SetEase(Ease::Linear)
            .SetTarget(*this);
    KV_InterfaceChannel::PlayClip(Sound::Shiny);
}

void KV_MisteryEggOpeningManager::PlayHeavyAnimation() {
    if (misteryEggAnimator) misteryEggAnimator->Play(KV_EggAnimator::kHeavyShake);
}

void KV_MisteryEggOpeningManager::DissolveSound() { PlaySound(Sound::EggOpening); }

void KV_MisteryEggOpeningManager::DisableQuestionMark() {
    if (misteryEggQuestionMark) misteryEggQuestionMark->SetActive(false);
}

void KV_MisteryEggOpeningManager::PlayJumpyAnimation() {
    if (misteryEggAnimator) misteryEggAnimator->Play(KV_EggAnimator::kJumpy);
}

void KV_MisteryEggOpeningManager::CameraZoomIn() { ZoomCamera(5.0f, 0.1f, 0.15f, Ease::OutQuad); }

void KV_MisteryEggOpeningManager::EggOpen() { isOpen = true; }

// Reached from the timer or from a skip, so it relies on no earlier step having run. CameraPan
// follows ShowObtainedEgg, and its ZoomCamera kills whatever zoom is still running on the camera,
// including the opening one after an early skip.
void KV_MisteryEggOpeningManager::Reveal() {
    ChangeColors();
    FlashScreen();
    ShowObtainedEgg();
    CameraPan();
    PlayRainbowRaysParticles();
    PlayJumpyAnimationLooped();
}

void KV_MisteryEggOpeningManager::ShowObtainedEgg() {
    PlaySound(Sound::ShinyWin);
    const KV_SaveData* save = CurrentSave();
    const int pending = save ? save->misteryEggs : 0;
    if (Ref<CanvasGroup> group = eggCounterCanvasGroup) {
        TweenManager::Get().Kill(*group);
        group->alpha = 0;
        // With nothing left to open the counter stays at alpha 0.
        if (pending > 0) {
            if (eggCounterTMP) eggCounterTMP->text = "x" + std::to_string(pending);
            Tween::Value(0.0f, 1.0f, 1.0f,
                         [group](float a) {
                             if (group) group->alpha = a;
                         })
                .SetDelay(0.5f)
                .SetTarget(*group);
        }
    }
    // The shimmer normally still sounds from DissolveWhiteEgg. A skip within the first second
    // comes before that step, so it is started here.
    if (!KV_InterfaceChannel::IsPlaying()) KV_InterfaceChannel::PlayClip(Sound::Shiny);
    if (virtualCamera) virtualCamera->orthographicSize = 0.1f;
    if (misteryEgg) misteryEgg->SetActive(false);
    if (whiteEgg) whiteEgg->SetActive(false);
    if (misteryEggQuestionMark) misteryEggQuestionMark->SetActive(false);
    if (obtainedEgg) obtainedEgg->SetActive(true);
    // The name is built when the composer runs, not here. The lambda captures the egg itself, not
    // this screen.
    if (const KV_Egg* egg = eggInside) ShowName([egg] { return EggName(*egg); });
}

void KV_MisteryEggOpeningManager::CameraPan() { ZoomCamera(0.1f, 5.0f, 0.5f, Ease::OutCubic); }

void KV_MisteryEggOpeningManager::OnSkipButtonPressed() {
    PlaySound(Sound::Click);
    PlayHaptic(Haptic::Selection);
    if (!isOpen) {
        isOpen = true;
        // The button stays off until ShowName's fade ends, 0.5 s of delay plus 0.75 s of fading,
        // so a quick double press cannot skip the reveal and leave at once.
        SetButtonUsable(false);
        // The pending steps must go before Reveal, or the timed EggOpen step would reveal the egg
        // a second time. Cancelling after Reveal would also drop the next hop that
        // PlayJumpyAnimationLooped books.
        CancelInvoke();
        // Also before Reveal, because the rays fade started there has this screen as its target
        // and would be killed with the rest.
        TweenManager::Get().Kill(*this);
        if (misteryEggAnimator) TweenManager::Get().Complete(misteryEggAnimator->transform());
        Reveal();
        return;
    }
    KV_InterfaceChannel::FadeOut();
    // Stops a second press from starting the scene change twice.
    SetButtonUsable(false);
    const KV_SaveData* save = CurrentSave();
    if (save && save->misteryEggs > 0) {
        // The next one, without a state change: where the player came from stays as it was.
        Runtime::Current().UnloadScene(kSceneName);
        Runtime::Current().LoadSceneAdditive(kSceneName);
        return;
    }
    Leave();
}

void KV_MisteryEggOpeningManager::Leave() {
    KV_GameManager* game = KV_GameManager::instance;
    if (!game) return;
    // An unknown or empty origin falls through to Home.
    const std::string from = KV_GameMode::instance ? KV_GameMode::instance->fromScene : "";
    if (from == "S_Store")
        game->Store(true);
    else if (from == "S_Progression")
        game->Progression(true);
    else
        game->Home(true);
}
