#pragma once
// Spins a 3D egg about its own up axis with a flick of the finger: while the finger is held over
// an egg the egg follows its horizontal movement, after release it carries on with the smoothed
// flick speed and settles into a slow idle turn in the direction of the last flick (an egg never
// touched turns slowly the positive way). While a finger is on the egg, and for 0.1 s after it
// lifts, `canSwipe` is false so the screen does not swipe under the egg.
//
// Reusable on any screen: put it on the egg's object, give the egg a 2D collider tagged with one
// of `mask`'s tags (on the egg, or as `hitCollider` elsewhere so the spin does not turn the box),
// and let the screen's controller implement KV_ScrollingScreen. An egg drawn inside the interface
// (a MeshImage in a scrolling page) gives its rect as `hitRect` instead of a collider. The egg turns once per frame for
// each scrolling-capable screen controller present and not scrolling; with none, it stays still.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Camera;
class Collider2D;
class RectTransform;
class KV_ScrollingScreen;

class KV_DragAndRotateSlowDown : public Component {
public:
    static constexpr const char* kEggTag = "SpinEgg";
    static constexpr float kIdleSpeed = 0.05f;  ///< the speed a free spin settles to
    static constexpr float kFollowRate = 5.0f;  ///< how fast the smoothed speed follows the finger
    static constexpr float kSwipeDelay = 0.1f;  ///< seconds after a release before swiping is allowed

    float rotationSpeed = 10.0f;  ///< degrees per unit of speed per frame
    float lerpSpeed = 1.0f;       ///< how fast a free spin settles
    /// Units of speed per canvas pixel the finger moves in a frame.
    float speedPerPixel = 0.05f;
    Vector3 theSpeed{0.0f};
    Vector3 avgSpeed{0.0f};
    bool isDragging = false;
    bool canSwipe = true;                    ///< read by the screen before it swipes
    Ref<Camera> camera;                      ///< for the pointer's world point; the main camera when not set
    std::vector<std::string> mask{kEggTag};  ///< tags of the colliders the pointer test sees
    Ref<Collider2D> hitCollider;             ///< this egg's collider; the one on its object when not set
    Ref<RectTransform> hitRect;              ///< or the interface rect the egg is drawn in

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    /// The finger went down on this egg.
    void OnPress();
    /// The finger that pressed this egg came up.
    void OnRelease();
    void EnableSwipe() { canSwipe = true; }
    /// One frame of spinning (`dt` seconds, `movement` the pointer's horizontal canvas pixels this
    /// frame, `held` whether the pointer is down over an egg).
    void DragAndRotate(float dt, float movement, bool held);

    /// Whether the canvas point lies on any collider of `mask`; with `own`, on this egg's.
    bool PointerHits(Vector2 canvasPoint, bool own) const;

private:
    std::vector<Ref<Component>> screens_;  ///< the scrolling screen controllers found at Start
    bool pressed_ = false;
};
