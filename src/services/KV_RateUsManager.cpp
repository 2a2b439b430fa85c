/*
 * Runs a two-step dialog on one canvas group and two popups. OnEnable wires the buttons, shows the
 * question and fades it in; Meh swaps it for the form; Cancel and SendFeedbackEmail both end in
 * Return, which picks the screen to go back to. The group's interactable flag is the shared gate:
 * it is off while the popups animate, and Update honours it for the escape key too. The static
 * functions build the mail link from plain strings and touch no state of the screen.
 */
#include "services/KV_RateUsManager.h"

#include <cstdio>

#include "BuildSettings.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/PlatformServices.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_ButtonFeedback.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_LocalizedText.h"

namespace {

const std::string kDashes(38, '-');

// A null group is skipped, so callers and tween callbacks need no check of their own.
void SetInteractable(const Ref<CanvasGroup>& group, bool on) {
    if (group) group->interactable = on;
}

}  // namespace

void KV_RateUsManager::Awake() {
    // Pointers to the members let the loop skip labels that are not set. Each shadow label has the
    // same key as its partner, so the pair shows the same text in every language.
    const std::array<std::pair<Ref<Text>*, const char*>, 10> texts{{
        {&loveKorvalenTMP, "S_RATE_US.LOVE_KORVALEN"},
        {&lovePopupDescriptionTMP, "S_RATE_US.LOVE_POPUP_DESCRIPTION"},
        {&mehTMP, "S_RATE_US.MEH"},
        {&fiveStarsTMP, "S_RATE_US.FIVE_STARS"},
        {&fiveStarsShadowTMP, "S_RATE_US.FIVE_STARS"},
        {&weLoveYourFeedbackTMP, "S_RATE_US.WE_LOVE_YOUR_FEEDBACK"},
        {&feedbackPopupDescriptionTMP, "S_RATE_US.FEEDBACK_POPUP_DESCRIPTION"},
        {&cancelTMP, "S_RATE_US.CANCEL"},
        {&submitTMP, "S_RATE_US.SUBMIT"},
        {&submitShadowTMP, "S_RATE_US.SUBMIT"},
    }};
    for (const auto& [label, key] : texts)
        if (*label) KV_LocalizedText::Set(**label, key);
}

void KV_RateUsManager::OnEnable() {
    // Return sets this flag to leave once per visit; a screen enabled again must start with it
    // cleared, or no button could leave it.
    leaving_ = false;
    auto listen = [](const Ref<Button>& button, bool isBack, auto action) {
        if (!button) return;
        Ref<Button> b = button;
        button->AddListener([b, isBack, action] {
            if (b) KV_ButtonFeedback::Play(b->transform(), isBack);
            action();
        });
    };
    Ref<KV_RateUsManager> self = this;
    listen(fiveStarsButton, false, [self] {
        if (self) self->RateUs();
    });
    listen(mehButton, false, [self] {
        if (self) self->Meh();
    });
    listen(cancelButton, true, [self] {
        if (self) self->Cancel();
    });
    listen(submitButton, false, [self] {
        if (self) self->SendFeedbackEmail();
    });

    if (KV_AudioManager* audio = KV_AudioManager::instance) {
        audio->CrossFadeClip(audio->FindAudioClip(Sound::AC_Theme_Store));
        audio->TransitionToMuffedSnapshot();
    }
    // Input stays off until the fade completes: 0.5 s of delay plus 1 s of fading, so 1.5 s in
    // all.
    SetInteractable(canvasGroup, false);
    ShowRateUsPopup();
    if (Ref<CanvasGroup> group = canvasGroup) {
        group->alpha = 0;
        // A fade left over from an earlier enable would also write the alpha and could switch
        // input on too early. SetTarget below ties the new fade to the group, so that this call
        // can find it next time.
        TweenManager::Get().Kill(*group);
        Tween::Value(0.0f, 1.0f, 1.0f,
                     [group](float a) {
                         if (group) group->alpha = a;
                     })
            .SetDelay(0.5f)
            .OnComplete([group] { SetInteractable(group, true); })
            .SetTarget(*group);
    }
}

void KV_RateUsManager::OnDisable() {
    // OnEnable adds its listeners at each enable; if they stayed, a second visit would run every
    // action twice per click.
    for (const Ref<Button>* b : {&fiveStarsButton, &mehButton, &cancelButton, &submitButton})
        if (*b) (*b)->RemoveAllListeners();
}

void KV_RateUsManager::Update() {
    // Escape works only when the buttons do: it is ignored during the fade-in, the popup swap and
    // after Return has begun.
    if (Input::GetKeyDown(SDLK_ESCAPE) && canvasGroup && canvasGroup->interactable) Cancel();
}

void KV_RateUsManager::ShowRateUsPopup() {
    if (rateUsPopup) {
        rateUsPopup->gameObject().SetActive(true);
        // Meh leaves the question folded to a height of 0, so its full scale is restored here.
        rateUsPopup->transform().localScale = Vector3(1.0f);
    }
    if (feedbackPopup) feedbackPopup->gameObject().SetActive(false);
}

// Does not call Return: the question stays up after the page opens, and a failure is only logged.
void KV_RateUsManager::RateUs() {
    // The desktop's review: the game's page, where players leave their stars.
    if (!PlatformServices::Get().links().Open(BuildSettings::gamePage))
        Log("The game's page could not be opened: " + std::string(BuildSettings::gamePage), LogLevel::Warning);
}

void KV_RateUsManager::Meh() {
    // The swap takes 0.7 s, 0.35 s to fold the question and 0.35 s to unfold the form. With input
    // off, a second click cannot start it again halfway.
    SetInteractable(canvasGroup, false);
    Ref<RectTransform> question = rateUsPopup, form = feedbackPopup;
    Ref<CanvasGroup> group = canvasGroup;
    if (question) {
        TransformTween::ScaleY(question->transform(), 0.0f, 0.35f)
            .From(1.0f)
            .SetEase(Ease::InBack)
            .OnComplete([question, form] {
                if (question) question->gameObject().SetActive(false);
                if (form) {
                    // The height is 0 before the form becomes active, so it cannot flash at full
                    // size before its own tween moves it.
                    form->transform().localScale = {1, 0, 1};
                    form->gameObject().SetActive(true);
                }
            });
    }
    if (form) {
        form->transform().localScale = {1, 0, 1};
        // The delay equals the folding time of the question, so one follows the other; change both
        // together.
        TransformTween::ScaleY(form->transform(), 1.0f, 0.35f)
            .From(0.0f)
            .SetEase(Ease::OutBack)
            .SetDelay(0.35f)
            .OnComplete([group] { SetInteractable(group, true); });
    } else {
        // Without a form there is no tween to give input back at its end, so it is given back at
        // once.
        SetInteractable(group, true);
    }
}

void KV_RateUsManager::Cancel() { Return(); }

std::string KV_RateUsManager::FeedbackBody(const std::string& model, const std::string& os) {
    const std::string lines[] = {kDashes,
                                 "KORVALEN FEEDBACK",
                                 kDashes,
                                 "Please enter your message here...",
                                 "",
                                 "",
                                 "",
                                 kDashes,
                                 "Device information:",
                                 "Model: " + model,
                                 "OS: " + os,
                                 kDashes,
                                 "THANK YOU FOR PLAYING KORVALEN!",
                                 kDashes};
    std::string body;
    for (size_t i = 0; i < std::size(lines); ++i) {
        if (i > 0) body += '\n';
        body += lines[i];
    }
    return body;
}

std::string KV_RateUsManager::EscapeURL(const std::string& text) {
    std::string out;
    // Goes byte by byte, unsigned so that values from 128 up print as two digits: the UTF-8 bytes
    // C3 A9 become "%C3%A9".
    for (unsigned char c : text) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.' || c == '~';
        if (kept) {
            out += char(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string KV_RateUsManager::FeedbackMailLink(const std::string& address, const std::string& model,
                                               const std::string& os) {
    std::string body = EscapeURL(FeedbackBody(model, os));
    // A "+" here can only be a space, since a real plus is already "%2B": "a+b c" is escaped to
    // "a%2Bb+c" and ends as "a%2Bb%20c". The search resumes 3 characters on, past the text just
    // inserted.
    for (size_t at = body.find('+'); at != std::string::npos; at = body.find('+', at + 3)) body.replace(at, 1, "%20");
    return "mailto:" + address + "?subject=Korvalen_Feedback&body=" + body;
}

void KV_RateUsManager::SendFeedbackEmail() {
    const std::string link =
        FeedbackMailLink(BuildSettings::supportEmail, DeviceInfo::Model(), DeviceInfo::OperatingSystem());
    // A mail that cannot be opened is logged, and the screen is left all the same.
    if (!PlatformServices::Get().links().Open(link)) Log("The feedback mail could not be opened", LogLevel::Warning);
    Return();
}

void KV_RateUsManager::Return() {
    SetInteractable(canvasGroup, false);
    // The first call wins; later ones in the same visit stop here, so only one scene change is
    // requested.
    if (leaving_) return;
    leaving_ = true;
    KV_GameManager* game = KV_GameManager::instance;
    if (!game) return;
    // Without a game mode, or with a scene not named below, the player goes home.
    const std::string from = KV_GameMode::instance ? KV_GameMode::instance->fromScene : std::string();
    if (from == "S_Store")
        game->Store(true);
    else if (from == "S_Nest")
        game->Nest(true);
    else if (from == "S_Settings")
        game->Settings(true);
    else
        game->Home(true);
}
