#pragma once
// The one object that knows which screen the game is on: owns the game state, announces every
// change, and offers one entry operation per screen that saves where needed, starts the scene
// cross-fade and sets the new state once the screen is covered.

#include <string>

#include "flow/GameState.h"
#include "platform/core/Event.h"
#include "platform/core/Singleton.h"

class KV_GameManager : public Singleton<KV_GameManager> {
public:
    std::string gameVersion = "V. XX.XX.XX";
    GameState gameState = GameState::Boot;
    Event<GameState> OnGameStateChange;

    void Awake() override;
    void Start() override;

    /// The only writer of gameState: logs, sets, raises OnGameStateChange (also for the same state).
    void ChangeState(GameState newGameState);
    /// Sets `newState` after the transition's duration of real time (runs while paused).
    void WaitAndChangeState(GameState newState);

    /// Applies the stored render scale and frame rate (sanitised) and the audio volumes.
    void InitializeSettings();
    void InitializeVariables();

    // Screen entry operations.
    void Title();
    void DelayedTitle();
    void Home(bool isLight);
    void Settings(bool isLight);
    void Gameplay();
    void Revived();
    void Postgame();
    void DragonSelection();
    void Nest(bool isLight);
    void EggOpening();
    void Store(bool isLight);
    void Quests(bool isLight);
    void MisteryEggOpening();
    void EggObtained(int eggObtainedID);
    void Progression(bool isLight);
    void RateUs(bool fromNest);
    /// The way out of hatching: the rate-us prompt the first time (which marks it seen), the nest
    /// after that.
    void LeaveEggOpening();
    void DailyBonus();
    void Loading();
    /// Erases every stored preference.
    void DeletePlayerPref();

private:
    void CrossFade(GameState state, bool isLight);
};
