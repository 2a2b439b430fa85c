#pragma once
// The settings screen: the toggles and choice rows (their own components), and the account,
// support and debug buttons, each with its press feedback. Texts are read from the current
// language when the screen is made and again whenever the language changes. Leaving (the back
// button or Escape) requests Home once.
//
// Deleting the saved game asks first; when confirmed, the save file is copied aside as
// "<file>.backup-<YYYYmmdd-HHMMSS>" and a fresh record is written in its place (no copy, no
// delete: the old progress is never lost silently).

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

class KV_FramerateButton;
class KV_LanguageButton;
class KV_Popup;
class KV_QualityButton;
class Text;

class KV_SettingsManager : public Component {
public:
    static constexpr const char* kSupportAddress = "support@korvalen.game";
    static constexpr const char* kMusicClubName = "Lantern Hill Players";
    static constexpr const char* kComposerName = "Ines Varga";

    Vector3 scalePunch{0.15f, 0.15f, 0.15f};
    Ref<Button> signButton;
    bool signButtonPressed = false;
    std::vector<Ref<KV_QualityButton>> qualityButtons;
    std::vector<Ref<KV_FramerateButton>> framerateButtons;
    std::vector<Ref<KV_LanguageButton>> languageButtons;
    Ref<Button> loginButton;
    Ref<Text> loginTMP, loginButtonTMP;
    Ref<Button> rateUsButton, achievementsButton, leaderboardsButton, deleteSaveButton, unlockAllDragonsButton,
        debugConsoleButton, supportButton;
    Ref<KV_Popup> deleteSavePopup;
    /// Labels that show one localization key each.
    std::vector<std::pair<Ref<Text>, std::string>> localizedTexts;
    /// The credits line of the music club and the composer.
    Ref<Text> clubTMP;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void UpdateTMPLanguage();
    void DeselectQualityButtons();
    void DeselectFramerateButtons();
    void DeselectLanguageButtons();

    void SignButton();
    void LoginButton();
    void RateUsButton();
    void AchievementsButton();
    void LeaderboardsButton();
    void DeleteSaveButton();
    void UnlockAllDragonsButton();
    void DebugConsoleButton();
    void SupportButton();

    /// Copies the save file aside and writes a fresh record over it; the copy's path (empty when
    /// there was no file). Refuses (logged, nothing changed) when the copy cannot be made.
    static std::filesystem::path DeleteSaveData();
    /// The support mail link: address, subject and the escaped body with the device's model and system.
    static std::string SupportMailLink();
    /// Text escaped for a link, spaces as "%20".
    static std::string EscapeForLink(const std::string& text);

private:
    void Listen(Ref<Button>& button, void (KV_SettingsManager::*handler)(), bool isBack = false);

    std::vector<std::pair<Ref<Button>, Button::Token>> listeners_;
    Event<const std::string&>::Token languageToken_ = 0;
};
