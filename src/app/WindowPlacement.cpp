/*
 * Carries the window's rectangle between SDL and the preferences. Remember writes four integers;
 * Restore reads them back, collects the displays' usable areas and lets Fit decide. Fit is plain
 * geometry on its arguments, so it can be tried with made-up displays.
 */
#include "app/WindowPlacement.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"

std::optional<SDL_Rect> WindowPlacement::Fit(const SDL_Rect& stored, const std::vector<SDL_Rect>& displays) {
    if (stored.w < kMinVisible || stored.h < kMinVisible) return std::nullopt;
    const SDL_Rect* best = nullptr;
    long long bestArea = 0;
    for (const SDL_Rect& d : displays) {
        SDL_Rect overlap;
        if (!SDL_IntersectRect(&stored, &d, &overlap) || overlap.w < kMinVisible || overlap.h < kMinVisible) continue;
        const long long area = (long long)overlap.w * overlap.h;
        // The comparison is strict, so of two displays with equal overlap the earlier in the list
        // wins.
        if (area > bestArea) {
            best = &d;
            bestArea = area;
        }
    }
    if (!best) return std::nullopt;
    SDL_Rect placed = stored;
    // The size is cut first because clamp needs its lower bound not to exceed its upper. A window
    // 1000 wide at x 1500 on a display from 0 to 1920 then lands at 920.
    placed.w = std::min(placed.w, best->w);
    placed.h = std::min(placed.h, best->h);
    placed.x = std::clamp(placed.x, best->x, best->x + best->w - placed.w);
    placed.y = std::clamp(placed.y, best->y, best->y + best->h - placed.h);
    return placed;
}

void WindowPlacement::Restore(SDL_Window* window) {
    const Preferences& prefs = Preferences::Get();
    // The width key stands for all four, since Remember stores them together.
    if (!window || !prefs.HasKey(kWidth)) return;
    const SDL_Rect stored{prefs.GetInt(kX), prefs.GetInt(kY), prefs.GetInt(kWidth), prefs.GetInt(kHeight)};
    std::vector<SDL_Rect> displays;
    // A display whose bounds cannot be read is left out and so cannot be chosen.
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i)
        if (SDL_Rect usable; SDL_GetDisplayUsableBounds(i, &usable) == 0) displays.push_back(usable);
    const std::optional<SDL_Rect> placed = Fit(stored, displays);
    if (!placed) {
        Log("The window's stored place is not on any display now; it opens centred", LogLevel::Warning);
        return;
    }
    SDL_SetWindowSize(window, placed->w, placed->h);
    SDL_SetWindowPosition(window, placed->x, placed->y);
}

void WindowPlacement::Remember(SDL_Window* window) {
    if (!window) return;
    const Uint32 flags = SDL_GetWindowFlags(window);
    // In these states the size and position are not those of the normal window, so the values
    // stored earlier are kept.
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    SDL_Rect r;
    SDL_GetWindowPosition(window, &r.x, &r.y);
    SDL_GetWindowSize(window, &r.w, &r.h);
    Preferences& prefs = Preferences::Get();
    prefs.SetInt(kX, r.x);
    prefs.SetInt(kY, r.y);
    prefs.SetInt(kWidth, r.w);
    prefs.SetInt(kHeight, r.h);
}
