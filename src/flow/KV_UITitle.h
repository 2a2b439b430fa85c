#pragma once
// The title overlay over the home scene: logo, version, credits and a pulsing tap-to-play line,
// with one full-screen button. A tap leaves for the daily bonus when it is due, else for a pending
// mystery egg, else the overlay fades away and the state becomes Home.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Button;
class CanvasGroup;
class Image;
class Text;

class KV_UITitle : public Component {
public:
    Ref<CanvasGroup> UITitle;
    Ref<Text> tapToPlayTMP;
    Ref<Button> button;
    Ref<Text> versionTMP;
    Ref<Text> creditsTMP;
    Ref<Image> logo;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show();
    /// The tap.
    void HideTitleButton();
    void Hide();

private:
    void SetTapAlpha(float alpha);
};
