#pragma once
// The run's heads-up display as far as the run needs it now: the score and the crowns counter.
// Banners, the power-up countdown, the pause button and announcements come with the full HUD.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class CanvasGroup;
class Text;

class KV_UIGameplay : public Component {
public:
    Ref<CanvasGroup> group;
    Ref<Text> scoreTMP;
    Ref<Text> crownsTMP;

    void Show();
    void UpdateScore(int newScore);
    void UpdateCrownsCounter(int newCrowns);
    /// Hooks until the full HUD: the highscore banner (global or the dragon's), the skill's name,
    /// the red flash behind the HUD when the dragon dies and the speed-up notice after a portal.
    void ShowHighscore(bool isGlobal) { (void)isGlobal; }
    void ShowSkillName() {}
    void ShowBloodBackground() {}
    void ShowSpeedUp() {}
    void ShowPauseButton() {}
};
