/*
 * Runs a timed offer to continue after a death and turns its outcome into either a revive or the
 * post-game screen. Enabling hooks up the buttons and claims the answer to the Revive video; Show
 * then starts the draining fluid and the repeating heartbeat sound. Tapping revive with a video
 * ready switches both buttons off, stops the sound and pauses the game, after which one of the two
 * ad handlers carries on. The revive button's interactable flag doubles as shared state: once it
 * is off, an emptied fluid no longer ends the run.
 */
#include "flow/KV_UIRevive.h"

#include <utility>

#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_RunOverlay.h"
#include "flow/KV_UIManager.h"
#include "platform/core/Runtime.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_RequestedNames.h"
#include "services/KV_AdvertisingManager.h"
#include "world/KV_Theme.h"
#include "presentation/KV_Cues.h"
#include "presentation/KV_LocalizedText.h"

namespace {

void CrossFadeUISource() {
    if (KV_AudioManager::instance) KV_AudioManager::instance->CrossFadeUISource();
}

void GoToPostgame() {
    if (KV_GameManager::instance) KV_GameManager::instance->Postgame();
}

}  // namespace

void KV_UIRevive::Awake() {
    if (reviveTMP) KV_LocalizedText::Set(*reviveTMP, "S_HOME.REVIVE.REVIVE");
    if (!UIManager) UIManager = FindObjectOfType<KV_UIManager>();
}

// Listeners are added on each enable and removed in OnDisable, so a later showing does not run a
// handler twice per tap. The back button starts disabled here and is handed to ShowWayOut by Show.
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
        // The callbacks hold a Ref instead of a bare this, so they can test it when the answer
        // arrives and do nothing if it is empty.
        Ref<KV_UIRevive> self = this;
        KV_AdvertisingManager::RewardOwner owner;
        owner.owner = this;
        owner.watched = [self] {
            if (self) self->AdWatchedHandler();
        };
        owner.skipped = [self] {
            if (self) self->AdSkippedHandler();
        };
        KV_AdvertisingManager::instance->SetRewardOwner(AdRewardType::Revive, std::move(owner));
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
        if (reviveButton) KV_RunOverlay::Accent(*reviveButton, accent);
        if (backButton) KV_RunOverlay::Accent(*backButton, accent);
    }
    if (UIRevive) UIRevive->interactable = true;
    PlaySound(Sound::Click);
    if (reviveTMP) KV_RunOverlay::FadeIn(*reviveTMP, false);
    if (reviveButton) KV_RunOverlay::Grow(*reviveButton, 1.5f, true, false);
    if (fluidTransform) {
        Ref<RectTransform> fluid = fluidTransform;
        const auto setLevel = [fluid](float y) {
            if (fluid) fluid->SetAnchoredPosition({fluid->anchoredPosition().x, y});
        };
        // The full level is set by hand because the tween waits 1.5 s first. With the default 4 s
        // drain the fluid is empty 5.5 s after Show; halfway, at 3.5 s, linear easing puts it at
        // 360 - 740 * 0.5 = -10.
        setLevel(kFluidFull);
        Ref<KV_UIRevive> self = this;
        // Game time: the pause of a started video holds the fluid where it is.
        Tween::Value(kFluidFull, kFluidEmpty, timeToRevive, setLevel)
            .SetEase(Ease::Linear)
            .SetDelay(kFluidDelay)
            .SetTarget(*fluid)
            .OnComplete([self] {
                if (self) self->TimerEnd();
            });
    }
    if (backButton) KV_RunOverlay::ShowWayOut(*backButton);
    // The flag must be set before the coroutine starts, since Tick tests it first. An older loop
    // is stopped because the shared flag would keep both running and double the sounds.
    timerSoundOn = true;
    if (tick_) StopCoroutine(tick_);
    tick_ = StartCoroutine(Tick());
}

// The flag is read again only after each one-second wait, which is why StopTick also stops the
// coroutine itself.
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
    KV_RunOverlay::PressFeedback(button.transform(), scalePunch, false, false);
}

void KV_UIRevive::ReviveButtonHandler() {
    if (reviveButton) Feedback(*reviveButton);
    KV_AdvertisingManager* ads = KV_AdvertisingManager::instance;
    // No video to show: the offer stays and the fluid keeps draining.
    if (!ads || !ads->IsInitialized() || !ads->IsRewardedVideoReady()) return;
    // Turning the buttons off before asking for the video prevents a second request and makes
    // TimerEnd return early if the fluid still reaches the bottom.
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

// Only the first press reaches the post-game screen. Turning the revive button off keeps TimerEnd
// from going there again when the fluid, which is still draining, runs out.
void KV_UIRevive::BackButtonHandler() {
    StopTick();
    CrossFadeUISource();
    if (backButton) Feedback(*backButton);
    if (backButtonPressed) return;
    backButtonPressed = true;
    if (reviveButton) reviveButton->interactable = false;
    GoToPostgame();
}

// Undoes the pause that ReviveButtonHandler set when it started the video, then ends the run as
// TimerEnd does.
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
