#include "flow/KV_UIPause.h"

#include <SDL.h>

#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_RunOverlayFeedback.h"
#include "flow/KV_UIGameplay.h"
#include "flow/KV_UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/core/Runtime.h"
#include "platform/localization/Localization.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "presentation/KV_AudioManager.h"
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

}  // namespace

void KV_UIPause::Awake() {
    if (gamePausedTMP) gamePausedTMP->text = Localization::Translate("S_HOME.PAUSE.GAME_PAUSED");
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
    if (resumeButton) resumeButton->RemoveAllListeners();
    if (backButton) backButton->RemoveAllListeners();
}

void KV_UIPause::Update() {
    // The desktop's way back; the button's own rules (grown, pressed once) still apply.
    if (Input::GetKeyDown(SDLK_ESCAPE) && backButton) backButton->Click();
}

void KV_UIPause::Show() {
    const KV_GameMode* mode = KV_GameMode::instance;
    if (mode && mode->currentTheme) {
        const Color accent = mode->currentTheme->UIAccentColor;
        if (gamePausedTMP) gamePausedTMP->color = accent;
        for (Button* button : {resumeButton.Get(), backButton.Get()})
            if (Graphic* image = button ? ImageOf(*button) : nullptr) image->color = accent;
    }
    if (UIPause) UIPause->interactable = true;
    // The game is paused: every motion here runs on real time.
    if (gamePausedTMP) {
        Ref<Text> title = gamePausedTMP;
        SetAlpha(title.Get(), 0);
        Tween::Value(0.0f, 1.0f, 0.5f, [title](float a) { SetAlpha(title.Get(), a); })
            .SetEase(Ease::OutQuad)
            .SetUpdate(true)
            .SetTarget(*title);
    }
    if (resumeButton) {
        resumeButton->transform().localScale = Vector3(0.0f);
        TransformTween::Scale(resumeButton->transform(), 1.0f, 1.5f).SetEase(Ease::OutElastic).SetUpdate(true);
    }
    if (backButton) {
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
}

void KV_UIPause::Hide() { gameObject().SetActive(false); }

void KV_UIPause::ResumeButtonHandler() {
    if (resumeButton) KV_RunOverlayFeedback::Play(resumeButton->transform(), scalePunch, false, true);
    if (KV_GameMode::instance) KV_GameMode::instance->Unpause();
    if (KV_AudioManager::instance) KV_AudioManager::instance->TransitionToDefaultSnapshot();
    if (UIManager && UIManager->UIGameplay) UIManager->UIGameplay->ShowPauseButton();
    Hide();
}

void KV_UIPause::BackButtonHandler() {
    if (backButton) KV_RunOverlayFeedback::Play(backButton->transform(), scalePunch, true, true);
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
    if (KV_GameMode::instance) KV_GameMode::instance->RandomWorld();
}
