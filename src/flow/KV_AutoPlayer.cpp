#include "flow/KV_AutoPlayer.h"

#include "flow/KV_GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace {

Vector2 CentreOf(const Button& button) {
    const RectTransform* rt = RectTransform::Of(button.gameObject());
    return rt ? rt->canvasRect().center() : Vector2{540, 960};
}

bool Shown(const std::string& path) {
    const GameObject* go = Runtime::Current().FindByPath(path);
    return go && go->activeInHierarchy();
}

}  // namespace

void KV_AutoPlayer::Update() {
    if (fingerDown_) {
        Input::QueuePointerUp(fingerAt_);
        fingerDown_ = false;
        return;
    }
    if (!KV_GameManager::instance) return;
    if (rng_ == 0) rng_ = seed ? seed : 1;
    const GameState state = KV_GameManager::instance->gameState;
    if (state != seenState_) {
        seenState_ = state;
        waited_ = 0;
        offerChoice_ = -1;
    }
    waited_ += Time::unscaledDeltaTime();
    if (waited_ < settleSeconds) return;
    std::string path = Choose();
    if (path.empty()) return;
    Button* button = Pressable(path);
    // A screen still standing in for the real one has only its back button.
    if (!button && !Runtime::Current().FindByPath(path)) button = Pressable(BackButtonPath());
    if (button) {
        Press(*button);
        waited_ = 0;
        if (seenState_ == GameState::Postgame) offerChoice_ = 0;  // doubled (or leaving): home next
    }
}

std::string KV_AutoPlayer::Choose() {
    switch (seenState_) {
        case GameState::Boot:
        case GameState::Home:  // the pilot starts the run from here
            return {};
        case GameState::Title:
            return "S_Home/UITitle/TapArea";
        case GameState::DailyBonus:
            return "S_DailyBonus/UIDailyBonus/ContinueButton";
        case GameState::Gameplay:
        case GameState::Revived:
            if (!Shown("S_Home/UIRevive")) {
                offerChoice_ = -1;
                return {};
            }
            if (offerChoice_ < 0) offerChoice_ = Chance(reviveChance) ? 1 : 0;
            return offerChoice_ ? "S_Home/UIRevive/ReviveButton" : "S_Home/UIRevive/BackButton";
        case GameState::Postgame:
            // Double the crowns first now and then; the button stays until the video ends.
            if (offerChoice_ < 0) offerChoice_ = Chance(doubleChance) ? 1 : 0;
            return offerChoice_ == 1 ? "S_Postgame/UIPostgame/DuplicateCrownsButton"
                                     : "S_Postgame/UIPostgame/HomeButton";
        case GameState::MisteryEggOpening:  // skip, then go on
        case GameState::EggObtained:
            return Runtime::Current().ActiveScene().name() + "/Canvas/Button";
        default:  // any other screen: its back button
            return BackButtonPath();
    }
}

std::string KV_AutoPlayer::BackButtonPath() const {
    // Screens name their canvases after themselves ("UIStore") and may hold the button in a layer
    // of the canvas, so it is looked for a few levels down under each of the screen's roots.
    const Scene& scene = Runtime::Current().ActiveScene();
    std::string found;
    const auto look = [this, &found](const auto& self, const Transform& t, const std::string& path, int depth) -> void {
        for (const Transform* child : t.children()) {
            if (!found.empty()) return;
            std::string at = path + "/" + child->gameObject().name;
            if (child->gameObject().name == "BackButton" && Pressable(at)) found = at;
            if (depth > 0) self(self, *child, at, depth - 1);
        }
    };
    for (const Transform* root : scene.RootTransforms()) {
        if (found.empty()) look(look, *root, scene.name() + "/" + root->gameObject().name, 2);
    }
    return found.empty() ? scene.name() + "/Canvas/BackButton" : found;
}

Button* KV_AutoPlayer::Pressable(const std::string& path) const {
    GameObject* go = Runtime::Current().FindByPath(path);
    if (!go || !go->activeInHierarchy()) return nullptr;
    Button* button = go->GetComponent<Button>();
    if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return nullptr;
    const EventSystem& events = EventSystem::Get();
    return EventSystem::ButtonFor(events.Raycast(CentreOf(*button))) == button ? button : nullptr;
}

void KV_AutoPlayer::Press(Button& button) {
    fingerAt_ = CentreOf(button);
    Input::QueuePointerDown(fingerAt_);
    fingerDown_ = true;
}

bool KV_AutoPlayer::Chance(float p) {
    // xorshift32: the player's own dice, so the game's random draws stay the game's.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return float(rng_ % 10000) / 10000.0f < p;
}
