#pragma once
// The window's size and place on the desktop, kept in the preferences when the game closes and
// given back at the next start, as long as it still lands on a display (a monitor may be gone).

#include <optional>
#include <vector>

#include <SDL.h>

class WindowPlacement {
public:
    static constexpr const char* kX = "WindowX";
    static constexpr const char* kY = "WindowY";
    static constexpr const char* kWidth = "WindowWidth";
    static constexpr const char* kHeight = "WindowHeight";
    /// Less of the window than this on every display, and the stored place is not used.
    static constexpr int kMinVisible = 64;

    /// Where a stored window goes among `displays`: on the display it overlaps most, made no larger
    /// than that display and moved wholly onto it; none when it is too small or hardly on any display.
    static std::optional<SDL_Rect> Fit(const SDL_Rect& stored, const std::vector<SDL_Rect>& displays);
    /// Moves and sizes a new window to its stored place, when there is one that fits.
    static void Restore(SDL_Window* window);
    /// Stores the window's size and place (not while it is full screen, maximised or minimised).
    static void Remember(SDL_Window* window);
};
