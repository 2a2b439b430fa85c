#pragma once
// The pause screen of a run, opened by the HUD's pause button once the game is paused and the
// sound muffled: resume the run, or leave it (to the post-game screen when it scored, else home
// with a new world). Everything here runs on real time. On the desktop, Escape is its back button.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class KV_UIManager;
class Button;
class CanvasGroup;
class Text;

class KV_UIPause : public Component {
public:
    Ref<KV_UIManager> UIManager;
    Ref<CanvasGroup> UIPause;
    Ref<Button> resumeButton;
    Ref<Button> backButton;
    Ref<Text> gamePausedTMP;
    Vector3 scalePunch{0.15f};
    bool backButtonPressed = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Show();
    void Hide();

    void ResumeButtonHandler();
    void BackButtonHandler();
};
