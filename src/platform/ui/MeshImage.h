#pragma once
// Draws a 3D mesh (a MeshRenderer kept on an object of its own) inside an interface rect, so a
// turning 3D egg can sit on a scrolling page and be covered by popups like any other graphic. The
// mesh's object carries the rotation (turn it as in the world); its position is ignored and its
// scale multiplies the size: one mesh unit is `unitHeight` of the rect's height. Keep the
// MeshRenderer disabled so the world camera does not draw it as well.

#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

class MeshRenderer;

class MeshImage : public Graphic {
public:
    Ref<MeshRenderer> mesh;
    /// Rect heights one mesh unit takes.
    float unitHeight = 1.0f;

    void Draw(SDL_Renderer* renderer, const RectLayout& layout, float alpha) override;
};
