#pragma once
// The gamepads plugged in while the game runs, opened through SDL's game-controller layer (its
// database names the buttons of most pads), so their buttons reach Input as the finger and back.

#include <vector>

#include <SDL.h>

class Gamepads {
public:
    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    /// Starts listening (SDL reports the pads already plugged in as added).
    void Open();
    /// Opens a pad that was added and closes one that was removed.
    void HandleEvent(const SDL_Event& e);

private:
    bool open_ = false;
    std::vector<SDL_GameController*> pads_;
};
