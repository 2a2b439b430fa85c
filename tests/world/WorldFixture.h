/*
 * Builds a new scene for each test: SetUp seeds the random generator, creates the managers and the
 * dragon, then fills plain world and theme records and points the game mode at them. Tests move
 * time on with Frames and switch a power-up on with SetPowerUp. A fixture that extends this one
 * calls this SetUp first, since its own additions build on these records.
 */
#pragma once
// A headless run scene for the world tests: the managers the tile stream talks to, a dragon that
// can be moved by hand, and a small hand-made world with two themes.

#include <gtest/gtest.h>

#include <deque>

#include "dragon/KV_DragonController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/time/Random.h"
#include "support/RunManagers.h"
#include "world/KV_Royal.h"
#include "world/KV_Theme.h"
#include "world/KV_World.h"
#include "world/KV_WorldManager.h"

class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Random::InitState(7);
        const RunManagers managers = RunManagers::On(GameObject::Create("Managers"));
        gameManager = managers.game;
        gameMode = managers.mode;
        persistence = managers.persistence;
        powerUps = managers.powerUps;
        dragon = &GameObject::Create("Dragon").AddComponent<KV_DragonController>();

        royal.behaviour = RoyalBehaviour::Static;
        world.id = 3;
        world.royals = {&royal};
        world.closureCurve = AnimationCurve::Linear(0, 4, 1, 2.5f);
        world.spacingCurve = AnimationCurve::Linear(0, 6, 1, 4);
        world.tile.tileChances.normalChance = 1;
        // MakeTheme copies world.id into the theme, so the id has to be set before this call.
        day = MakeTheme(30, false);
        night = MakeTheme(31, true);
        world.themes = {&themes[0], &themes[1]};
        gameMode->currentWorld = &world;
        gameMode->currentTheme = day;
    }

    const KV_Theme* MakeTheme(int id, bool isNight) {
        KV_Theme& t = themes.emplace_back();
        t.id = id;
        t.worldId = world.id;
        t.isNight = isNight;
        return &t;
    }

    void Frames(int n = 1) {
        // Thirty frames make half a second of game time.
        for (int i = 0; i < n; ++i) rt.Frame(1.0 / 60.0);
    }

    void SetPowerUp(int id, int power = 0) {
        // One record serves every call, so a second call overwrites the power-up set by the first.
        activePowerUp.id = id;
        activePowerUp.power = power;
        powerUps->activePowerUp = &activePowerUp;
    }

    // The records outlive the scene that points at them.
    KV_PowerUp activePowerUp;
    KV_Royal royal;
    KV_World world;
    std::deque<KV_Theme> themes;  // stable addresses
    // Members are destroyed in reverse order, so this goes before the records declared above it;
    // keep it below them.
    Runtime rt;
    KV_GameManager* gameManager = nullptr;
    KV_GameMode* gameMode = nullptr;
    KV_PersistenceManager* persistence = nullptr;
    KV_PowerUpManager* powerUps = nullptr;
    KV_DragonController* dragon = nullptr;
    const KV_Theme* day = nullptr;
    const KV_Theme* night = nullptr;
};
