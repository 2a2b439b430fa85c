/*
 * The lock is written again every late update, so a changed m_YPosition takes hold while enabled;
 * disabling only clears the flag.
 */
#include "presentation/LockCameraY.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

void LockCameraY::OnEnable() { LateUpdate(); }

void LockCameraY::LateUpdate() {
    if (auto* camera = gameObject().GetComponent<Camera>()) {
        camera->lockY = true;
        camera->lockedY = m_YPosition;
    }
}

void LockCameraY::OnDisable() {
    if (auto* camera = gameObject().GetComponent<Camera>()) camera->lockY = false;
}
