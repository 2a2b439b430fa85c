#pragma once
// A quality level: the render scale (Low 0.5, Medium 0.75, High 1.0) and the effects' density,
// stored as the level under "RenderScale" (default Medium).

#include <cstdint>

#include "presentation/KV_SettingsChoiceButton.h"

enum class QualityLevel : int32_t { Low = 0, Medium = 1, High = 2 };

class KV_QualityButton : public KV_SettingsChoiceButton {
public:
    QualityLevel qualityLevel = QualityLevel::Medium;

    static float RenderScaleOf(QualityLevel level);
    /// Puts a level in force at once: the renderer's scale and the effects' density.
    static void ApplyLevel(QualityLevel level);

protected:
    bool IsCurrent() const override;
    void DeselectRow(KV_SettingsManager& manager) override;
    void Apply() override;
};
