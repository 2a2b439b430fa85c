#pragma once
// Something drawn on a canvas (Image, Text). Graphics draw in hierarchy order, parents before
// children and siblings in order, so the last drawn is on top; touches go to the top graphic whose
// raycastTarget is set (see EventSystem).

#include <SDL.h>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/RectLayout.h"

class Graphic : public Component {
public:
    Color color{1.0f};
    /// Whether touches stop at this graphic (transparent graphics still catch them).
    bool raycastTarget = true;

    /// Draws in canvas coordinates; `alpha` is the combined alpha of the groups above.
    virtual void Draw(SDL_Renderer* renderer, const RectLayout& layout, float alpha) = 0;

    /// Colour multiplier of a button's state (normal, hover, pressed, disabled); white when none.
    void SetTint(Color tint) { tint_ = tint; }
    Color tint() const { return tint_; }

    void Awake() override;
    void OnDestroy() override;

protected:
    Color tint_{1.0f};
};
