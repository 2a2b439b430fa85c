#pragma once
// A rectangle of colour or a sprite, optionally filled only in part (progress bars, timer rings).

#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/ImageFill.h"

enum class ImageType { Simple, Filled };

class Image : public Graphic {
public:
    /// Path under assets/sprites ("ui/crown.svg"); empty draws a plain rectangle of `color`.
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Horizontal: Left or Right; Vertical: Bottom or Top; Radial360: the edge the sweep starts at.
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;

    /// 0..1, clamped when set.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Math::Clamp01(amount); }

    /// The drawn outline in local units (what Draw fills), for tests and hit shapes.
    const std::vector<Vector2>& Outline(const RectLayout& layout);

    void Draw(SDL_Renderer* renderer, const RectLayout& layout, float alpha) override;

private:
    float fillAmount_ = 1.0f;
    std::vector<Vector2> outline_;  // reused every frame
};
