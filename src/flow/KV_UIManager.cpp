/*
 * Turns game-state, score and crown events into calls on the overlays the scene provides. The
 * subscriptions last from OnEnable to OnDisable, and Start replays the current state and score for
 * whatever was raised before them. State changes pick the overlay to activate, and a fresh run
 * also resets the mode's counters. Crown gains are spread over delayed calls, so the HUD counts up
 * to the new number.
 */
#include "flow/KV_UIManager.h"

#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "flow/KV_UIFlash.h"
#include "flow/KV_UIGameplay.h"
#include "flow/KV_UIPause.h"
#include "flow/KV_UIRevive.h"
#include "flow/KV_UITitle.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "presentation/KV_UIHome.h"

void KV_UIManager::OnEnable() {
    if (KV_GameManager::instance)
        stateToken_ =
            KV_GameManager::instance->OnGameStateChange.Subscribe([this](GameState s) { GameStateChangeHandler(s); });
    if (KV_GameMode::instance) {
        scoreToken_ =
            KV_GameMode::instance->OnCurrentScoreChange.Subscribe([this](int s) { CurrentScoreChangeHandler(s); });
        crownsToken_ =
            KV_GameMode::instance->OnCurrentCrownsChange.Subscribe([this](int c) { CurrentCrownsChangeHandler(c); });
    }
}

void KV_UIManager::OnDisable() {
    if (KV_GameManager::instance) KV_GameManager::instance->OnGameStateChange.Unsubscribe(stateToken_);
    if (KV_GameMode::instance) {
        KV_GameMode::instance->OnCurrentScoreChange.Unsubscribe(scoreToken_);
        KV_GameMode::instance->OnCurrentCrownsChange.Unsubscribe(crownsToken_);
    }
    // Drops the crown steps still waiting, which would otherwise run on a disabled manager.
    CancelInvoke();
}

void KV_UIManager::Start() {
    // The home scene is often loaded after the state was set: catch up once.
    if (KV_GameManager::instance) GameStateChangeHandler(KV_GameManager::instance->gameState);
    if (UIGameplay && KV_GameMode::instance) UIGameplay->UpdateScore(KV_GameMode::instance->currentScore);
}

void KV_UIManager::ShowUIGameplay() {
    if (!UIGameplay) return;
    UIGameplay->gameObject().SetActive(true);
    UIGameplay->Show();
}

void KV_UIManager::ShowUIRevive() {
    if (!UIRevive) return;
    UIRevive->gameObject().SetActive(true);
    UIRevive->Show();
}

void KV_UIManager::ShowUIPause() {
    if (!UIPause) return;
    // Activation comes first: the pause screen's OnEnable makes its back button non-interactable,
    // and Show then brings the button in.
    UIPause->gameObject().SetActive(true);
    UIPause->Show();
}

void KV_UIManager::ScreenFlash(Color color) {
    if (UIFlash) UIFlash->Flash(color);
}

// The argument is ignored and the manager's current state is read instead, so a handler called
// late acts on the state as it is now.
void KV_UIManager::GameStateChangeHandler(GameState) {
    if (!KV_GameManager::instance) return;
    GameState state = KV_GameManager::instance->gameState;
    KV_GameMode* mode = KV_GameMode::instance;
    switch (state) {
        case GameState::Title:
            if (UITitle) {
                UITitle->gameObject().SetActive(true);
                UITitle->Show();
            }
            break;
        case GameState::Home:
            if (UIHome) {
                UIHome->gameObject().SetActive(true);
                UIHome->Show();
                KV_PersistenceManager* pm = KV_PersistenceManager::instance;
                // Comes after Show, so home stays locked whatever Show did, as long as the daily
                // bonus is waiting.
                if (pm && !pm->saveData.dailyBonusCollected) UIHome->SetInteractable(false);
            }
            break;
        case GameState::Gameplay:
            if (UIHome) UIHome->gameObject().SetActive(false);
            // An inactive HUD marks a new run. If Gameplay arrives while the HUD is already up,
            // the run's difficulty and currencies are left alone.
            if (UIGameplay && !UIGameplay->gameObject().activeSelf()) {
                if (mode) {
                    mode->ResetDifficulty();
                    mode->ResetCurrentCurrencies();
                    mode->adReviveAvailable = true;
                }
                ShowUIGameplay();
            }
            break;
        case GameState::Revived:
            if (UIHome) UIHome->gameObject().SetActive(false);
            if (UIRevive) UIRevive->gameObject().SetActive(false);
            // No reset here, unlike Gameplay: a revived run keeps its score and crowns, and its ad
            // revive is used up.
            ShowUIGameplay();
            if (mode) mode->adReviveAvailable = false;
            break;
        default:
            break;
    }
}

void KV_UIManager::CurrentScoreChangeHandler(int currentScore) {
    if (UIGameplay) UIGameplay->UpdateScore(currentScore);
}

void KV_UIManager::CurrentCrownsChangeHandler(int currentCrowns) {
    // Count up one crown every 0.15 s; a new event restarts from the number shown now. The HUD's
    // counter is the one record of what is shown.
    CancelInvoke("CountCrown");
    if (!UIGameplay) return;
    int difference = currentCrowns - UIGameplay->GetCrownsCounterAmount();
    // One crown more, no change or a drop (a reset to 0, say) is shown at once. From 3 to 6 the
    // difference is 3, so steps at 0, 0.15 and 0.30 s show 4, 5 and 6.
    if (difference < 2) {
        UIGameplay->UpdateCrownsCounter(currentCrowns);
        return;
    }
    for (int i = 0; i < difference; ++i)
        Invoke("CountCrown", float(i) * 0.15f, [this] {
            if (UIGameplay) UIGameplay->UpdateCrownsCounter(UIGameplay->GetCrownsCounterAmount() + 1);
        });
}
