#pragma once
// A frame rate for the frame limiter, stored under "Framerate" (default 60).

#include <cstdint>

#include "presentation/KV_SettingsChoiceButton.h"

class KV_FramerateButton : public KV_SettingsChoiceButton {
public:
    int32_t fpsLevel = 60;

protected:
    bool IsCurrent() const override;
    void DeselectRow(KV_SettingsManager& manager) override;
    void Apply() override;
};
