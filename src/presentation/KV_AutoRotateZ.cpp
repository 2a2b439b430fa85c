#include "presentation/KV_AutoRotateZ.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

void KV_AutoRotateZ::LateUpdate() {
    const float z = transform().localEulerAngles().z;
    // The shortest way round between the two angles, in -180..180.
    const float apart = std::remainder(z - limit, 360.0f);
    if (std::fabs(apart) <= 10.0f) return;
    transform().localRotation = Math::Euler(0.0f, 0.0f, z + speed * Time::deltaTime());
}
