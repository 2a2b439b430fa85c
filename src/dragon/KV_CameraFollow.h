#pragma once
// The run's camera framing. When the home screen opens the view slides onto the dragon over 2 s;
// only then may a touch start the run. When the run starts the view moves a little ahead of the
// dragon. Throughout, the view rises and sinks with the dragon only as far as it must: the rig's
// height lock holds the height this sets.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Camera;
class KV_DragonController;
class LockCameraY;

class KV_CameraFollow : public Component {
public:
    static constexpr float kIntroOffset = 10.0f;  ///< horizontal offset the intro starts from
    static constexpr float kIntroTime = 2.0f;
    static constexpr float kRunOffset = 1.0f;  ///< the view leads the dragon by this much in a run
    static constexpr float kRunOffsetTime = 1.0f;
    /// The view moves up or down only to keep the dragon within this height of its middle, and
    /// never further than kMaxViewHeight from 0: at its highest the top of the view is the deadly
    /// height. Inside the band a held finger keeps meaning the same height.
    static constexpr float kHeightDeadBand = 3.0f;
    static constexpr float kMaxViewHeight = 3.0f;

    Ref<Camera> vCam;                           ///< found on the same object on the first frame
    Ref<Camera> vCamTransposer;                 ///< the camera's follow offset (the same component here)
    Ref<KV_DragonController> dragonController;  ///< found in the scene on the first frame
    Ref<LockCameraY> heightLock;                ///< holds the view's height; found on the same object
    bool initialized = false;                   ///< the intro has started
    bool offsetted = false;                     ///< the run framing has been applied

    void Start() override;
    void Update() override;
};
