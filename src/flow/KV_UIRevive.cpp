#include "flow/KV_UIRevive.h"

#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_RunOverlayFeedback.h"
#include "flow/KV_UIManager.h"
#include "platform/core/Runtime.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_RequestedNames.h"
#include "services/KV_AdvertisingManager.h"
#include "world/KV_Theme.h"

namespace {

// A button's picture: the graphic it tints by state, else the one on its own object.
Graphic* ImageOf(const Button& button) {
    if (button.targetGraphic) return button.targetGraphic.Get();
    return button.GetComponent<Graphic>();
}

void SetAlpha(Graphic* graphic, float alpha) {
    if (graphic) graphic->color.a = alpha;
}

void CrossFadeUISource() {
    if (KV_AudioManager::instance) KV_AudioManager::instance->CrossFadeUISource();
}

void GoToPostgame() {
    if (KV_GameManager::instance) KV_GameManager::instance->Postgame();
}

}  // namespace

void KV_UIRevive::Awake() {
    if (reviveTMP) reviveTMP->text = Localization::Translate("S_HOME.REVIVE.REVIVE");
    if (!UIManager) UIManager = FindObjectOfType<KV_UIManager>();
}

void KV_UIRevive::OnEnable() {
    if (reviveButton) {
        reviveButton->interactable = true;
        reviveButton->AddListener([this] { ReviveButtonHandler(); });
    }
    if (backButton) {
        backButton->interactable = false;
        backButton->AddListener([this] { BackButtonHandler(); });
    }
    // The video's answer comes back to whoever holds the Revive reward; while shown, that is us.
    if (KV_AdvertisingManager::instance) {
        Ref<KV_UIRevive> self = this;
        KV_AdvertisingManager::instance->SetRewardOwner(AdRewardType::Revive, {this,
                                                                               [self] {
                                                                                   if (self) self->AdWatchedHandler();
                                                                               },
                                                                               [self] {
                                                                                   if (self) self->AdSkippedHandler();
                                                                               }});
    }
}

void KV_UIRevive::OnDisable() {
    if (reviveButton) reviveButton->RemoveAllListeners();
    if (backButton) backButton->RemoveAllListeners();
    if (KV_AdvertisingManager::instance) KV_AdvertisingManager::instance->ClearRewardOwner(AdRewardType::Revive, *this);
    StopTick();
}

void KV_UIRevive::Show() {
    const KV_GameMode* mode = KV_GameMode::instance;
    if (mode && mode->currentTheme) {
        const Color accent = mode->currentTheme->UIAccentColor;
        if (reviveTMP) reviveTMP->color = accent;
        for (Button* button : {reviveButton.Get(), backButton.Get()})
            if (Graphic* image = button ? ImageOf(*button) : nullptr) image->color = accent;
    }
    if (UIRevive) UIRevive->interactable = true;
    if (KV_AudioManager::instance) KV_AudioManager::instance->PlayAudioClip(Sound::Click);

    if (reviveTMP) {
        Ref<Text> label = reviveTMP;
        SetAlpha(label.Get(), 0);
        Tween::Value(0.0f, 1.0f, 0.5f, [label](float a) { SetAlpha(label.Get(), a); })
            .SetEase(Ease::OutQuad)
            .SetTarget(*label);
    }
    if (reviveButton) {
        reviveButton->transform().localScale = Vector3(0.0f);
        TransformTween::Scale(reviveButton->transform(), 1.0f, 1.5f).SetEase(Ease::OutElastic);
    }
    Ref<KV_UIRevive> self = this;
    if (fluidTransform) {
        Ref<RectTransform> fluid = fluidTransform;
        const auto setLevel = [fluid](float y) {
            if (fluid) fluid->SetAnchoredPosition({fluid->anchoredPosition().x, y});
        };
        setLevel(kFluidFull);
        // Game time: the pause of a started video holds the fluid where it is.
        Tween::Value(kFluidFull, kFluidEmpty, timeToRevive, setLevel)
            .SetEase(Ease::Linear)
            .SetDelay(kFluidDelay)
            .SetTarget(*fluid)
            .OnComplete([self] {
                if (self) self->TimerEnd();
            });
    }
    if (backButton) {
        // The way out comes in slowly, on real time, and only takes a press once it has grown.
        Ref<Graphic> image = ImageOf(*backButton);
        SetAlpha(image.Get(), 0);
        if (image)
            Tween::Value(0.0f, 1.0f, 1.5f, [image](float a) { SetAlpha(image.Get(), a); })
                .SetUpdate(true)
                .SetTarget(*image);
        Ref<Button> back = backButton;
        back->transform().localScale = Vector3(0.0f);
        TransformTween::Scale(back->transform(), 1.0f, 1.0f).SetEase(Ease::OutQuad).SetUpdate(true).OnComplete([back] {
            if (back) back->interactable = true;
        });
    }
    timerSoundOn = true;
    if (tick_) StopCoroutine(tick_);
    tick_ = StartCoroutine(Tick());
}

Routine KV_UIRevive::Tick() {
    while (timerSoundOn) {
        if (KV_AudioManager::instance) {
            KV_AudioManager::instance->PlayAudioClip(Sound::Heart);
            KV_AudioManager::instance->PlayAudioClip(Sound::Timer);
        }
        co_await WaitForSeconds(1.0);
    }
}

void KV_UIRevive::StopTick() {
    timerSoundOn = false;
    if (tick_) StopCoroutine(tick_);
    tick_ = 0;
}

void KV_UIRevive::ButtonsOff() {
    if (reviveButton) reviveButton->interactable = false;
    if (backButton) backButton->interactable = false;
}

void KV_UIRevive::Feedback(Button& button) {
    KV_RunOverlayFeedback::Play(button.transform(), scalePunch, false, false);
}

void KV_UIRevive::ReviveButtonHandler() {
    if (reviveButton) Feedback(*reviveButton);
    KV_AdvertisingManager* ads = KV_AdvertisingManager::instance;
    // No video to show: the offer stays and the fluid keeps draining.
    if (!ads || !ads->IsInitialized() || !ads->IsRewardedVideoReady()) return;
    ButtonsOff();
    StopTick();
    CrossFadeUISource();
    ads->ShowRewardedVideo(AdRewardType::Revive);
    if (KV_GameMode::instance) KV_GameMode::instance->Pause();
}

void KV_UIRevive::TimerEnd() {
    // Once the video has been asked for, its answer decides, not the fluid.
    if (!reviveButton || !reviveButton->interactable) return;
    ButtonsOff();
    if (KV_GameMode::instance) KV_GameMode::instance->Unpause();
    StopTick();
    CrossFadeUISource();
    Log("<b><color=orange>TIMER GOT TO 0 => AD SKIPPED ► PLAYER NOT REVIVED</color></b>");
    GoToPostgame();
}

void KV_UIRevive::BackButtonHandler() {
    StopTick();
    CrossFadeUISource();
    if (backButton) Feedback(*backButton);
    if (backButtonPressed) return;
    backButtonPressed = true;
    if (reviveButton) reviveButton->interactable = false;
    GoToPostgame();
}

void KV_UIRevive::AdSkippedHandler() {
    ButtonsOff();
    if (KV_GameMode::instance) KV_GameMode::instance->Unpause();
    StopTick();
    CrossFadeUISource();
    Log("<b><color=orange>AD SKIPPED ► PLAYER NOT REVIVED</color></b>");
    GoToPostgame();
}

void KV_UIRevive::AdWatchedHandler() {
    if (KV_GameMode::instance) KV_GameMode::instance->Unpause();
    if (KV_GameManager::instance) KV_GameManager::instance->Revived();
    Log("<b><color=orange>AD WATCHED ► PLAYER REVIVED</color></b>");
}
