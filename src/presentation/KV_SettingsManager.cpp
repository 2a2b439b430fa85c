/*
 * Runs the settings screen: it fills the texts, routes button presses to their handlers and can
 * start the saved game afresh. Listeners and the language subscription last from OnEnable to
 * OnDisable, and listeners_ and languageToken_ record what has to be undone. The handlers pass
 * their work on to other parts of the game, such as the game, services and persistence managers.
 * Deleting the save and building the support link are static and use no state of the screen.
 */
#include "presentation/KV_SettingsManager.h"

#include <sys/utsname.h>

#include <SDL.h>

#include <cctype>
#include <cstdio>

#include "flow/KV_GameManager.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/services/PlatformServices.h"
#include "platform/ui/Text.h"
#include "presentation/KV_ButtonFeedback.h"
#include "presentation/KV_FramerateButton.h"
#include "presentation/KV_LanguageButton.h"
#include "presentation/KV_LogTags.h"
#include "presentation/KV_Popup.h"
#include "presentation/KV_QualityButton.h"
#include "services/KV_GameServicesManager.h"

namespace {

// The instance is tested first, so a caller that got true can use it without a test of its own.
bool SignedIn() { return KV_GameServicesManager::instance && KV_GameServicesManager::instance->isLogged(); }

}  // namespace

void KV_SettingsManager::Awake() { UpdateTMPLanguage(); }

// Wraps the handler so that the press feedback plays before it runs. A button that is not set is
// skipped, so a screen may leave some out.
void KV_SettingsManager::Listen(Ref<Button>& button, void (KV_SettingsManager::*handler)(), bool isBack) {
    if (!button) return;
    Ref<Button> pressed = button;
    const Button::Token token = button->AddListener([this, pressed, handler, isBack] {
        if (pressed) KV_ButtonFeedback::Play(pressed->transform(), isBack, scalePunch, true);
        (this->*handler)();
    });
    // Button and token are kept together because OnDisable needs both to remove the listener.
    listeners_.emplace_back(button, token);
}

void KV_SettingsManager::OnEnable() {
    // Arms leaving again; without this a screen left once and enabled again would ignore its back
    // button.
    signButtonPressed = false;
    Listen(signButton, &KV_SettingsManager::SignButton, true);
    Listen(loginButton, &KV_SettingsManager::LoginButton);
    Listen(rateUsButton, &KV_SettingsManager::RateUsButton);
    Listen(achievementsButton, &KV_SettingsManager::AchievementsButton);
    Listen(leaderboardsButton, &KV_SettingsManager::LeaderboardsButton);
    Listen(deleteSaveButton, &KV_SettingsManager::DeleteSaveButton);
    Listen(unlockAllDragonsButton, &KV_SettingsManager::UnlockAllDragonsButton);
    Listen(debugConsoleButton, &KV_SettingsManager::DebugConsoleButton);
    Listen(supportButton, &KV_SettingsManager::SupportButton);
    languageToken_ =
        Localization::Get().OnLanguageChange.Subscribe([this](const std::string&) { UpdateTMPLanguage(); });
}

void KV_SettingsManager::OnDisable() {
    for (auto& [button, token] : listeners_)
        if (button) button->RemoveListener(token);
    // Emptied so that the next OnEnable starts a new list and old tokens are not removed twice.
    listeners_.clear();
    if (languageToken_) Localization::Get().OnLanguageChange.Unsubscribe(languageToken_);
    languageToken_ = 0;
}

void KV_SettingsManager::Update() {
    // Escape works only where a back button is set, and takes the same path through feedback and
    // handler.
    if (Input::GetKeyDown(SDLK_ESCAPE) && signButton) {
        KV_ButtonFeedback::Play(signButton->transform(), true, scalePunch, true);
        SignButton();
    }
}

void KV_SettingsManager::UpdateTMPLanguage() {
    for (auto& [text, key] : localizedTexts)
        if (text) text->text = Localization::Translate(key);
    // The label names what a press would do, so being signed in shows the logout text.
    const std::string login = Localization::Translate(SignedIn() ? "S_SETTINGS.LOGOUT" : "S_SETTINGS.LOGIN");
    if (loginTMP) loginTMP->text = login;
    if (loginButtonTMP) loginButtonTMP->text = login;
    // Two lines, the club above the composer. The names are fixed; only the words before them are
    // translated.
    if (clubTMP)
        clubTMP->text = Localization::Translate("S_SETTINGS.CLUB_NAME") + " - " + kMusicClubName + "\n" +
                        Localization::Translate("S_SETTINGS.COMPOSER") + " - " + kComposerName;
}

// Deselect changes a button's look and its isSelected flag, not the stored value, so clearing a
// row loses no setting.
void KV_SettingsManager::DeselectQualityButtons() {
    for (auto& b : qualityButtons)
        if (b) b->Deselect();
}

void KV_SettingsManager::DeselectFramerateButtons() {
    for (auto& b : framerateButtons)
        if (b) b->Deselect();
}

void KV_SettingsManager::DeselectLanguageButtons() {
    for (auto& b : languageButtons)
        if (b) b->Deselect();
}

void KV_SettingsManager::SignButton() {
    // The back button and Escape both end here; the first one counts until OnEnable clears the
    // flag.
    if (signButtonPressed) return;
    signButtonPressed = true;
    if (KV_GameManager::instance) KV_GameManager::instance->Home(false);
}

void KV_SettingsManager::LoginButton() {
    if (auto* services = KV_GameServicesManager::instance) {
        if (services->isLogged())
            services->LogOut();
        else
            services->LogIn();
    }
    // The language is the same as before; this call is for the login label, which follows isLogged
    // as it stands at this moment.
    UpdateTMPLanguage();
}

void KV_SettingsManager::RateUsButton() {
    if (KV_GameManager::instance) KV_GameManager::instance->RateUs(false);
}

void KV_SettingsManager::AchievementsButton() {
    if (SignedIn()) KV_GameServicesManager::instance->ShowAchievements();
}

void KV_SettingsManager::LeaderboardsButton() {
    if (SignedIn()) KV_GameServicesManager::instance->ShowLeaderboard();
}

void KV_SettingsManager::DeleteSaveButton() {
    // Only opens the popup; nothing is deleted by this handler.
    if (deleteSavePopup) deleteSavePopup->Show();
}

void KV_SettingsManager::UnlockAllDragonsButton() {
    if (auto* persistence = KV_PersistenceManager::instance) {
        persistence->UnlockAllDragons();
        // Saving comes after the unlock, so that the written record includes it.
        persistence->SaveGame();
    }
}

void KV_SettingsManager::DebugConsoleButton() {
    Preferences& prefs = Preferences::Get();
    // Unset or 0 turns to 1, and any other value turns to 0.
    const int enabled = prefs.GetInt("DebugConsoleEnabled", 0) == 0 ? 1 : 0;
    prefs.SetInt("DebugConsoleEnabled", enabled);
    if (enabled == 1) Log("Debug Console ENABLED!");
}

void KV_SettingsManager::SupportButton() { PlatformServices::Get().links().Open(SupportMailLink()); }

// An empty path is returned in three cases: no persistence manager, a copy that failed, or no file
// to copy. In the last case the reset did take place, so empty does not by itself mean refusal.
std::filesystem::path KV_SettingsManager::DeleteSaveData() {
    KV_PersistenceManager* persistence = KV_PersistenceManager::instance;
    if (!persistence) return {};
    const KV_SaveFile file = persistence->File();
    std::filesystem::path backup;
    if (file.Exists()) {
        // The copy has to be made before the reset, since SaveGame below writes the fresh record.
        ResultOf<std::filesystem::path> copy = file.KeepCopy();
        if (!copy.ok()) {
            Log(LogTag::Persistence, "the saved game was not deleted: no copy could be kept aside (" + copy.error + ")",
                LogLevel::Error);
            return {};
        }
        backup = copy.value;
    }
    persistence->ResetSaveData();
    persistence->SaveGame();
    Log(LogTag::Persistence, backup.empty()
                                 ? std::string("the saved game starts afresh")
                                 : "the saved game starts afresh; the old one is kept as " + backup.string());
    return backup;
}

std::string KV_SettingsManager::EscapeForLink(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // Works byte by byte, so a character of two UTF-8 bytes becomes two escapes. The bytes must be
    // unsigned: a negative value would be invalid for isalnum and would index before the start of
    // kHex.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else if (c == ' ') {
            out += "%20";
        } else {
            out += '%';
            // The upper four bits give the first digit and the lower four the second: a line
            // break, byte 10, becomes "%0A".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string KV_SettingsManager::SupportMailLink() {
    utsname system{};
    // If uname fails, the model is just "desktop" and the system is the platform name without a
    // release.
    const bool named = uname(&system) == 0;
    const std::string model = named ? std::string(system.machine) + " desktop" : "desktop";
    const std::string os = std::string(SDL_GetPlatform()) + (named ? std::string(" ") + system.release : "");
    // Parentheses matter here: they give 38 dashes, while braces would make a string of two
    // characters.
    const std::string rule(38, '-');
    const std::string body = rule + "\nKORVALEN SUPPORT\n" + rule + "\nPlease enter your message here...\n\n\n\n" +
                             rule + "\nDevice information:\nModel: " + model + "\nOS: " + os + "\n" + rule +
                             "\nTHANK YOU FOR PLAYING KORVALEN!\n" + rule;
    // Only the body is escaped; escaping the whole link would also turn its own "?", "&" and "="
    // into plain text.
    return std::string("mailto:") + kSupportAddress + "?subject=Korvalen_Support&body=" + EscapeForLink(body);
}
