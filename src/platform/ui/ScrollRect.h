#pragma once
// A vertical scroll view: the content rect moves up and down behind the viewport under a finger
// drag, keeps gliding after release (inertia) and springs back when dragged past its ends
// (elasticity). Scrolling runs on real time, so it works while the game is paused.
//
// The position is reported as verticalNormalizedPosition: 1 with the content's top at the
// viewport's top, 0 with its bottom at the viewport's bottom (values beyond while over-dragged).
// Content no taller than the viewport rests with its top at the viewport's top.
// Give the viewport (or the scroll view itself) a raycast-target Image so drags on empty parts
// reach it, and a RectMask to clip the content.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    /// The visible window; the scroll view's own rect when not set.
    Ref<RectTransform> viewport;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the content takes to spring back from past an end.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Fraction of the glide speed kept after one second.
    float decelerationRate = 0.135f;
    /// Canvas pixels one wheel notch moves the content.
    float scrollSensitivity = 160.0f;
    /// Called with the normalized position whenever the content moves.
    Event<float> onValueChanged;

    float verticalNormalizedPosition() const;
    /// Jumps to a position (0 bottom .. 1 top, clamped) and stops any glide.
    void SetVerticalNormalizedPosition(float value);
    /// Viewport height over content height, 0..1 (1 when everything fits): a scrollbar handle's size.
    float visibleFraction() const;
    bool isDragging() const { return dragging_; }
    /// Glide speed in canvas pixels per second (positive = content moving down the screen).
    float velocity() const { return velocity_; }
    void StopMovement() { velocity_ = 0.0f; }

    // Driven by the event system with canvas positions of the pointer.
    void OnBeginDrag(Vector2 pointer);
    void OnDrag(Vector2 pointer);
    void OnEndDrag(Vector2 pointer);
    /// A mouse wheel turned `notches` (positive = away: the content moves down, showing what lies
    /// above); the content stays within its ends unless unrestricted.
    void OnScroll(float notches);

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Span {
        float viewTop, viewBottom, contentTop, contentBottom;  // canvas y (down)
        float viewHeight() const { return viewBottom - viewTop; }
        float range() const { return (contentBottom - contentTop) - viewHeight(); }
    };
    bool Measure(Span& span) const;
    /// How far the content must move (canvas y) to sit within bounds; 0 when it does.
    static float Offset(const Span& span);
    /// Moves the content by `dy` canvas pixels (positive = down the screen).
    void MoveContent(float dy);

    bool dragging_ = false;
    float dragStartPointer_ = 0.0f;
    float dragStartTop_ = 0.0f;
    float velocity_ = 0.0f;
    float lastTop_ = 0.0f;
    bool hasLastTop_ = false;
};
