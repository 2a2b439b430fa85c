/*
 * Copies the main camera's rotation in LateUpdate, looking the camera up again whenever the
 * reference is empty.
 */
#include "presentation/KV_Billboard.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

void KV_Billboard::Awake() { cam = Camera::main(); }

void KV_Billboard::LateUpdate() {
    if (!cam) cam = Camera::main();
    if (cam) transform().SetRotation(cam->transform().rotation());
}
