#pragma once
// The game state machine. Hook: only the state the run's world reads exists here; the screen
// entry operations and the state changes come with the game flow work.

#include "flow/GameState.h"
#include "platform/core/Event.h"
#include "platform/core/Singleton.h"

class KV_GameManager : public Singleton<KV_GameManager> {
public:
    GameState gameState = GameState::Boot;
    Event<GameState> OnGameStateChange;

    void Awake() override { RegisterSingleton(); }
};
