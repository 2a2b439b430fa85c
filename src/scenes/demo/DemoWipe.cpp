/*
 * Animates one material value, "_Cutoff", and registers an overlay drawer that paints the wipe
 * from the same material. Awake puts the value at 0, Start tweens it to 1, and Replay tweens it
 * back to 0 and then calls Open. Both tweens carry the same id, so a replay can find and stop
 * whichever is running.
 */
#include "scenes/demo/DemoWipe.h"

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/render/CircleWipe.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace {
const char* const kTag = "DemoWipe";
}

void DemoWipe::Awake() {
    material->SetFloat("_Cutoff", 0.0f);
    material->SetColor("_Color", Color(0.04f, 0.03f, 0.08f, 1.0f));
}

void DemoWipe::Start() { Open(); }

void DemoWipe::OnEnable() {
    // The drawer keeps its own shared_ptr, so the material stays alive for as long as the drawer
    // is registered.
    std::shared_ptr<Material> m = material;
    drawerId_ = Renderer::Get().AddDrawer(DrawLayer::Overlay, 1000, [m](SDL_Renderer* r) { CircleWipe::Draw(r, *m); });
}

void DemoWipe::OnDisable() {
    // The renderer is looked up with a null test, so disabling also works when no renderer module
    // is found.
    if (Renderer* r = Runtime::Current().FindModule<Renderer>()) r->RemoveDrawer(drawerId_);
    drawerId_ = 0;
}

void DemoWipe::Update() {
    if (Input::GetKeyDown(SDLK_w)) Replay();
}

void DemoWipe::Open() {
    std::shared_ptr<Material> m = material;
    Tween::To([m] { return m->GetFloat("_Cutoff"); }, [m](float v) { m->SetFloat("_Cutoff", v); }, 1.0f, openSeconds)
        .SetEase(Ease::OutCubic)
        .SetUpdate(true)
        .SetId(kTag)
        .SetTarget(*this);
}

void DemoWipe::Replay() {
    // Without this, a replay during the opening would leave two tweens pulling "_Cutoff" in
    // opposite directions.
    TweenManager::Get().Kill(kTag);
    std::shared_ptr<Material> m = material;
    Tween::To([m] { return m->GetFloat("_Cutoff"); }, [m](float v) { m->SetFloat("_Cutoff", v); }, 0.0f, closeSeconds)
        .SetEase(Ease::InCubic)
        .SetUpdate(true)
        .SetId(kTag)
        .SetTarget(*this)
        .OnComplete([this] { Open(); });
}
