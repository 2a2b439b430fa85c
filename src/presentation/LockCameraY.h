#pragma once
// Holds the camera it sits on at one height while it follows, so it tracks the dragon
// horizontally only.

#include "platform/core/Component.h"

class LockCameraY : public Component {
public:
    float m_YPosition = 0.0f;

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
};
