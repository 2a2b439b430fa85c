/*
 * Pushes one set of wind and cloud settings into up to three emitter layers, skipping those not
 * set. Setup also places and mirrors them and restarts the emission, while UpdateValues alone
 * changes the settings without a restart.
 */
#include "world/KV_CloudSystem.h"

#include "platform/core/GameObject.h"
#include "world/KV_DriftEmitter.h"

void KV_CloudSystem::Setup() {
    transform().localPosition = reverseWindDirection ? reverseLocalPosition : defaultLocalPosition;
    const Vector3 scale = reverseWindDirection ? Vector3(-1.0f, 1.0f, 1.0f) : Vector3(1.0f);
    for (KV_DriftEmitter* layer : {lowLevelClouds.Get(), midLevelClouds.Get(), highLevelClouds.Get()})
        if (layer) layer->transform().localScale = scale;
    // Comes before the restart, so the layers begin again with the new values.
    UpdateValues();
    for (KV_DriftEmitter* layer : {lowLevelClouds.Get(), midLevelClouds.Get(), highLevelClouds.Get()}) {
        if (!layer) continue;
        layer->Stop(true);
        layer->Play();
    }
}

void KV_CloudSystem::UpdateValues() {
    ApplyLayer(lowLevelClouds.Get(), lowLevelCloudsEnabled, false);
    ApplyLayer(midLevelClouds.Get(), midLevelCloudsEnabled, false);
    ApplyLayer(highLevelClouds.Get(), highLevelCloudsEnabled, true);
}

void KV_CloudSystem::ApplyLayer(KV_DriftEmitter* layer, bool enabled, bool high) {
    if (!layer) return;
    layer->gameObject().SetActive(enabled);
    // A layer switched off keeps its old settings until an update finds it enabled.
    if (!enabled) return;
    layer->startColor = cloudColor;
    layer->simulationSpeed = windForce;
    // Only the high layer takes its size from here; the others keep their own.
    if (high) layer->startSize = highLevelCloudsSize;
    layer->emissionRate = cloudDensity;
}
