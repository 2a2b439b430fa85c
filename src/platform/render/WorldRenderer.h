#pragma once
// Base of the components that draw in the world under the main camera (sprites, trails, meshes).
// While enabled, each one has a World drawer at its sorting order: lower orders are drawn first,
// equal orders in the order they were enabled. Other world drawers (particles) share the same
// order numbers.

#include <memory>

#include <SDL.h>

#include "platform/core/Component.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"

class WorldRenderer : public Component {
public:
    ~WorldRenderer() override;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    /// Optional; shared with every other holder. What each renderer reads from it is documented
    /// on the renderer.
    std::shared_ptr<Material> material;

    void OnEnable() override;
    void OnDisable() override;

    /// Draws under `view` in canvas coordinates (the drawer calls this).
    virtual void Draw(SDL_Renderer* renderer, const CameraView& view) = 0;

private:
    void Register();
    void Unregister();
    int drawerId_ = 0;
    int sortingOrder_ = 0;
};
