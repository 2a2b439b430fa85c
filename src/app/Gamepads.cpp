/*
 * Keeps a list of opened SDL controllers in step with plug and unplug events, so Open has to
 * succeed before any event arrives to act on. Each pad in the list is owned here until its removal
 * event or the destructor closes it.
 */
#include "app/Gamepads.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"

Gamepads::~Gamepads() {
    // Pads are closed while the subsystem that owns them is still running.
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    if (open_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Open() {
    if (open_) return;
    open_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!open_) Log(std::string("Gamepads cannot be used: ") + SDL_GetError(), LogLevel::Warning);
}

void Gamepads::HandleEvent(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
            pads_.push_back(pad);
            const char* name = SDL_GameControllerName(pad);
            Log(std::string("Gamepad connected: ") + (name ? name : "unnamed") + " (A is the finger, B is back)");
        }
    } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        // A removal event carries an instance id, whereas an added event carries a device index,
        // hence the different lookup.
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which);
        if (pad && std::find(pads_.begin(), pads_.end(), pad) != pads_.end()) {
            std::erase(pads_, pad);
            SDL_GameControllerClose(pad);
            Log("Gamepad disconnected");
        }
    }
}
