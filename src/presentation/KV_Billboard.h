#pragma once
// Keeps its object turned the way the main camera is turned, so it always faces the view.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Camera;

class KV_Billboard : public Component {
public:
    Ref<Camera> cam;

    void Awake() override;
    void LateUpdate() override;
};
