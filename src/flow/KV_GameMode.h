#pragma once
// The run's counters and the current dragon, world, theme and power-up. Hook: only the fields and
// counters the run's world uses; the quest steps, sounds, pause and random world come with the game
// flow work.

#include <cstdint>

#include "platform/core/Event.h"
#include "platform/core/Singleton.h"

class KV_Dragon;
class KV_World;
class KV_Theme;
class KV_PowerUp;

class KV_GameMode : public Singleton<KV_GameMode> {
public:
    int32_t currentScore = 0;
    int32_t currentCrowns = 0;
    int32_t currentRoyals = 0;
    Event<int32_t> OnCurrentScoreChange;
    Event<int32_t> OnCurrentCrownsChange;
    const KV_Dragon* currentDragon = nullptr;
    const KV_World* currentWorld = nullptr;
    const KV_Theme* currentTheme = nullptr;
    int32_t difficulty = 0;  ///< portals entered this run
    const KV_PowerUp* currentPowerUp = nullptr;

    void Awake() override { RegisterSingleton(); }

    /// Hook: counts and announces; the tower quest steps and the "Score" sound come with the flow work.
    void AddCurrentScore(int scoreToAdd) {
        currentScore += scoreToAdd;
        OnCurrentScoreChange.Invoke(currentScore);
    }
    void AddCurrentCrowns(int crownsToAdd) {
        currentCrowns += crownsToAdd;
        OnCurrentCrownsChange.Invoke(currentCrowns);
    }
    void AddCurrentRoyals(int royalsToAdd) { currentRoyals += royalsToAdd; }
};
