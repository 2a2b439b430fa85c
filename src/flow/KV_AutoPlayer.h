#pragma once
// The rest of the player that --autoplay needs besides the pilot (which flies runs and starts them
// from home): it goes through the screens around the run the way a player would, pressing what is
// on screen with the finger. It taps the title, collects the daily bonus, takes the revive offer
// or lets it go, leaves the post-game screen for home, and backs out of any other screen. It acts
// only on buttons that are shown, interactable and not covered, after the screen has had a moment
// to appear, and it never touches the run itself.

#include <cstdint>
#include <string>

#include "flow/GameState.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Button;

class KV_AutoPlayer : public Component {
public:
    /// Real seconds a screen is given to appear before the first press, and between presses.
    float settleSeconds = 1.6f;
    /// Chance (0..1) that a revive offer is taken with a video.
    float reviveChance = 0.5f;
    /// Chance (0..1) that the run's crowns are doubled with a video on the post-game screen.
    float doubleChance = 0.35f;
    /// Seed of the player's own choices (the game's random source is left alone).
    uint32_t seed = 7;

    void Update() override;

private:
    /// The button at `path` ("Scene/Root/Child") when a finger could press it now.
    Button* Pressable(const std::string& path) const;
    /// The path of the shown screen's back button, under whichever of its canvases holds it.
    std::string BackButtonPath() const;
    /// Puts the finger on `button`; it comes up on the next frame.
    void Press(Button& button);
    bool Chance(float p);
    /// The path of the button to press on the screen shown now, or empty to wait.
    std::string Choose();

    GameState seenState_ = GameState::Boot;
    float waited_ = 0;
    bool fingerDown_ = false;
    Vector2 fingerAt_{};
    uint32_t rng_ = 0;
    /// The choice made for the revive offer or post-game visit on screen now.
    int offerChoice_ = -1;
};
