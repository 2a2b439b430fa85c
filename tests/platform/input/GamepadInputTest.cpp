/*
 * Sends SDL controller button events to Input, one frame per table row, and checks what the
 * pointer and Escape reads give afterwards. The rows run against one process-wide input state and
 * so depend on their order: "A held" sends nothing and still reads as pressed because A went down
 * in the row before.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace {

SDL_Event Button(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = button;
    return e;
}

// Frames of gamepad events and what the game reads in each: A is the finger (as Space), B is back
// (as Escape), other buttons are not read.
TEST(GamepadInput, AIsTheFingerAndBIsBack) {
    struct Frame {
        const char* what;
        Uint32 type;
        Uint8 button;
        bool pointerDown, pointer, pointerUp, escapeDown;
    };
    const Frame frames[] = {
        {"A pressed", SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A, true, true, false, false},
        {"A held", 0, 0, false, true, false, false},
        {"A released", SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A, false, false, true, false},
        {"B pressed", SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B, false, false, false, true},
        {"B released", SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B, false, false, false, false},
        {"X pressed", SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X, false, false, false, false},
    };
    Input::Reset();
    // Taken after the reset and compared in each frame, since a button press must not move the
    // pointer.
    const Vector2 at = Input::pointerPosition();
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.what);
        // A type of 0 means a frame without an event. The event goes in before BeginFrame, and the
        // reads come after it.
        if (f.type) Input::HandleEvent(Button(f.type, f.button), [](float x, float y) { return Vector2{x, y}; });
        Input::BeginFrame();
        EXPECT_EQ(Input::GetPointerDown(), f.pointerDown);
        EXPECT_EQ(Input::GetPointer(), f.pointer);
        EXPECT_EQ(Input::GetPointerUp(), f.pointerUp);
        EXPECT_EQ(Input::GetKeyDown(SDLK_ESCAPE), f.escapeDown);
        EXPECT_EQ(Input::pointerPosition(), at) << "the finger presses where it last was";
    }
    Input::Reset();
}

}  // namespace
