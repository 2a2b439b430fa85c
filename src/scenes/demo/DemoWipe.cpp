#include "scenes/demo/DemoWipe.h"

#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/render/CircleWipe.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"

void DemoWipe::Awake() {
    material->SetFloat("_Cutoff", 0.0f);
    material->SetColor("_Color", Color(0.04f, 0.03f, 0.08f, 1.0f));
}

void DemoWipe::OnEnable() {
    std::shared_ptr<Material> m = material;
    drawerId_ = Runtime::Current().Module<Renderer>().AddDrawer(DrawLayer::Overlay, 1000,
                                                                [m](SDL_Renderer* r) { CircleWipe::Draw(r, *m); });
}

void DemoWipe::OnDisable() {
    if (Renderer* r = Runtime::Current().FindModule<Renderer>()) r->RemoveDrawer(drawerId_);
    drawerId_ = 0;
}

void DemoWipe::Update() {
    if (Input::GetKeyDown(SDLK_w) && !closing_) {
        closing_ = true;
        clock_ = 0;
    }
    clock_ += Time::unscaledDeltaTime();
    if (closing_) {
        const float t = Math::Clamp01(clock_ / closeSeconds);
        material->SetFloat("_Cutoff", 1.0f - t * t * t);  // ease in
        if (t >= 1.0f) {
            closing_ = false;
            clock_ = 0;
        }
        return;
    }
    const float t = Math::Clamp01(clock_ / openSeconds);
    material->SetFloat("_Cutoff", 1.0f - std::pow(1.0f - t, 3.0f));  // ease out
}
