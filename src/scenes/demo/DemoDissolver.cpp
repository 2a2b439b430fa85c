/*
 * Turns a running clock into a dissolve level for the material while spinning its object.
 */
#include "scenes/demo/DemoDissolver.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

void DemoDissolver::Update() {
    clock_ += Time::deltaTime();
    transform().Rotate({0.0f, spinSpeed * Time::deltaTime(), 0.0f});
    if (!material) return;
    // solid hold, dissolve, gone hold, come back
    const float cycle = 2.0f * (fadeSeconds + holdSeconds);
    // With the defaults a cycle lasts 6.2 seconds: solid until 0.6, dissolving until 3.1, gone
    // until 3.7, then returning.
    float t = std::fmod(clock_, cycle), d;
    if (t < holdSeconds) d = 0;
    else if ((t -= holdSeconds) < fadeSeconds) d = t / fadeSeconds;
    else if ((t -= fadeSeconds) < holdSeconds) d = 1;
    else d = 1.0f - (t - holdSeconds) / fadeSeconds;
    material->SetFloat("_Dissolve", d);
}
