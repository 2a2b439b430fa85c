/*
 * Ties a drawer in the Renderer's World layer to the component's enabled state; a non-zero
 * drawerId_ means one is registered.
 */
#include "platform/render/WorldRenderer.h"

#include "platform/core/Runtime.h"
#include "platform/render/Renderer.h"

WorldRenderer::~WorldRenderer() { Unregister(); }

void WorldRenderer::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    // The order is handed over at registration, so a live drawer is added anew; a disabled
    // component just stores it.
    if (drawerId_) {
        Unregister();
        Register();
    }
}

void WorldRenderer::OnEnable() { Register(); }
void WorldRenderer::OnDisable() { Unregister(); }

void WorldRenderer::Register() {
    if (drawerId_) return;
    drawerId_ = Renderer::Get().AddDrawer(DrawLayer::World, sortingOrder_,
                                          [this](SDL_Renderer* r) { Draw(r, Camera::CurrentView()); });
}

void WorldRenderer::Unregister() {
    if (!drawerId_) return;
    // The runtime or its Renderer may already be gone at destruction.
    if (Runtime::Exists())
        if (Renderer* r = Runtime::Current().FindModule<Renderer>()) r->RemoveDrawer(drawerId_);
    drawerId_ = 0;
}
