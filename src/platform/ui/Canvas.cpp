/*
 * Ties a canvas to the renderer and the event system while it is enabled, and draws its subtree
 * when the renderer calls back. A drawerId_ of 0 means no drawer is registered, and both OnDisable
 * and SetSortOrder depend on that. Draw visits the elements through Walk and tracks the clip rect
 * as it goes.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"

void Canvas::SetSortOrder(int order) {
    if (order == sortOrder_) return;
    sortOrder_ = order;
    // The renderer got the old order at registration, so a change needs a new one, which also
    // moves this canvas after others of equal order. Without a registration the value just waits
    // for OnEnable.
    if (drawerId_) Register();
}

bool Canvas::IsRoot() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

CanvasRect Canvas::SafeArea() { return {0.0f, 0.0f, float(Renderer::kCanvasWidth), float(Renderer::kCanvasHeight)}; }

void Canvas::Register() {
    Renderer& renderer = Renderer::Get();
    if (drawerId_) renderer.RemoveDrawer(drawerId_);
    Ref<Canvas> self(this);
    drawerId_ = renderer.AddDrawer(DrawLayer::Overlay, sortOrder_, [self](SDL_Renderer* r) {
        // Checked at each draw, because an outer canvas may be enabled or disabled later; a nested
        // canvas stays registered but draws nothing here.
        if (const Canvas* c = self.Get(); c && c->IsRoot()) c->Draw(r);
    });
}

void Canvas::OnEnable() {
    Register();
    EventSystem::Get().RegisterCanvas(*this);
}

void Canvas::OnDisable() {
    if (Renderer* renderer = Runtime::Current().FindModule<Renderer>(); renderer && drawerId_)
        renderer->RemoveDrawer(drawerId_);
    drawerId_ = 0;
    if (EventSystem* events = Runtime::Current().FindModule<EventSystem>()) events->UnregisterCanvas(*this);
}

namespace {
SDL_Rect ToSdl(const CanvasRect& r) {
    int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
    // Rounds outwards so partly covered pixels stay visible: a span from 10.4 to 15.6 becomes x
    // 10, width 6.
    return {x0, y0, int(std::ceil(r.xMax())) - x0, int(std::ceil(r.yMax())) - y0};
}
}  // namespace

void Canvas::Draw(SDL_Renderer* renderer) const {
    bool clipped = false;
    CanvasRect current;
    Walk([&](const UiNode& n) {
        if (!n.graphic || n.group.alpha <= 0.0f) return;
        if (n.clip) {
            if (n.clip->width <= 0.0f || n.clip->height <= 0.0f) return;
            const CanvasRect& c = *n.clip;
            // Compared by value, since the pointer leads to a local of WalkNode that is gone once
            // that subtree is done.
            if (!clipped || c.x != current.x || c.y != current.y || c.width != current.width ||
                c.height != current.height) {
                current = c;
                clipped = true;
                SDL_Rect r = ToSdl(c);
                SDL_RenderSetClipRect(renderer, &r);
            }
        } else if (clipped) {
            clipped = false;
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        n.graphic->Draw(renderer, n.layout, n.group.alpha);
    });
    // Otherwise the last mask would also cut whatever is drawn next.
    if (clipped) SDL_RenderSetClipRect(renderer, nullptr);
}
