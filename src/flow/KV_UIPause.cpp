/*
 * Drives the pause screen's entrance and its two ways out. OnEnable connects the buttons, Show
 * tints and animates them, and OnDisable disconnects them. Resuming restores the run, the sound
 * and the HUD's pause button before the screen hides itself. Leaving asks the game manager for the
 * next state and does not unpause.
 */
#include "flow/KV_UIPause.h"

#include <SDL.h>

#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_RunOverlay.h"
#include "flow/KV_UIGameplay.h"
#include "flow/KV_UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "presentation/KV_AudioManager.h"
#include "world/KV_Theme.h"
#include "presentation/KV_LocalizedText.h"

void KV_UIPause::Awake() {
    if (gamePausedTMP) KV_LocalizedText::Set(*gamePausedTMP, "S_HOME.PAUSE.GAME_PAUSED");
    // A reference set in the scene wins; the search is a fallback. ResumeButtonHandler reaches the
    // HUD through it.
    if (!UIManager) UIManager = FindObjectOfType<KV_UIManager>();
}

void KV_UIPause::OnEnable() {
    if (resumeButton) resumeButton->AddListener([this] { ResumeButtonHandler(); });
    if (backButton) {
        backButton->interactable = false;
        backButton->AddListener([this] { BackButtonHandler(); });
    }
}

void KV_UIPause::OnDisable() {
    // Listeners are added at each enable, so without this a second pause would run each handler
    // twice for one press.
    if (resumeButton) resumeButton->RemoveAllListeners();
    if (backButton) backButton->RemoveAllListeners();
}

void KV_UIPause::Update() {
    // The desktop's way back; the button's own rules (grown, pressed once) still apply.
    if (Input::GetKeyDown(SDLK_ESCAPE) && backButton) backButton->Click();
}

void KV_UIPause::Show() {
    const KV_GameMode* mode = KV_GameMode::instance;
    // With no theme the texts and buttons keep the colours they have.
    if (mode && mode->currentTheme) {
        const Color accent = mode->currentTheme->UIAccentColor;
        if (gamePausedTMP) gamePausedTMP->color = accent;
        if (resumeButton) KV_RunOverlay::Accent(*resumeButton, accent);
        if (backButton) KV_RunOverlay::Accent(*backButton, accent);
    }
    if (UIPause) UIPause->interactable = true;
    // The game is paused: every motion here runs on real time.
    if (gamePausedTMP) KV_RunOverlay::FadeIn(*gamePausedTMP, true);
    if (resumeButton) KV_RunOverlay::Grow(*resumeButton, 1.5f, true, true);
    if (backButton) KV_RunOverlay::ShowWayOut(*backButton);
}

void KV_UIPause::Hide() { gameObject().SetActive(false); }

void KV_UIPause::ResumeButtonHandler() {
    if (resumeButton) KV_RunOverlay::PressFeedback(resumeButton->transform(), scalePunch, false, true);
    if (KV_GameMode::instance) KV_GameMode::instance->Unpause();
    if (KV_AudioManager::instance) KV_AudioManager::instance->TransitionToDefaultSnapshot();
    // Re-arms the HUD's pause button, which takes one press until this call. Without it the run
    // could not be paused again.
    if (UIManager && UIManager->UIGameplay) UIManager->UIGameplay->ShowPauseButton();
    Hide();
}

void KV_UIPause::BackButtonHandler() {
    if (backButton) KV_RunOverlay::PressFeedback(backButton->transform(), scalePunch, true, true);
    // Feedback answers repeated presses too, but just the first gets past this check, so the run
    // is left once.
    if (backButtonPressed) return;
    backButtonPressed = true;
    KV_GameManager* game = KV_GameManager::instance;
    if (!game) return;
    // A run that scored nothing leaves no post-game screen, even with crowns picked up. The game
    // stays paused until the scene change lets it go.
    if (KV_GameMode::instance && KV_GameMode::instance->currentScore > 0) {
        game->Postgame();
        return;
    }
    game->Home(false);
    // Reached on the way home alone. The post-game branch has returned by now, and that screen's
    // home button asks for a random world itself.
    if (KV_GameMode::instance) KV_GameMode::instance->RandomWorld();
}
