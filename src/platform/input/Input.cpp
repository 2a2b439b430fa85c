/*
 * Collects input events in a queue and folds them, once per frame, into a snapshot that the
 * getters read. HandleEvent translates SDL events and the Queue functions add them; BeginFrame
 * takes the queue, shows it to the frame hook and applies the events in order to s_. Getters
 * therefore give the same pointer and key state until the next BeginFrame. No lock guards s_, so
 * feeding, BeginFrame and reading belong on one thread.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace {
using Kind = Input::EventKind;
using Pending = Input::Event;
// The flags down and up and the lists keysDown, keysUp and padDown last one frame, as do deltaX
// and wheel. The held state and the position carry over.
struct State {
    bool down = false, held = false, up = false;
    // The centre of the 1080 x 1920 canvas, so a key press before any pointer event lands there.
    Vector2 position{540.0f, 960.0f};
    float deltaX = 0;
    float wheel = 0;
    std::vector<SDL_Keycode> keysDown, keysHeld, keysUp;
    std::vector<SDL_Keycode> padDown;  // game controller buttons, as SDL_GameControllerButton values
    std::vector<Pending> queue;
    std::vector<Pending> taken;  // the queue being read; the two swap so neither gives up its memory
    // Meaningful only while fingerTracked is true.
    SDL_FingerID finger = 0;
    bool fingerTracked = false;
    bool keyHolding = false;  // the pointer is held by Space/Enter
};
State s_;

bool Contains(const std::vector<SDL_Keycode>& v, SDL_Keycode k) { return std::find(v.begin(), v.end(), k) != v.end(); }
bool IsPressKey(SDL_Keycode k) { return k == SDLK_SPACE || k == SDLK_RETURN || k == SDLK_KP_ENTER; }
// A gamepad's buttons stand for keys: A (the bottom face button) is the finger as Space is, B (the
// right one) is back as Escape is.
SDL_Keycode GamepadKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return SDLK_SPACE;
        case SDL_CONTROLLER_BUTTON_B:
            return SDLK_ESCAPE;
        default:
            // Zero is false in HandleEvent's test, so other buttons queue no key event.
            return 0;
    }
}
}  // namespace

bool Input::GetPointerDown() { return s_.down; }
bool Input::GetPointer() { return s_.held; }
bool Input::GetPointerUp() { return s_.up; }
Vector2 Input::pointerPosition() { return s_.position; }
float Input::horizontalMovement() { return s_.deltaX; }
float Input::wheelDelta() { return s_.wheel; }
// Blocking hides keys only when they are read. BeginFrame keeps tracking them, so a key released
// during a block does not read as held afterwards.
bool Input::GetKeyDown(SDL_Keycode key) { return !keyboardBlocked_ && Contains(s_.keysDown, key); }
bool Input::GetKey(SDL_Keycode key) { return !keyboardBlocked_ && Contains(s_.keysHeld, key); }
bool Input::GetKeyUp(SDL_Keycode key) { return !keyboardBlocked_ && Contains(s_.keysUp, key); }

bool Input::GetGamepadButtonDown(SDL_GameControllerButton button) {
    return !keyboardBlocked_ && Contains(s_.padDown, SDL_Keycode(button));
}

void Input::QueueGamepadButtonDown(SDL_GameControllerButton button) {
    // The button travels in the key field, and GetGamepadButtonDown applies the same cast to
    // compare it.
    s_.queue.push_back({Kind::PadDown, {}, SDL_Keycode(button)});
}

void Input::QueuePointerDown(Vector2 canvas) { s_.queue.push_back({Kind::Down, canvas, 0}); }
void Input::QueuePointerMove(Vector2 canvas) { s_.queue.push_back({Kind::Move, canvas, 0}); }
void Input::QueuePointerUp(Vector2 canvas) { s_.queue.push_back({Kind::Up, canvas, 0}); }
void Input::QueueWheel(float steps) { s_.queue.push_back({Kind::Wheel, {steps, 0.0f}, 0}); }
void Input::QueueKeyDown(SDL_Keycode key) { s_.queue.push_back({Kind::KeyDown, {}, key}); }
void Input::QueueKeyUp(SDL_Keycode key) { s_.queue.push_back({Kind::KeyUp, {}, key}); }

void Input::HandleEvent(const SDL_Event& e, const std::function<Vector2(float, float)>& toCanvas) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report touches as mouse events under SDL_TOUCH_MOUSEID. Those are
            // skipped because the finger events below already cover them.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                QueuePointerDown(toCanvas(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                QueuePointerUp(toCanvas(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) QueuePointerMove(toCanvas(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger coordinates are normalised to the window; toCanvas takes window pixels.
            SDL_Window* w = SDL_GetWindowFromID(e.tfinger.windowID);
            // This size stands in when the event's window cannot be found. In a window 800 pixels
            // wide, a finger x of 0.25 becomes pixel 200.
            int ww = 1080, wh = 1920;
            if (w) SDL_GetWindowSize(w, &ww, &wh);
            Vector2 p = toCanvas(e.tfinger.x * float(ww), e.tfinger.y * float(wh));
            if (e.type == SDL_FINGERDOWN) {
                // With multi-touch on, a new finger takes over the tracking, and the earlier one's
                // moves and release are then ignored.
                if (s_.fingerTracked && !multiTouch_) break;  // only the first touch counts
                s_.fingerTracked = true;
                s_.finger = e.tfinger.fingerId;
                QueuePointerDown(p);
            } else if (s_.fingerTracked && e.tfinger.fingerId == s_.finger) {
                if (e.type == SDL_FINGERUP) {
                    s_.fingerTracked = false;
                    QueuePointerUp(p);
                } else {
                    QueuePointerMove(p);
                }
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;  // a touchpad's scroll already arrives as touches
            // A flipped direction means SDL reports the opposite sign, so a y of 1 becomes -1
            // step. Purely horizontal scrolling has a y of 0 and queues nothing.
            const float steps = float(e.wheel.y) * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            if (steps != 0.0f) QueueWheel(steps);
            break;
        }
        case SDL_KEYDOWN:
            // Repeats have to be dropped: if a mouse release ended the press while Space was still
            // down, a repeat would press the pointer again.
            if (!e.key.repeat) QueueKeyDown(e.key.keysym.sym);
            break;
        case SDL_KEYUP:
            QueueKeyUp(e.key.keysym.sym);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (e.type == SDL_CONTROLLERBUTTONDOWN) QueueGamepadButtonDown(SDL_GameControllerButton(e.cbutton.button));
            // A and B thus queue a key event besides the PadDown event; a release queues only the
            // key event.
            if (SDL_Keycode key = GamepadKey(e.cbutton.button)) {
                if (e.type == SDL_CONTROLLERBUTTONDOWN)
                    QueueKeyDown(key);
                else
                    QueueKeyUp(key);
            }
            break;
        default:
            break;
    }
}

void Input::BeginFrame() {
    s_.down = s_.up = false;
    s_.deltaX = 0;
    s_.wheel = 0;
    s_.keysDown.clear();
    s_.keysUp.clear();
    s_.padDown.clear();
    // After the swap, queue holds the previous frame's events, which the clear drops. Events
    // queued from the hook wait for the next frame.
    s_.taken.swap(s_.queue);
    s_.queue.clear();
    if (frameEventsHook_) frameEventsHook_(s_.taken);
    for (const Pending& p : s_.taken) {
        switch (p.kind) {
            case Kind::Down:
                s_.position = p.position;
                // A Down while already held is not a new press. It moves the position without
                // adding to deltaX, so a touch landing elsewhere does not count as movement.
                if (!s_.held) s_.down = true;
                s_.held = true;
                break;
            case Kind::Move:
                // The difference must be taken before the position is overwritten. From x 500,
                // moves to 520 and then 510 add 20 and -10, giving 10.
                s_.deltaX += p.position.x - s_.position.x;
                s_.position = p.position;
                break;
            case Kind::Up:
                s_.deltaX += p.position.x - s_.position.x;
                s_.position = p.position;
                // A release with nothing held is not reported.
                if (s_.held) s_.up = true;
                s_.held = false;
                // The pointer's release also ends a press begun by a key, so letting go of that
                // key later gives no second release.
                s_.keyHolding = false;
                break;
            case Kind::Wheel:
                s_.wheel += p.position.x;
                break;
            case Kind::KeyDown:
                if (!Contains(s_.keysHeld, p.key)) {
                    s_.keysDown.push_back(p.key);
                    s_.keysHeld.push_back(p.key);
                }
                // keyHolding is set only when the key itself starts the press. Space pressed
                // during a mouse press neither restarts nor later ends it.
                if (IsPressKey(p.key) && !s_.held) {
                    s_.down = s_.held = s_.keyHolding = true;
                }
                break;
            case Kind::PadDown:
                s_.padDown.push_back(p.key);
                break;
            case Kind::KeyUp:
                if (Contains(s_.keysHeld, p.key)) {
                    std::erase(s_.keysHeld, p.key);
                    s_.keysUp.push_back(p.key);
                }
                if (IsPressKey(p.key) && s_.keyHolding) {
                    // The released key has already been erased from keysHeld, so this finds only
                    // others. With Space and Enter both down, the pointer stays held until the
                    // second is released.
                    bool otherPressKey = std::any_of(s_.keysHeld.begin(), s_.keysHeld.end(), IsPressKey);
                    if (!otherPressKey) {
                        s_.up = true;
                        s_.held = s_.keyHolding = false;
                    }
                }
                break;
        }
    }
}

// This also drops queued events and both hooks, so the hooks have to be set again afterwards.
void Input::Reset() {
    s_ = State{};
    overUiHook_ = nullptr;
    frameEventsHook_ = nullptr;
    multiTouch_ = false;
    keyboardBlocked_ = false;
}
