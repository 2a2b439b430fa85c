#pragma once
// The revive offer after a death: watch a rewarded video to go on with the run before the fluid
// drains. The run's one ad revive; every other way out (the fluid runs out, the back button, a
// skipped or failed video) ends the run on the post-game screen.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/time/Routine.h"

class KV_UIManager;
class Button;
class CanvasGroup;
class RectTransform;
class Text;

class KV_UIRevive : public Component {
public:
    Ref<KV_UIManager> UIManager;
    Ref<CanvasGroup> UIRevive;
    Ref<Button> reviveButton;
    /// The liquid: its vertical anchored position falls from 360 to -380 as the time runs out.
    Ref<RectTransform> fluidTransform;
    Ref<Text> reviveTMP;
    Ref<Button> backButton;
    Vector3 scalePunch{0.15f};
    bool backButtonPressed = false;
    /// The heartbeat tick goes on while this is set.
    bool timerSoundOn = true;
    /// Game seconds the fluid takes to drain, once it starts 1.5 s after Show.
    float timeToRevive = 4.0f;

    static constexpr float kFluidFull = 360.0f;
    static constexpr float kFluidEmpty = -380.0f;
    static constexpr float kFluidDelay = 1.5f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Shown by the UI manager 2 s after a death while the run's revive is still available.
    void Show();

    void ReviveButtonHandler();
    void BackButtonHandler();
    /// The fluid has drained: the run ends, unless the video has already been asked for.
    void TimerEnd();
    /// The advertising manager's answers for a Revive video.
    void AdSkippedHandler();
    void AdWatchedHandler();

private:
    void Feedback(Button& button);
    void ButtonsOff();
    void StopTick();
    Routine Tick();

    RoutineId tick_ = 0;
};
