#pragma once
// The run's heads-up display: the score with its tower icon, a crowns counter that pops up while
// crowns come in, the pause button, the power-up countdown ring, a full-screen tint, one
// announcement line (best scores, speed-up, skill names) with the skill's icon, and the slot of the
// skill button. The UI manager shows it for a run and feeds it the score and crowns; the power-up
// manager, the skills and death drive the rest.
//
// Touches: only the pause button (and whatever sits in the skill button's slot) catches them; the
// run itself is flown through the HUD.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Button;
class CanvasGroup;
class GameObject;
class Image;
class KV_UIManager;
class Text;

class KV_UIGameplay : public Component {
public:
    /// Tags of the tweens that restart: each kind is completed or stopped by its tag first.
    static constexpr std::string_view kAnnouncementTag = "Announcement";
    static constexpr std::string_view kSkillIconTag = "SkillIcon";
    static constexpr std::string_view kCrownsCounterTag = "CrownsCounter";
    static constexpr std::string_view kCrownsPulseTag = "CrownsPulse";
    static constexpr std::string_view kTimerColorTag = "TimerColor";
    static constexpr std::string_view kDramaticBackgroundTag = "DramaticBackground";
    static constexpr std::string_view kPauseIconTag = "PauseIcon";

    /// Found when the HUD is first shown if the scene did not set it.
    Ref<KV_UIManager> UIManager;
    Ref<CanvasGroup> UIGameplay;
    Ref<Text> scoreTMP;
    Ref<Button> pauseButton;
    Ref<Image> pauseButtonIcon;
    Ref<GameObject> crownsCounter;
    Ref<CanvasGroup> crownsCounterCanvasGroup;
    Ref<Text> crownsTMP;
    Ref<Image> crownsCounterImage;
    Ref<Image> towerImage;
    /// The crowns counter's text and icon pulse between these two.
    Color primaryColor{1.0f, 0.84f, 0.25f, 1.0f};
    Color secondaryColor{1.0f, 0.97f, 0.8f, 1.0f};
    Ref<GameObject> timerCanvas;
    /// The countdown's radial fill (0..1) and the coloured ring around it.
    Ref<Image> timerMask;
    Ref<Image> timerImage;
    Ref<GameObject> dramaticBackgroundCanvas;
    Ref<Image> dramaticBackground;
    /// The announcement line.
    Ref<Text> newHighscoreTMP;
    Ref<Image> skillImage;
    /// Where the skill button sits; shown only for a dragon whose skill has a button.
    Ref<GameObject> skillButton;
    Vector3 pauseButtonScalePunch{0.15f, 0.15f, 0.15f};
    /// Set by a pause press, cleared when the pause screen resumes (ShowPauseButton).
    bool pauseButtonPressed = false;

    void OnEnable() override;
    void OnDisable() override;
    /// Escape or P press the pause button during a run.
    void Update() override;
    /// Escape, P or the program going to the background: presses the pause button when a finger
    /// could, during a run that is not paused and not showing the revive offer.
    void RequestPause();

    /// Accent colours of the current theme, then the HUD fades and grows in.
    void Show();
    void UpdateScore(int newScore);
    /// Shows `newCrowns` with a pop and the "Pickup" sound; the counter fades out 2 s later.
    void UpdateCrownsCounter(int newCrowns);
    /// The number the counter shows now (0 when it shows none).
    int GetCrownsCounterAmount() const;

    /// Once until ShowPauseButton: feedback, then the game pauses and the pause screen opens.
    void PauseButton();
    void ShowPauseButton();

    void EnableTimer();
    void DisableTimer();
    /// 0..1 of the power-up's time left.
    void UpdateTimer(float fillAmount);
    /// The ring takes `color1`, then pulses between the two.
    void UpdateTimerColor(Color color1, Color color2);

    /// Shows the tint in `newColor` and fades it in to alpha 125/255 over `duration` s.
    void EnableDramaticBackground(Color newColor, float duration);
    /// After `delay` s, fades the tint out over `duration` s and hides it.
    void DisableDramaticBackground(float duration, float delay);
    /// The red flash of a death.
    void ShowBloodBackground();

    /// "New highscore" (`isGlobal`) or "new dragon best".
    void ShowHighscore(bool isGlobal);
    /// After a portal; nothing for the dragon whose score grows instead of its speed.
    void ShowSpeedUp();
    /// The current dragon's skill name, with its icon.
    void ShowSkillName();

private:
    uint64_t applicationPauseToken_ = 0;
    /// Restarts the announcement line; every step waits `extraDelay` s more.
    void PlayAnnouncement(float extraDelay);
    void PlaceTowerImage();
    void PlaceCrownsCounter();
};
