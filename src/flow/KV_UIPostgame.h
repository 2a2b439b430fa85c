#pragma once
// The post-game screen of "S_Postgame". Showing it records the run: the dragon's score and best,
// one more game played, the achievements the run earned and the world it was flown in. Then it
// counts the towers and crowns up and offers to double the crowns with a rewarded video, the
// leaderboard, sharing and the way home (to a new random world).

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

class Button;
class CanvasGroup;
class GameObject;
class Image;
class KV_SaveData;
class Text;

class KV_UIPostgame : public Component {
public:
    Ref<CanvasGroup> UIPostgame;
    Ref<Image> watchAdIcon;
    Ref<Button> duplicateCrownsButton;
    Ref<Image> okAdIcon;
    Ref<Text> duplicateCrownsTMP;   // shown until the crowns are doubled
    Ref<Text> duplicatedCrownsTMP;  // shown once they are
    Ref<Button> leaderboardButton;
    Ref<Button> homeButton;
    Ref<Button> shareButton;
    Ref<GameObject> towersCounter;  // icon and number, popped in together
    Ref<GameObject> crownsCounter;
    Ref<Text> gameOverTitleTMP;
    Ref<Text> towersTitleTMP;
    Ref<Text> crownsTitleTMP;
    Ref<Text> towersCounterTMP;
    Ref<Text> crownsCounterTMP;
    /// Graphics drawn in the world's accent colour besides the texts (icons, button images).
    std::vector<Ref<Image>> accentImages;
    /// The numbers the counters showed last frame (each change ticks once).
    int32_t counterScore = 0;
    int32_t counterCrowns = 0;
    Vector3 scalePunch{0.15f, 0.15f, 0.15f};
    bool homeButtonPressed = false;
    bool adWatched = false;

    void Awake() override;
    /// Records the run and shows the screen (in that order, once per showing).
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Show();

    void DuplicateCrownsButtonHandler();
    /// The advertising manager's answer to a finished DuplicateCrowns video.
    void AdWatchedHandler();
    void LeaderboardButtonHandler();
    void HomeButtonHandler();
    void ShareButtonHandler();

private:
    void ApplyAccentColor();
    void RecordScore(KV_SaveData& save);
    void ReportGamesPlayed(const KV_SaveData& save);
    void ReportRunAchievements();
    void MarkWorldExplored(KV_SaveData& save);
    /// Counts `label` from `from` to `to` over 2 s (the tween kept in `count`).
    void Count(Ref<Text> label, Tween& count, int32_t from, int32_t to);
    /// The number a counter label shows now.
    static int32_t Shown(const Ref<Text>& label);
    void Feedback(Button& button);

    Tween towersCount_;
    Tween crownsCount_;
    Event<>::Token shareFeedbackToken_ = 0;
};
