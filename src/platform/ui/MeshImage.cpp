/*
 * Draws a world mesh inside an interface rect by building a camera view that puts the world origin
 * at the rect's centre. The mesh's position and colour are changed for the one draw call and then
 * put back, so its owner sees no difference.
 */
#include "platform/ui/MeshImage.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"

void MeshImage::Draw(SDL_Renderer* renderer, const RectLayout& layout, float alpha) {
    MeshRenderer* m = mesh.Get();
    if (!m) return;
    const CanvasRect rect = layout.Bounds();
    const float pixelsPerUnit = rect.height * unitHeight;
    if (pixelsPerUnit <= 0.0f) return;
    // A view whose world origin lands on the rect's centre, one mesh unit that many pixels high.
    CameraView view;
    // Half the canvas height in mesh units: at 192 pixels per unit, 1920 pixels show 10 units, so
    // the size is 5.
    view.orthographicSize = float(Renderer::kCanvasHeight) / (2.0f * pixelsPerUnit);
    const Vector2 centre = rect.center();
    // The camera moves opposite to the wanted shift; y is flipped because canvas y runs down.
    view.position = {(float(Renderer::kCanvasWidth) * 0.5f - centre.x) / pixelsPerUnit,
                     (centre.y - float(Renderer::kCanvasHeight) * 0.5f) / pixelsPerUnit};
    Transform& t = m->transform();
    const Vector3 kept = t.localPosition;
    const Color tint = m->color;
    t.localPosition = Vector3(0.0f);
    m->color = Color(Vector3(tint) * Vector3(color), tint.a * color.a * alpha);
    m->Draw(renderer, view);
    m->color = tint;
    t.localPosition = kept;
}
