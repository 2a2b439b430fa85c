#pragma once
// The mastery track of the current dragon: one card per entry of the progress tree, filled up to
// the dragon's accumulated score, with the reached rewards to collect once per dragon. Scrolling
// down the track blends the screen's colours from rank to rank.

#include <array>
#include <string>
#include <vector>

#include "meta/Rank.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Button;
class Camera;
class CanvasGroup;
class Image;
class KV_CurrencyCounters;
class KV_Dragon;
class KV_ProgressTree;
class KV_ProgressionRewardDisplay;
class RectTransform;
class ScrollRect;
class SpriteRenderer;
class Scrollbar;
class Text;
class Transform;

class KV_ProgressionManager : public Component {
public:
    using RankColors = std::array<Color, 7>;
    /// Height of one card of the track (canvas pixels): the current-progress marker moves down
    /// it by its fill.
    static constexpr float kCardHeight = 500;
    /// Where the current-progress marker sits on a card: beside the line, from the node's middle
    /// down; it swings sideways to `indicatorSwingX` and back.
    float indicatorX = -195, indicatorSwingX = -215, lineTop = -90;

    const KV_ProgressTree* progressTree = nullptr;
    std::vector<Ref<KV_ProgressionRewardDisplay>> rewardDisplays;
    const KV_Dragon* currentDragon = nullptr;
    int32_t currentProgress = 0;
    /// The place of the dragon at the head of the track, and the dragon drawn there (in the world,
    /// so it wears its own colours).
    Ref<Image> dragonSlot;
    Ref<SpriteRenderer> dragonPortrait;
    Ref<Scrollbar> scrollbar;
    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> currentProgressIndicator;
    Ref<Text> currentProgressTMP, playAndEarnTMP, rankTMP;
    Ref<Button> backButton;
    /// The panel about the track: the more button with its arrow, and the folded panel with its own
    /// less button. Its texts are fixed.
    Ref<Button> moreStatsButton, lessStatsButton;
    Ref<Text> mainStatMoreIcon;  ///< an arrow: down while the panel is folded, up while it shows
    Ref<GameObject> secondaryStats;
    Ref<CanvasGroup> backButtonGroup, currencyCountersGroup;
    Ref<KV_CurrencyCounters> currencyCounters;
    Ref<Camera> screenCamera;
    Ref<SpriteRenderer> background;  ///< the vignette behind the track; takes the outer colour
    float normalScroll = 1, bronzeScroll = 0.75f, silverScroll = 0.6f, goldScroll = 0.45f, platinumScroll = 0.3f,
          diamondScroll = 0.15f, masterScroll = 0;
    RankColors cameraColors{}, outerColors{}, primaryRanksColors{}, secondaryRanksColors{};
    Vector3 scalePunch{0.15f, 0.15f, 0.15f};
    bool backButtonPressed = false, onTransaction = false, moreStatsButtonPressed = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void BackButtonPressed();
    /// Shows or folds the panel about the track.
    void MoreStatsPressed();
    /// A card's crowns were paid: the counter shows, counts up, and fades back after a while.
    void CrownsCollected(const Transform& from, int32_t crowns);
    /// Rank by accumulated score (the table of KV_ProgressTree).
    Rank CalculateMasteryLevel() const;
    float ScrollValue() const;
    /// The localization key of a rank's name ("S_PROGRESSION.RANK_GOLD").
    static std::string RankKey(Rank rank);

    /// The colours of one rank band at scroll value v: which band, and how far into it.
    struct Blend {
        int lower, upper;  // rank indices
        float t;           // 0 at the lower rank's position, 1 at the upper one's
    };
    Blend BlendAt(float v) const;

private:
    void PlaceCards();
    void ApplyRankColors(const Blend& blend);
    Color Mix(const RankColors& colors, const Blend& blend) const;
};
