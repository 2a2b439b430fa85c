#pragma once
// The whole game started headless on a scratch data folder with the authored content: the base
// scene's managers, every scene builder, the real start-up road. Frames are 1/60 s.

#include <string>

#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_TransitionManager.h"
#include "content/KV_Database.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Preferences.h"
#include "platform/render/Renderer.h"
#include "platform/services/PlatformServices.h"
#include "platform/time/Time.h"
#include "platform/time/WallClock.h"
#include "scenes/SceneRegistry.h"
#include "support/ScratchDataFolder.h"

class FlowWorld {
public:
    /// With `draws` the frames are drawn headless (touch routing follows what is drawn), at the
    /// smallest render scale unless the test sets another: these tests look at no pixel.
    explicit FlowWorld(bool draws = false) {
        WallClock::Reset();
        WallClock::Freeze();  // the clock moves with the frames, 1/60 s each
        Preferences::Reset();
        Preferences::Get().Open(folder / "preferences.json");
        if (draws) Preferences::Get().SetInt("RenderScale", 0);
        if (!KV_Database::IsLoaded()) KV_Database::Load(KV_Database::DefaultContentDir());
        if (Localization::Get().Languages().empty())
            Localization::Get().LoadFolder(KV_Database::DefaultContentDir() / "localization");
        Time::SetFixedStep(true);
        PlatformServices::Get().Configure({folder.path(), folder / "cloud", false, 2, false, {}});
        SceneRegistry::RegisterAll(rt);
        if (draws) rt.Module<Renderer>().Open(true);
    }
    ~FlowWorld() {
        WallClock::Reset();
        Preferences::Reset();
    }

    /// Builds the base scene (the game starts on the next frame).
    void Start() { SceneRegistry::BuildBase(rt); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            WallClock::Advance(Time::kFixedStep);
            rt.Frame(0);
        }
    }
    void Seconds(double s) { Frames(int(s * 60.0 + 0.5)); }
    /// The finger down at a canvas point for one frame, then up for one.
    void Tap(Vector2 at) {
        Input::QueuePointerDown(at);
        Frames(1);
        Input::QueuePointerUp(at);
        Frames(1);
    }
    /// Starts the game and runs it to the home screen with nothing pending.
    void StartToHome() {
        Start();
        Seconds(3.0);
        Save().dailyBonusCollected = true;
        Save().misteryEggs = 0;
        Game().ChangeState(GameState::Home);
        Frames(1);
    }

    /// Starts the game and goes home the player's way, with a tap on the title, nothing pending.
    void StartToHomeByTheTitle() {
        Start();
        Seconds(3.5);
        Save().dailyBonusCollected = true;
        Save().misteryEggs = 0;
        Tap({540, 960});
        Seconds(1.1);
    }

    KV_GameManager& Game() { return *KV_GameManager::instance; }
    KV_GameMode& Mode() { return *KV_GameMode::instance; }
    KV_SaveData& Save() { return KV_PersistenceManager::instance->saveData; }
    std::string ContentScene() { return rt.ActiveScene().name(); }
    GameState State() { return Game().gameState; }

    ScratchDataFolder folder{"korvalen-flow"};
    Runtime rt;
};
