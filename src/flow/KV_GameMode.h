#pragma once
// What belongs to the current run and to the hand-over between screens: the run's counters, the
// speed-up level reached through rifts, the one ad revive, the pause, the current dragon, world,
// theme and power-up. Lives for the whole process.

#include <cstdint>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Singleton.h"

class KV_Dragon;
class KV_World;
class KV_Theme;
class KV_PowerUp;
class KV_PowerUpManager;
class KV_TileManager;
class KV_WorldManager;
struct KV_EggItem;

class KV_GameMode : public Singleton<KV_GameMode> {
public:
    int32_t currentScore = 0;
    int32_t currentCrowns = 0;
    int32_t currentRoyals = 0;
    int32_t currentDestroyedTowers = 0;
    Event<int32_t> OnCurrentScoreChange;
    Event<int32_t> OnCurrentCrownsChange;
    const KV_Dragon* currentDragon = nullptr;
    const KV_World* currentWorld = nullptr;
    const KV_Theme* currentTheme = nullptr;
    int32_t difficulty = 0;
    bool adReviveAvailable = true;
    float currentTimeScale = 1.0f;
    bool isPaused = false;
    /// The egg picked in a nest for hatching: an index into the save's egg items (-1 = none).
    int currentOpeningEgg = -1;
    std::string fromScene;
    float latestScrollValue = 1.0f;
    bool shouldUseLatestScrollValue = false;
    int32_t eggObtainedID = 0;
    const KV_PowerUp* currentPowerUp = nullptr;

    void Awake() override;
    void Update() override;

    /// One step of each tower quest (whatever the amount), then the score, the "Score" sound and the event.
    void AddCurrentScore(int scoreToAdd);
    void AddCurrentCrowns(int crownsToAdd);
    void AddCurrentRoyals(int royalsToAdd) { currentRoyals += royalsToAdd; }
    void AddCurrentDestroyedTowers(int towersToAdd) { currentDestroyedTowers += towersToAdd; }
    void ResetCurrentCurrencies();
    void ResetDifficulty() { difficulty = 0; }
    bool CanWatchAdRevive() const { return adReviveAvailable; }
    /// A random world and theme for the next run; music and tiles follow.
    void RandomWorld();
    void Pause();
    void Unpause();

private:
    // The run's managers live in the run's scene, which is made again for every run: found on
    // first use and kept until that scene goes.
    Ref<KV_WorldManager> worlds_;
    Ref<KV_TileManager> tiles_;
    Ref<KV_PowerUpManager> powerUps_;
};
