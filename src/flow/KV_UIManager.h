#pragma once
// The home scene's overlay switch: the one listener of the game state, it shows the title, home,
// gameplay and revive overlays, and feeds the HUD's score and crowns.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include "flow/GameState.h"

class KV_UITitle;
class KV_UIHome;
class KV_UIGameplay;
class KV_UIFlash;
class KV_UIRevive;
class KV_UIPause;

class KV_UIManager : public Component {
public:
    Ref<KV_UITitle> UITitle;
    Ref<KV_UIHome> UIHome;
    Ref<KV_UIGameplay> UIGameplay;
    Ref<KV_UIFlash> UIFlash;
    Ref<KV_UIPause> UIPause;
    Ref<KV_UIRevive> UIRevive;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void ShowUIGameplay();
    void ShowUIRevive();
    void ShowUIPause();
    void ScreenFlash(Color color);

    void GameStateChangeHandler(GameState gameState);
    void CurrentScoreChangeHandler(int currentScore);
    void CurrentCrownsChangeHandler(int currentCrowns);

private:
    uint64_t stateToken_ = 0, scoreToken_ = 0, crownsToken_ = 0;
};
