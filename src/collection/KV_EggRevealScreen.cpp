/*
 * Plays the effects of an egg reveal through optional references, so a screen with a part unset
 * just goes without that effect. The derived screen decides the order of the effects and supplies
 * LookIndex, from which ChangeColors picks one entry in each colour list. Tweens are tied to the
 * object they change, so restarting an effect first kills the one still running there. ShowName
 * comes last in the chain, because the end of its fade makes the button usable again.
 */
#include "collection/KV_EggRevealScreen.h"

#include <algorithm>

#include "collection/KV_Egg.h"
#include "collection/KV_EggAnimator.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Random.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/KV_LocalizedText.h"

namespace {
// An index past the end gives the last entry: with 3 colours, index 5 reads entry 2. The empty
// list is handled first because size() - 1 would wrap round to a huge number.
Color ColorAtOrBlack(const std::vector<Color>& list, size_t index) {
    if (list.empty()) return Color(0, 0, 0, 1);
    return list[std::min(index, list.size() - 1)];
}
}  // namespace

void KV_EggRevealScreen::Update() {
    const bool pressed = Input::GetKeyDown(SDLK_ESCAPE) || Input::GetKeyDown(SDLK_SPACE) ||
                         Input::GetKeyDown(SDLK_RETURN) || Input::GetKeyDown(SDLK_KP_ENTER);
    // The keys go through the button's own click, so they run the same listener as a press and do
    // nothing while SetButtonUsable(false) holds.
    if (pressed && button && button->IsInteractable()) button->Click();
}

void KV_EggRevealScreen::Connect(std::function<void()> onPress) {
    if (button) token_ = button->AddListener(std::move(onPress));
}

void KV_EggRevealScreen::Disconnect() {
    if (button) button->RemoveListener(token_);
}

void KV_EggRevealScreen::SetButtonUsable(bool usable) {
    if (button) button->interactable = usable;
}

void KV_EggRevealScreen::ChangeColors() {
    const size_t k = LookIndex();
    if (virtualCamera) virtualCamera->backgroundColor = ColorAtOrBlack(cameraBackgroundColors, k);
    if (outerBackgroundMaterial) {
        outerBackgroundMaterial->SetColor("_OuterColor", ColorAtOrBlack(outerBackgroundColors, k));
        outerBackgroundMaterial->SetColor("_RaysColor", ColorAtOrBlack(particleColors, k));
    }
    for (const Ref<ParticleSystem>& p : particles) {
        if (!p) continue;
        p->startColor = ColorRange(ColorAtOrBlack(particleColors, k));
        p->gameObject().SetActive(true);
        // Particles already in the air keep their old colour, so they are cleared after the new
        // start colour is set and before playing again.
        p->Clear();
        p->Play();
    }
}

void KV_EggRevealScreen::FlashScreen() {
    Ref<Image> image = flash;
    if (!image) return;
    TweenManager::Get().Kill(*image);
    Tween::Value(1.0f, 0.0f, 0.5f, [image](float a) {
        if (image) image->color.a = a;
    }).SetTarget(*image);
}

void KV_EggRevealScreen::ZoomCamera(float from, float to, float seconds, Ease ease) {
    Ref<Camera> cam = virtualCamera;
    if (!cam) return;
    // A zoom still running would keep writing the size, so it is killed before the start size is
    // set.
    TweenManager::Get().Kill(*cam);
    cam->orthographicSize = from;
    Tween::Value(from, to, seconds,
                 [cam](float size) {
                     if (cam) cam->orthographicSize = size;
                 })
        .SetEase(ease)
        .SetTarget(*cam);
}

void KV_EggRevealScreen::PlayRainbowRaysParticles() {
    if (rainbowRaysParticles) {
        rainbowRaysParticles->gameObject().SetActive(true);
        rainbowRaysParticles->Play();
        rainbowRaysParticles->Emit(60);
    }
    if (std::shared_ptr<Material> m = outerBackgroundMaterial) {
        // The rays fade has an id of its own because its target is the whole screen: killing by
        // target here would also stop the screen's other tweens.
        TweenManager::Get().Kill("RevealRays");
        Tween::Value(m->GetFloat("_RaysAlpha", 0.0f), 1.0f, 0.6f, [m](float a) { m->SetFloat("_RaysAlpha", a); })
            .SetId("RevealRays")
            .SetTarget(*this);
    }
}

void KV_EggRevealScreen::PlayJumpyAnimationLooped() {
    if (eggAnimator) {
        eggAnimator->speed = 1.0f;
        eggAnimator->Play(KV_EggAnimator::kJumpy);
    }
    // Each hop books the next one 2 to 4 seconds later, so the loop runs until the pending invoke
    // is cancelled.
    Invoke("PlayJumpyAnimationLooped", Random::Range(2.0f, 4.0f), [this] { PlayJumpyAnimationLooped(); });
}

void KV_EggRevealScreen::ShowName(KV_LocalizedText::Composer name) {
    Ref<Text> label = eggNameTMP;
    if (!label) {
        // Without a label there is no fade whose end could enable the button, so it is enabled at
        // once.
        SetButtonUsable(true);
        return;
    }
    KV_LocalizedText::Set(*label, std::move(name));
    TweenManager::Get().Kill(*label);
    Tween::Value(label->color.a, 1.0f, 0.75f,
                 [label](float a) {
                     if (label) label->color.a = a;
                 })
        .SetDelay(0.5f)
        .OnComplete([this] { SetButtonUsable(true); })
        .SetTarget(*label);
}

void KV_EggRevealScreen::DressObtainedEgg(const KV_Egg& egg, Vector3 scale) {
    if (!obtainedEggRenderer) return;
    obtainedEggRenderer->material = std::make_shared<Material>(egg.material);
    obtainedEggRenderer->transform().localScale = scale;
}
