// The three kinds of settings choice: what each one's value is and does.

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Preferences.h"
#include "platform/render/Renderer.h"
#include "presentation/KV_FramerateButton.h"
#include "presentation/KV_LanguageButton.h"
#include "presentation/KV_QualityButton.h"
#include "presentation/KV_SettingsManager.h"
#include "presentation/KV_VFXManager.h"

// ---- quality -----------------------------------------------------------------------------------

float KV_QualityButton::RenderScaleOf(QualityLevel level) {
    switch (level) {
        case QualityLevel::Low:
            return 0.5f;
        case QualityLevel::Medium:
            return 0.75f;
        case QualityLevel::High:
            return 1.0f;
    }
    // Reached only by a number outside the three levels, which gets the same scale as Medium.
    return 0.75f;
}

// Changes the running renderer and effects only, skipping whichever is absent; storing the level
// is left to Apply.
void KV_QualityButton::ApplyLevel(QualityLevel level) {
    if (auto* renderer = Runtime::Current().FindModule<Renderer>()) renderer->SetRenderScale(RenderScaleOf(level));
    if (auto* vfx = KV_VFXManager::instance) vfx->SetDensity(KV_VFXManager::DensityOf(int(level)));
}

// Despite its key, the preference holds the level's number and not the scale. Unset, it reads as
// 1.
bool KV_QualityButton::IsCurrent() const { return Preferences::Get().GetInt("RenderScale", 1) == int(qualityLevel); }

void KV_QualityButton::DeselectRow(KV_SettingsManager& manager) { manager.DeselectQualityButtons(); }

void KV_QualityButton::Apply() {
    ApplyLevel(qualityLevel);
    Preferences::Get().SetInt("RenderScale", int(qualityLevel));
}

// ---- frame rate --------------------------------------------------------------------------------

bool KV_FramerateButton::IsCurrent() const { return Preferences::Get().GetInt("Framerate", 60) == fpsLevel; }

void KV_FramerateButton::DeselectRow(KV_SettingsManager& manager) { manager.DeselectFramerateButtons(); }

// Stores the rate itself, the number IsCurrent compares with, and does so even when no renderer is
// found.
void KV_FramerateButton::Apply() {
    if (auto* renderer = Runtime::Current().FindModule<Renderer>()) renderer->SetTargetFrameRate(fpsLevel);
    Preferences::Get().SetInt("Framerate", fpsLevel);
}

// ---- language ----------------------------------------------------------------------------------

void KV_LanguageButton::ApplyStoredLanguage() {
    Preferences& prefs = Preferences::Get();
    // With nothing stored, the current language stays.
    if (!prefs.HasKey(kPreferenceKey)) return;
    const std::vector<std::string> languages = Localization::Get().Languages();
    const int index = prefs.GetInt(kPreferenceKey);
    // The stored number is a position in the language list, so its meaning depends on the list's
    // order. With three languages 0 to 2 are accepted, while -1 or 3 changes nothing.
    if (index >= 0 && index < int(languages.size())) Localization::Get().SetLanguage(languages[size_t(index)]);
}

// Asks for the live language and not the preference, so the right button is marked even before a
// choice was ever stored.
bool KV_LanguageButton::IsCurrent() const { return Localization::Get().CurrentLanguage() == languageKey; }

void KV_LanguageButton::DeselectRow(KV_SettingsManager& manager) { manager.DeselectLanguageButtons(); }

void KV_LanguageButton::Apply() {
    Localization& texts = Localization::Get();
    // When the language is not set, the stored position keeps its former value.
    if (!texts.SetLanguage(languageKey)) return;
    const std::vector<std::string> languages = texts.Languages();
    const auto at = std::find(languages.begin(), languages.end(), languageKey);
    // The distance from the start is the position ApplyStoredLanguage reads back: the second
    // language stores 1. A key absent from the list would store the list's size, which fails the
    // range check there as long as the list keeps that size.
    Preferences::Get().SetInt(kPreferenceKey, int(at - languages.begin()));
    if (settingsManager) settingsManager->UpdateTMPLanguage();
}
