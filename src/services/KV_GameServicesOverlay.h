#pragma once
// The game services' own views, drawn by the game over every screen: the achievements with their
// progress and the leaderboard's best scores with their dates. It opens when the provider asks
// for a view (ShowLeaderboard / ShowAchievements of the game services manager), lists what the
// provider holds now, scrolls when the list is long, blocks every touch beneath it, and closes
// with its close button or Escape. Signed out, it says so instead of listing nothing.

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Singleton.h"
#include "platform/services/GameServices.h"

class Button;
class CanvasGroup;
class RectTransform;
class ScrollRect;
class Text;
class Transform;

class KV_GameServicesOverlay : public Singleton<KV_GameServicesOverlay> {
public:
    /// Over every screen's canvas, under the scene wipe.
    static constexpr int kSortOrder = 9000;
    static constexpr float kAchievementRowHeight = 190.0f;
    static constexpr float kScoreRowHeight = 130.0f;
    static constexpr float kRowGap = 16.0f;

    Ref<GameObject> view;  // everything shown: the backdrop that takes the touches and the card
    Ref<CanvasGroup> group;
    Ref<RectTransform> card;
    Ref<Button> closeButton;
    Ref<Button> leaderboardTab;
    Ref<Button> achievementsTab;
    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> content;  // the rows, top anchored inside the scroll view
    Ref<GameObject> scrollbar;   // shown only when the rows do not fit
    Ref<Text> messageTMP;        // signed out, or no scores yet
    Ref<Text> summaryTMP;        // unlocked of all, over the achievements
    Color accentColor = Math::Rgba(255, 206, 92);

    void Awake() override;
    /// Listens to the provider's view requests; OnDisable stops.
    void OnEnable() override;
    void OnDisable() override;
    /// Escape closes.
    void Update() override;

    /// Shows `which` (the leaderboard `leaderboardId`, or the achievements), filled from the provider now.
    void Open(GameServicesView which, const std::string& leaderboardId = {});
    void Close();
    bool isShown() const;
    GameServicesView shownView() const { return shownView_; }
    /// Rows listed now (achievements or scores).
    int rowCount() const { return rows_; }

private:
    void Fill();
    void FillAchievements(const GameServices& services);
    void FillLeaderboard(const GameServices& services);
    void ShowMessage(const std::string& text);
    void ClearRows();
    /// Sizes the content for `rows` rows of `rowHeight` and scrolls back to the top.
    void LayOut(int rows, float rowHeight);
    void StyleTabs();
    void SwitchTo(GameServicesView which, Button* pressed);

    GameServices* subscribed_ = nullptr;
    Event<GameServicesView, const std::string&>::Token viewToken_ = 0;
    GameServicesView shownView_ = GameServicesView::Achievements;
    std::string leaderboardId_;
    int rows_ = 0;
    Ref<GameObject> rowsRoot_;
};
