#pragma once
// The managers a run's world and dragon talk to, on one object: the game manager (with its
// start-up road off, so the test sets the state), the game mode, the save and the power-ups.

#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "powerups/KV_PowerUpManager.h"

struct RunManagers {
    KV_GameManager* game = nullptr;
    KV_GameMode* mode = nullptr;
    KV_PersistenceManager* persistence = nullptr;
    KV_PowerUpManager* powerUps = nullptr;

    /// Adds the managers to `managers` (an object the caller made in the scene it builds).
    static RunManagers On(GameObject& managers) {
        RunManagers m;
        m.game = &managers.AddComponent<KV_GameManager>();
        m.game->SetEnabled(false);
        m.mode = &managers.AddComponent<KV_GameMode>();
        m.persistence = &managers.AddComponent<KV_PersistenceManager>();
        m.powerUps = &managers.AddComponent<KV_PowerUpManager>();
        return m;
    }
};
