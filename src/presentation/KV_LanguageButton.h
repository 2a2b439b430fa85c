#pragma once
// A language of the interface ("en", "es"): every text changes at once. The choice is kept under
// "Language" as the language's place among the loaded ones, sorted by name, so it holds after a
// restart.

#include <string>

#include "presentation/KV_SettingsChoiceButton.h"

class KV_LanguageButton : public KV_SettingsChoiceButton {
public:
    static constexpr const char* kPreferenceKey = "Language";
    std::string languageKey = "en";

    /// Makes the stored language current (start-up); nothing when none is stored or it is gone.
    static void ApplyStoredLanguage();

protected:
    bool IsCurrent() const override;
    void DeselectRow(KV_SettingsManager& manager) override;
    void Apply() override;
};
