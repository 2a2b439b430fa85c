#pragma once
// The rate-us screen: asks whether the player loves the game. Five stars ask the platform for a
// review (on the desktop: the game's page opens); "meh" turns the screen into a feedback form whose
// submit opens a pre-filled support mail. Either way out goes back where the player came from.

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;

class KV_RateUsManager : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> rateUsPopup, feedbackPopup;
    Ref<Text> loveKorvalenTMP, lovePopupDescriptionTMP, mehTMP, fiveStarsTMP, fiveStarsShadowTMP, weLoveYourFeedbackTMP,
        feedbackPopupDescriptionTMP, cancelTMP, submitTMP, submitShadowTMP;
    Ref<Button> fiveStarsButton, mehButton, cancelButton, submitButton;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Five stars: the platform's review request.
    void RateUs();
    /// The feedback form replaces the question.
    void Meh();
    void Cancel();
    /// Opens the support mail with the device described, then goes back.
    void SendFeedbackEmail();
    /// Back by the scene the player came from: store, nest, settings, else home.
    void Return();
    /// The question shown, the form hidden.
    void ShowRateUsPopup();

    /// The mail's body, lines joined by line feeds.
    static std::string FeedbackBody(const std::string& model, const std::string& os);
    /// Escaped for a link: letters, digits and "-_.~" kept, a space as "+", everything else as
    /// "%XX" of its bytes.
    static std::string EscapeURL(const std::string& text);
    /// "mailto:" link to `address` with the feedback subject and the escaped body, each "+" of the
    /// escaped body written "%20" (mail programs read "+" literally).
    static std::string FeedbackMailLink(const std::string& address, const std::string& model, const std::string& os);

private:
    bool leaving_ = false;
};
