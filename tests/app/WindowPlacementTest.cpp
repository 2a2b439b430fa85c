/*
 * Checks how a remembered window rectangle is fitted onto the displays connected now. Each row
 * goes through the same call and expects either a rectangle, moved or shrunk where needed, or no
 * placement at all.
 */
#include <gtest/gtest.h>

#include "app/WindowPlacement.h"

namespace {

TEST(WindowPlacement, AStoredWindowReturnsOnlyWhereADisplayStillShowsIt) {
    const SDL_Rect left{0, 0, 1920, 1080}, right{1920, 0, 1280, 1024};
    struct Case {
        const char* what;
        SDL_Rect stored;
        std::vector<SDL_Rect> displays;
        std::optional<SDL_Rect> placed;
    };
    // Worked moves: 1700 + 540 passes the right edge at 1920, so x becomes 1920 - 540 = 1380, and
    // likewise y becomes 1080 - 960 = 120. The window at x 1800 covers 120 columns of the left
    // display and 420 of the right, so it goes to the right one.
    const Case cases[] = {
        {"on the display: kept", {100, 50, 540, 960}, {left}, SDL_Rect{100, 50, 540, 960}},
        {"on the second display: kept", {2000, 20, 540, 960}, {left, right}, SDL_Rect{2000, 20, 540, 960}},
        {"the second display is gone", {2000, 20, 540, 960}, {left}, std::nullopt},
        {"half off the edge: moved on", {1700, 300, 540, 960}, {left}, SDL_Rect{1380, 120, 540, 960}},
        {"across two displays: onto the one it covers most",
         {1800, 0, 540, 960},
         {left, right},
         SDL_Rect{1920, 0, 540, 960}},
        {"taller than the display: shrunk", {10, 10, 1200, 2400}, {left}, SDL_Rect{10, 0, 1200, 1080}},
        {"only a sliver left on screen", {1900, 0, 540, 960}, {left}, std::nullopt},
        {"too small to be a window", {10, 10, 20, 30}, {left}, std::nullopt},
        {"no display at all", {10, 10, 540, 960}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<SDL_Rect> placed = WindowPlacement::Fit(c.stored, c.displays);
        // Has to stop the test on a mismatch, because the checks below dereference both optionals.
        ASSERT_EQ(placed.has_value(), c.placed.has_value());
        if (!placed) continue;
        EXPECT_EQ(placed->x, c.placed->x);
        EXPECT_EQ(placed->y, c.placed->y);
        EXPECT_EQ(placed->w, c.placed->w);
        EXPECT_EQ(placed->h, c.placed->h);
    }
}

}  // namespace
