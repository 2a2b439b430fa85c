#pragma once
// A run in a fresh runtime with a hand-made dragon: the game state, the game mode, the save, the
// power-up manager and HUD stand-ins, the dragon half of the scene, and helpers to touch the
// screen and to place towers, royals, chests and portals in the dragon's way.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "dragon/KV_RunDragonBuilder.h"
#include "dragon/KV_Skill.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_UIGameplay.h"
#include "flow/KV_UIManager.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "powerups/KV_PowerUpManager.h"
#include "support/ScratchDataFolder.h"
#include "world/KV_Chest.h"
#include "world/KV_ChestDisplay.h"
#include "world/KV_RoyalDisplay.h"
#include "world/KV_Theme.h"
#include "world/KV_World.h"
#include "world/KV_Tile.h"
#include "world/KV_TileManager.h"
#include "world/KV_WorldManager.h"

namespace dragon_test {

constexpr double kFrame = 1.0 / 60.0;

/// The parts of one hand-built tile: a bottom tower with a royal and a chest on it, and a portal.
struct TestTile {
    KV_Tile* tile = nullptr;
    GameObject* towerCollider = nullptr;  ///< tagged "Tower"
    GameObject* towerSprite = nullptr;
    KV_RoyalDisplay* royal = nullptr;
    KV_ChestDisplay* chest = nullptr;
    GameObject* portal = nullptr;  ///< tagged "Portal", a trigger
};

class DragonTest : public ::testing::Test {
public:
    ScratchDataFolder folder{"korvalen-dragon-test"};  ///< the save goes here
    std::unique_ptr<Runtime> rt;
    KV_Dragon record;
    KV_Skill skill;
    KV_PowerUp mushroom, thunder, ghost, heart;
    KV_World world;
    KV_Theme theme;
    KV_Chest chestKind;
    KV_GameManager* game = nullptr;
    KV_GameMode* mode = nullptr;
    KV_PersistenceManager* persistence = nullptr;
    KV_PowerUpManager* powerUps = nullptr;
    KV_DragonController* dragon = nullptr;
    Scene* scene = nullptr;

    void SetUp() override {
        Random::InitState(7);
        record.id = 1;
        record.horizontalSpeed = 3.0f;
        record.verticalSpeed = 5.0f;
        record.dragonUp.path = "dragons/western_1_up.svg";
        record.dragonDown.path = "dragons/western_1_down.svg";
        skill.id = 1;
        record.skill = &skill;
        for (auto [p, id] : {std::pair{&mushroom, KV_PowerUp::GiantMushroom},
                             {&thunder, KV_PowerUp::ThunderCloud},
                             {&ghost, KV_PowerUp::GhostDragon},
                             {&heart, KV_PowerUp::DragonHeart}})
            p->id = id;
        heart.isPassive = true;
        theme.id = 3;
        world.themes = {&theme};
    }

    void TearDown() override {
        Input::SetPointerOverUIHook(nullptr);
        rt.reset();
        Logger::TakeRecent();
    }

    /// A fresh runtime and scene around a dragon flown by `type`, in the home state.
    void Build(ControllerType type) {
        rt.reset();
        rt = std::make_unique<Runtime>();
        record.controlType = type;
        scene = &rt->BaseScene();
        game = &scene->CreateGameObject("GameManager").AddComponent<KV_GameManager>();
        mode = &scene->CreateGameObject("GameMode").AddComponent<KV_GameMode>();
        persistence = &scene->CreateGameObject("Persistence").AddComponent<KV_PersistenceManager>();
        GameObject& ui = scene->CreateGameObject("UIManager");
        ui.AddComponent<KV_UIManager>().UIGameplay = &scene->CreateGameObject("HUD").AddComponent<KV_UIGameplay>();
        powerUps = &scene->CreateGameObject("PowerUps").AddComponent<KV_PowerUpManager>();
        powerUps->powerUps = {&heart, &mushroom, &thunder, &ghost};
        auto& worlds = scene->CreateGameObject("WorldManager").AddComponent<KV_WorldManager>();
        worlds.worlds = {&world};
        mode->currentDragon = &record;
        mode->currentWorld = &world;
        BuildRunDragon(*scene);
        dragon = FindObjectOfType<KV_DragonController>();
        Frame();  // the game manager opens on Boot; the home screen comes after
        game->ChangeState(GameState::Home);
        Frame();
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) rt->Frame(kFrame);
    }
    void Seconds(float seconds) { Frame(int(seconds * 60.0f + 0.5f)); }

    /// A finger down (and up on the next frame) at a canvas point.
    void Tap(Vector2 at = {540, 960}) {
        Input::QueuePointerDown(at);
        Frame();
        Input::QueuePointerUp(at);
        Frame();
    }
    /// Starts the run with a tap, skipping the camera's intro.
    void StartRun() {
        dragon->canStart = true;
        Input::QueuePointerDown({540, 960});
        Frame();
        Input::QueuePointerUp({540, 960});
    }

    Vector3 Position() const { return dragon->transform().position(); }
    void PlaceDragon(Vector3 at) { dragon->transform().localPosition = at; }

    /// How many death lines were logged since the last call.
    static int Deaths() {
        int n = 0;
        for (const std::string& line : Logger::TakeRecent()) n += line.find("PLAYER DEATH") != std::string::npos;
        return n;
    }

    /// A tile whose bottom tower's top sits at `gapBottom`, at horizontal position `x`.
    TestTile MakeTile(float x, float gapBottom) {
        TestTile t;
        GameObject& root = scene->CreateGameObject("Tile");
        root.transform.localPosition = {x, 0.0f, 0.0f};
        t.tile = &root.AddComponent<KV_Tile>();
        GameObject& part = scene->CreateGameObject("BottomTower", &root.transform);
        part.transform.localPosition = {0.0f, gapBottom, 0.0f};
        t.towerSprite = &scene->CreateGameObject("Sprite", &part.transform);
        t.towerCollider = &scene->CreateGameObject("Collider", &part.transform);
        t.towerCollider->tag = "Tower";
        t.towerCollider->transform.localPosition = {0.0f, -2.0f, 0.0f};
        t.towerCollider->AddComponent<BoxCollider2D>(Vector2(1.0f, 4.0f));
        t.tile->bottomTower = &part;
        t.tile->bottomTowerSprite = t.towerSprite;
        t.tile->bottomTowerColliderObject = t.towerCollider;

        GameObject& royal = scene->CreateGameObject("Royal", &part.transform);
        royal.tag = "Royal";
        royal.transform.localPosition = {0.0f, 0.3f, 0.0f};
        royal.AddComponent<BoxCollider2D>(Vector2(0.4f, 0.4f));
        t.royal = &royal.AddComponent<KV_RoyalDisplay>();
        t.tile->royalDisplay = t.royal;

        GameObject& chest = scene->CreateGameObject("Chest", &part.transform);
        chest.transform.localPosition = {3.0f, 0.3f, 0.0f};  // beside the tower, out of the way
        GameObject& outline = scene->CreateGameObject("Collider", &chest.transform);
        outline.tag = "Chest";
        t.chest = &chest.AddComponent<KV_ChestDisplay>();
        t.chest->chestCollider = &outline.AddComponent<BoxCollider2D>(Vector2(0.4f, 0.4f));
        t.tile->chestDisplay = t.chest;

        GameObject& portal = scene->CreateGameObject("Portal", &root.transform);
        portal.tag = "Portal";
        portal.transform.localPosition = {0.0f, gapBottom + 3.0f, 0.0f};
        portal.AddComponent<CircleCollider2D>(0.4f).SetTrigger(true);
        t.portal = &portal;
        t.tile->portalTheme = &theme;
        Frame();  // the tile's own first frame may shape and fill it: put it back as this test wants it
        part.transform.localPosition = {0.0f, gapBottom, 0.0f};
        for (GameObject* shown : {t.towerSprite, t.towerCollider, &royal, &outline, &portal}) shown->SetActive(true);
        t.chest->chest = &chestKind;
        return t;
    }
};

}  // namespace dragon_test
