#pragma once
// Routes the one pointer to the interface, in the frame's input phase (before physics and Update).
//
// A touch goes to the TOP raycast target under it: canvases by descending sort order, and within a
// canvas the graphic drawn last. Graphics under a canvas group that does not block raycasts, or
// outside a RectMask above them, are skipped. From the graphic hit, the first Button up its
// hierarchy receives the press (a non-interactable one swallows it) and the first ScrollRect
// receives drags.
//   down  -> the button shows pressed
//   up    -> click, when the pointer comes up on the same button and it is still interactable
//   moving farther than dragThreshold with a scroll view under the press -> the scroll view is
//            dragged and the press is cancelled
//   wheel -> the scroll view under the pointer scrolls
// The event system also answers Input::IsPointerOverUI(): whether the pointer is over any
// raycast-target graphic of an active canvas, so a tap on the interface is not a tap in the world.

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"

class Button;
class Canvas;
class Graphic;
class ScrollRect;

class EventSystem : public RuntimeModule {
public:
    /// The current Runtime's EventSystem (made on first use).
    static EventSystem& Get() { return Runtime::Current().Module<EventSystem>(); }

    EventSystem();
    ~EventSystem() override;

    /// Canvas pixels the pointer must travel before a press becomes a drag.
    float dragThreshold = 16.0f;

    /// The top raycast-target graphic at a canvas point, or null.
    Graphic* Raycast(Vector2 canvasPoint) const;
    /// Whether the pointer is over the interface now (cached per frame and position).
    bool IsPointerOverUI() const;
    /// A tap at a canvas point through the same routing as the pointer's (the driver's press).
    /// Returns the button that was clicked, or null.
    Button* Tap(Vector2 canvasPoint);

    /// The button a touch on `graphic` goes to (it may be non-interactable), or null.
    static Button* ButtonFor(const Graphic* graphic);
    /// The scroll view that drags on `graphic` move, or null.
    static ScrollRect* ScrollRectFor(const Graphic* graphic);

    /// Root canvases, top first (the order touches see them in).
    std::vector<Canvas*> CanvasesTopFirst() const;
    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);

    void RunPhase(FramePhase phase) override;

private:
    struct Pointer {
        bool down = false;
        Vector2 pressPosition{0.0f};
        Ref<Button> pressed;
        Ref<ScrollRect> dragTarget;
        bool dragging = false;
        Button* clicked = nullptr;  // set by Up for the caller, not kept
    };
    void Down(Pointer& p, Vector2 at);
    void Move(Pointer& p, Vector2 at);
    void Up(Pointer& p, Vector2 at);
    /// Hover look and the over-interface answer for this frame; returns the graphic hit.
    Graphic* UpdateHover(Vector2 at);

    /// CanvasesTopFirst into a reused buffer (touch routing runs every frame).
    const std::vector<Canvas*>& SortedCanvases() const;

    Pointer pointer_;
    mutable std::vector<Canvas*> sorted_;
    Ref<Button> hovered_;
    std::vector<Ref<Canvas>> canvases_;
    mutable int overUiFrame_ = -1;
    mutable Vector2 overUiAt_{-1.0f};
    mutable bool overUi_ = false;
};
