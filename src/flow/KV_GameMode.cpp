#include "flow/KV_GameMode.h"

#include "meta/QuestType.h"
#include "content/KV_Database.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/Runtime.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "powerups/KV_PowerUpManager.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_RequestedNames.h"
#include "world/KV_TileManager.h"
#include "world/KV_WorldManager.h"
#include "world/KV_World.h"
#include "presentation/KV_Cues.h"

namespace {
constexpr size_t kRunTweens = 96;
}  // namespace

void KV_GameMode::Awake() {
    if (!RegisterSingleton()) return;
    // The pool for every tween a run keeps going at once (power-ups, shakes, the displays' loops),
    // made with the scene rather than while it plays.
    TweenManager::Get().Reserve(kRunTweens);
    // Until the first random pick, the run starts in the first world's first theme.
    if (!KV_Database::IsLoaded()) return;
    const KV_Database& db = KV_Database::Get();
    if (!db.worlds.empty() && !db.worlds.front().themes.empty()) {
        currentWorld = &db.worlds.front();
        currentTheme = db.worlds.front().themes.front();
    }
}

void KV_GameMode::Update() {
    // Slow motion lowers the pitch of music and sounds alike.
    if (isPaused || !KV_AudioManager::instance) return;
    KV_AudioManager::instance->SetPitch(Time::timeScale());
}

void KV_GameMode::AddCurrentScore(int scoreToAdd) {
    if (auto* pm = KV_PersistenceManager::instance) {
        pm->UpdateQuestsProgressByType(QuestType::GetTowers, -1, 1);
        pm->UpdateQuestsProgressByType(QuestType::GetTowersSingleGame, -1, 1);
    }
    currentScore += scoreToAdd;
    PlaySound(Sound::Score);
    OnCurrentScoreChange.Invoke(currentScore);
}

void KV_GameMode::AddCurrentCrowns(int crownsToAdd) {
    currentCrowns += crownsToAdd;
    OnCurrentCrownsChange.Invoke(currentCrowns);
}

void KV_GameMode::ResetCurrentCurrencies() {
    currentScore = currentCrowns = currentRoyals = currentDestroyedTowers = 0;
}

void KV_GameMode::RandomWorld() {
    auto* worlds = FindOnce(worlds_);
    if (!worlds) return;
    currentWorld = worlds->RandomWorld();
    if (currentWorld && KV_AudioManager::instance) KV_AudioManager::instance->CrossFadeClip(currentWorld->audioClip);
    currentTheme = worlds->RandomTheme();
    if (auto* tiles = FindOnce(tiles_)) tiles->ChangeWorld();
}

void KV_GameMode::Pause() {
    if (KV_AudioManager::instance) KV_AudioManager::instance->TransitionToMuffedSnapshot();
    if (auto* powerUps = FindOnce(powerUps_)) powerUps->CompleteTimeScaleTween();
    currentTimeScale = Time::timeScale();
    Time::SetTimeScale(0);
    isPaused = true;
}

void KV_GameMode::Unpause() {
    Time::SetTimeScale(currentTimeScale);
    isPaused = false;
}
