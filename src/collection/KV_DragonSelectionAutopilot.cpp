/*
 * Advances its object by velocity times frame time, whatever the frame rate.
 */
#include "collection/KV_DragonSelectionAutopilot.h"

#include "platform/core/Transform.h"
#include "platform/time/Time.h"

void KV_DragonSelectionAutopilot::Update() {
    velocity.x = 3.0f;
    transform().localPosition += velocity * Time::deltaTime();
}
