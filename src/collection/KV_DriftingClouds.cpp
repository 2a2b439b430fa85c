/*
 * Recycles a fixed set of child clouds around the main camera.
 */
#include "collection/KV_DriftingClouds.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/time/Random.h"

void KV_DriftingClouds::LateUpdate() {
    const Camera* cam = Camera::main();
    if (!cam) return;
    const float behind = cam->transform().position().x - span * 0.5f;
    for (Transform* cloud : transform().children()) {
        Vector3 p = cloud->localPosition;
        // With span 14 and the camera at x 100 the limit is 93: a cloud at 92.5 jumps to 106.5.
        if (p.x >= behind) continue;
        p.x += span;
        p.y = Random::Range(minY, maxY);
        cloud->localPosition = p;
    }
}
