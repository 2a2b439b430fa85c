/*
 * Decides which screen comes next and moves the game there. A screen change has two halves: the
 * state, set through ChangeState and announced to subscribers, and the scene, swapped by the
 * transition manager's cross fade. Most entry methods schedule the state change for the end of the
 * transition's duration and start the fade at once; a few change the state immediately. Some save
 * the game first, and Home, Postgame and LeaveEggOpening may divert to a different screen
 * depending on the save or the run. Awake also connects the persistence manager's hooks to this
 * flow.
 */
#include "flow/KV_GameManager.h"

#include "BuildSettings.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_TransitionManager.h"
#include "meta/QuestType.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/render/Renderer.h"
#include "platform/time/Routine.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_LanguageButton.h"
#include "presentation/KV_VFXManager.h"
#include "presentation/KV_LogTags.h"
#include "services/KV_AdvertisingManager.h"
#include "services/KV_GameServicesManager.h"
#include "services/KV_MobileKitManager.h"
#include "persistence/KV_SaveAccess.h"

namespace {

// Waits in real time, so the change still arrives when the time scale is 0, as it can be in a
// pause. The duration is read once at the start, with 0.25 seconds as the fallback. The manager is
// held by reference and must outlive the wait.
Routine WaitAndChange(KV_GameManager& gm, GameState state) {
    float duration = KV_TransitionManager::instance ? KV_TransitionManager::instance->duration : 0.25f;
    co_await WaitForSecondsRealtime(duration);
    gm.ChangeState(state);
}

}  // namespace

// If RegisterSingleton refuses this object, nothing else runs and it installs no hooks. The hooks
// are set only if the persistence manager's instance already exists at this point, so it has to be
// registered earlier. They look up the instances when called rather than capturing this.
void KV_GameManager::Awake() {
    if (!RegisterSingleton()) return;
    gameVersion = std::string("V. ") + BuildSettings::version;
    Input::SetMultiTouchEnabled(false);
    InitializeSettings();
    // The save's loading road reports back to the flow through these.
    if (KV_PersistenceManager* pm = KV_PersistenceManager::instance) {
        pm->hooks.gameState = [] {
            return KV_GameManager::instance ? KV_GameManager::instance->gameState : GameState::Boot;
        };
        pm->hooks.unlockAchievement = [](std::string_view name) {
            if (KV_GameServicesManager::instance)
                KV_GameServicesManager::instance->UnlockAchievement(std::string(name));
        };
        pm->hooks.title = [] {
            if (KV_GameManager::instance) KV_GameManager::instance->Title();
        };
        // Stores the address, not a copy, so the dragon passed in must live as long as it stays
        // current.
        pm->hooks.setCurrentDragon = [](const KV_Dragon& dragon) {
            if (KV_GameMode::instance) KV_GameMode::instance->currentDragon = &dragon;
        };
    }
}

// Boot is announced before loading starts and before the services are initialised, so subscribers
// hear of it first.
void KV_GameManager::Start() {
    ChangeState(GameState::Boot);
    Loading();
    if (KV_MobileKitManager::instance) KV_MobileKitManager::instance->Initialize();
    if (KV_GameServicesManager::instance) KV_GameServicesManager::instance->Initialize();
    if (KV_AdvertisingManager::instance) KV_AdvertisingManager::instance->Initialize();
}

void KV_GameManager::InitializeVariables() {
    Input::SetMultiTouchEnabled(false);
    InitializeSettings();
}

// Reads the stored settings, repairs invalid ones and applies them. A stored RenderScale of 5
// becomes 1, is written back and gives a scale of 0.75. The repair happens even when there is no
// renderer, audio or effects manager to apply it to.
void KV_GameManager::InitializeSettings() {
    Preferences& prefs = Preferences::Get();
    int renderScale = prefs.GetInt("RenderScale", 1);
    if (renderScale != 0 && renderScale != 1 && renderScale != 2) {
        renderScale = 1;
        prefs.SetInt("RenderScale", renderScale);
    }
    float scale = renderScale == 0 ? 0.5f : renderScale == 2 ? 1.0f : 0.75f;
    int framerate = prefs.GetInt("Framerate", 60);
    // Only exact matches pass: 75 is not rounded to a neighbour but replaced by 60.
    static constexpr int kAllowed[] = {30, 45, 60, 90, 120, 240};
    if (std::find(std::begin(kAllowed), std::end(kAllowed), framerate) == std::end(kAllowed)) {
        framerate = 60;
        prefs.SetInt("Framerate", framerate);
    }
    if (auto* renderer = Runtime::Current().FindModule<Renderer>()) {
        renderer->SetRenderScale(scale);
        renderer->SetTargetFrameRate(framerate);
    }
    if (KV_AudioManager::instance) KV_AudioManager::instance->UpdateVolumes();
    // Density is derived from the stored level 0 to 2, not from the scale factor computed above.
    if (KV_VFXManager::instance) KV_VFXManager::instance->SetDensity(KV_VFXManager::DensityOf(renderScale));
    KV_LanguageButton::ApplyStoredLanguage();
}

// The log line comes before the assignment because it needs the old state. The field is set before
// the event fires, so a subscriber reading gameState sees the new value. Any state may follow any
// other, and setting the current state again notifies again.
void KV_GameManager::ChangeState(GameState newGameState) {
    Log(LogTag::GameState,
        " " + std::string(GameStateName(gameState)) + " → " + std::string(GameStateName(newGameState)));
    gameState = newGameState;
    if (OnGameStateChange.HasSubscribers()) OnGameStateChange.Invoke(newGameState);
}

// Each call starts its own wait and cancels no earlier one, so two calls in a row deliver two
// changes.
void KV_GameManager::WaitAndChangeState(GameState newState) { StartCoroutine(WaitAndChange(*this, newState)); }

// Moves only the scene; the caller must change the state separately. Without a transition manager
// the state still changes but no scene is loaded.
void KV_GameManager::CrossFade(GameState state, bool isLight) {
    if (KV_TransitionManager::instance)
        KV_TransitionManager::instance->CrossFadeScene(std::string(GameStateScene(state)), isLight);
}

void KV_GameManager::Loading() {
    if (KV_TransitionManager::instance) KV_TransitionManager::instance->LoadLoading();
}

void KV_GameManager::Title() {
    Invoke("DelayedTitle", 2.0f, [this] { DelayedTitle(); });
}

void KV_GameManager::DelayedTitle() {
    SaveCurrentGame();
    ChangeState(GameState::Title);
    CrossFade(GameState::Title, false);
}

// Pending rewards come before home, the daily bonus first. With the bonus uncollected and 2 eggs
// waiting, this call goes to DailyBonus; once the bonus is marked collected, the next goes to
// MisteryEggOpening, and home is reached when no eggs remain. The diversions ignore isLight.
// Without a save it goes straight home.
void KV_GameManager::Home(bool isLight) {
    SaveCurrentGame();
    if (KV_SaveData* save = CurrentSave()) {
        if (!save->dailyBonusCollected) {
            DailyBonus();
            return;
        }
        if (save->misteryEggs > 0) {
            MisteryEggOpening();
            return;
        }
    }
    WaitAndChangeState(GameState::Home);
    CrossFade(GameState::Home, isLight);
}

void KV_GameManager::Settings(bool isLight) {
    WaitAndChangeState(GameState::Settings);
    CrossFade(GameState::Settings, isLight);
}

void KV_GameManager::Nest(bool isLight) {
    SaveCurrentGame();
    WaitAndChangeState(GameState::Nest);
    CrossFade(GameState::Nest, isLight);
}

void KV_GameManager::EggOpening() {
    SaveCurrentGame();
    WaitAndChangeState(GameState::EggOpening);
    CrossFade(GameState::EggOpening, false);
}

void KV_GameManager::Store(bool isLight) {
    WaitAndChangeState(GameState::Store);
    CrossFade(GameState::Store, isLight);
}

void KV_GameManager::DragonSelection() {
    ChangeState(GameState::DragonSelection);
    CrossFade(GameState::DragonSelection, false);
}

// Needs no fade, since Gameplay uses the same scene as Home.
void KV_GameManager::Gameplay() { ChangeState(GameState::Gameplay); }

// Subscribers are meant to see Home and then Revived. Both waits have the same length, so the
// order rests on the routine started first also resuming first.
void KV_GameManager::Revived() {
    WaitAndChangeState(GameState::Home);
    WaitAndChangeState(GameState::Revived);
    CrossFade(GameState::Revived, false);
}

void KV_GameManager::Postgame() {
    SaveCurrentGame();
    KV_GameMode* mode = KV_GameMode::instance;
    // A run with neither score nor crowns skips the post-game screen and does not count as a
    // played game for quests. Both must be zero: score 0 with 3 crowns continues below.
    if (mode && mode->currentScore <= 0 && mode->currentCrowns <= 0) {
        Home(false);
        mode->RandomWorld();
        return;
    }
    if (KV_PersistenceManager::instance) {
        // The finished game is counted before the single-game quest progress is cleared for the
        // next run.
        KV_PersistenceManager::instance->UpdateQuestsProgressByType(QuestType::PlayGames, -1, 1);
        KV_PersistenceManager::instance->ResetSingleGameQuestsProgress();
    }
    WaitAndChangeState(GameState::Postgame);
    CrossFade(GameState::Postgame, false);
}

void KV_GameManager::Quests(bool isLight) {
    WaitAndChangeState(GameState::Quests);
    CrossFade(GameState::Quests, isLight);
}

void KV_GameManager::MisteryEggOpening() {
    KV_SaveData* save = CurrentSave();
    if (!save || save->misteryEggs == 0) return;
    // Recorded before the fade starts, while the active scene is still the one being left.
    if (KV_GameMode::instance) KV_GameMode::instance->fromScene = Runtime::Current().ActiveScene().name();
    WaitAndChangeState(GameState::MisteryEggOpening);
    CrossFade(GameState::MisteryEggOpening, true);
}

void KV_GameManager::EggObtained(int eggObtainedID) {
    if (KV_GameMode::instance) {
        KV_GameMode::instance->eggObtainedID = eggObtainedID;
        KV_GameMode::instance->fromScene = Runtime::Current().ActiveScene().name();
    }
    WaitAndChangeState(GameState::EggObtained);
    CrossFade(GameState::EggObtained, true);
    SaveCurrentGame();
}

void KV_GameManager::Progression(bool isLight) {
    WaitAndChangeState(GameState::Progression);
    CrossFade(GameState::Progression, isLight);
}

// Only the call from the nest marks the popup as seen. LeaveEggOpening reads that mark, so its
// first use leads here and later ones go to the nest; without a save it leads here each time.
void KV_GameManager::RateUs(bool fromNest) {
    if (fromNest)
        if (KV_SaveData* save = CurrentSave()) save->hasWatchedRateUsPopup = true;
    WaitAndChangeState(GameState::RateUs);
    CrossFade(GameState::RateUs, true);
}

void KV_GameManager::LeaveEggOpening() {
    const KV_SaveData* save = CurrentSave();
    if (save && save->hasWatchedRateUsPopup)
        Nest(false);
    else
        RateUs(true);
}

void KV_GameManager::DailyBonus() {
    WaitAndChangeState(GameState::DailyBonus);
    CrossFade(GameState::DailyBonus, true);
}

// Clears every preference, including render scale and frame rate. Settings already applied stay in
// force until InitializeSettings runs again and falls back to 1 and 60.
void KV_GameManager::DeletePlayerPref() { Preferences::Get().DeleteAll(); }
