#pragma once
// A run in the whole game for the revive and pause screens: started from home with a score, ended
// by the dragon's death, and the run's overlays of the home scene loaded now.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dragon/KV_DragonController.h"
#include "flow/KV_UIManager.h"
#include "flow/KV_UIPause.h"
#include "flow/KV_UIRevive.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "support/FlowWorld.h"

namespace run_screens {

/// Starts a run the way a player does, through the title and a tap to fly, and gives it `score`.
inline void StartRun(FlowWorld& w, int score) {
    w.StartToHomeByTheTitle();
    ASSERT_EQ(w.State(), GameState::Home);
    KV_DragonController* dragon = FindObjectOfType<KV_DragonController>();
    ASSERT_NE(dragon, nullptr);
    for (int i = 0; i < 600 && !dragon->canStart; ++i) w.Frames(1);
    w.Tap({540, 1300});
    ASSERT_EQ(w.State(), GameState::Gameplay);
    w.Mode().currentScore = score;
}

/// What a deadly tower contact does.
inline void Die() {
    KV_DragonController* dragon = FindObjectOfType<KV_DragonController>();
    ASSERT_NE(dragon, nullptr);
    dragon->isDead = true;
    dragon->Death();
}

inline KV_UIRevive& Revive() { return *FindObjectOfType<KV_UIRevive>(true); }
inline KV_UIPause& PauseScreen() { return *FindObjectOfType<KV_UIPause>(true); }
inline bool Shown(const Component& screen) { return screen.gameObject().activeSelf(); }

inline bool Logged(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

/// Counts the post-game entries that count a played game (zero runs go home without one).
struct PlayedGames {
    explicit PlayedGames(FlowWorld&) {
        KV_PersistenceManager::instance->hooks.updateQuestsProgressByType = [this](QuestType t, int, int) {
            if (t == QuestType::PlayGames) ++count;
        };
    }
    int count = 0;
};

}  // namespace run_screens
