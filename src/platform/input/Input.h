#pragma once
// The one finger: mouse, touch and keyboard folded into a single primary pointer in canvas
// coordinates (1080 x 1920, origin top-left, y down). Space or Enter press the pointer where it last
// was; a gamepad's A button does the same and its B button is Escape (back). Only the first touch counts while
// multi-touch is off. Events are queued as they arrive and become this frame's state when the frame begins.

#include <functional>
#include <vector>

#include <SDL.h>

#include "platform/core/Math.h"

class Input {
public:
    // ---- this frame's state -------------------------------------------------------------------------
    /// The pointer went down this frame.
    static bool GetPointerDown();
    /// The pointer is held.
    static bool GetPointer();
    /// The pointer was released this frame.
    static bool GetPointerUp();
    /// Last known pointer position, canvas coordinates.
    static Vector2 pointerPosition();
    /// Horizontal pointer movement this frame, canvas pixels (positive = right).
    static float horizontalMovement();
    /// Mouse-wheel steps this frame (positive = away from the user, the content moves down).
    static float wheelDelta();
    static bool GetKeyDown(SDL_Keycode key);
    static bool GetKey(SDL_Keycode key);
    static bool GetKeyUp(SDL_Keycode key);
    /// A game controller's button went down this frame (any controller; blocked like the keys).
    static bool GetGamepadButtonDown(SDL_GameControllerButton button);
    /// Whether the pointer is on an interface element (answered by the UI layer's hook).
    static bool IsPointerOverUI() { return overUiHook_ ? overUiHook_() : false; }
    static void SetPointerOverUIHook(std::function<bool()> hook) { overUiHook_ = std::move(hook); }
    /// While blocked (a full-screen overlay that takes every touch is up), the game reads no key.
    static void SetKeyboardBlocked(bool blocked) { keyboardBlocked_ = blocked; }
    static bool keyboardBlocked() { return keyboardBlocked_; }
    static bool multiTouchEnabled() { return multiTouch_; }
    static void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

    // ---- feeding ---------------------------------------------------------------------------------------
    static void QueuePointerDown(Vector2 canvas);
    static void QueuePointerMove(Vector2 canvas);
    static void QueuePointerUp(Vector2 canvas);
    static void QueuePointerUp() { QueuePointerUp(pointerPosition()); }
    static void QueueWheel(float steps);
    static void QueueKeyDown(SDL_Keycode key);
    static void QueueKeyUp(SDL_Keycode key);
    static void QueueGamepadButtonDown(SDL_GameControllerButton button);

    /// One queued event as the frame takes it: the pointer's canvas position (the wheel's steps in
    /// x), or the key or gamepad button.
    enum class EventKind { Down, Move, Up, KeyDown, KeyUp, Wheel, PadDown };
    struct Event {
        EventKind kind;
        Vector2 position;
        SDL_Keycode key;
        bool operator==(const Event&) const = default;
    };
    /// Sees the events a frame is about to take, and may change them, before they become its
    /// state: a recording copies them, a replay puts the recorded ones in their place.
    static void SetFrameEventsHook(std::function<void(std::vector<Event>&)> hook) {
        frameEventsHook_ = std::move(hook);
    }

    /// Translates an SDL event; `toCanvas` maps window pixels to canvas coordinates.
    static void HandleEvent(const SDL_Event& e, const std::function<Vector2(float, float)>& toCanvas);

    /// Turns the queued events into this frame's state (called by the runtime at frame start).
    static void BeginFrame();
    static void Reset();

private:
    static inline std::function<bool()> overUiHook_;
    static inline std::function<void(std::vector<Event>&)> frameEventsHook_;
    static inline bool multiTouch_ = false;
    static inline bool keyboardBlocked_ = false;
};
