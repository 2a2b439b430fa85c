#pragma once
// The daily bonus screen: a seven-step bar filled up to today's step of the cycle, today's reward
// given as the screen fades in (crowns, a mystery egg or, on the seventh day, the mythic egg), and
// one continue button that leads Home, or to the obtained mythic egg.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;

class KV_UIDailyBonus : public Component {
public:
    static constexpr int kDays = 7;
    /// The last step of the cycle: the mythic egg.
    static constexpr int kMythicDay = 6;
    static constexpr int kMythicEggID = 6;
    /// Seconds between two ticks of the counting sound.
    static constexpr float kCounterTickSeconds = 0.1f;

    Ref<Button> dailyBonusButton;  ///< continue
    Ref<CanvasGroup> canvasGroup;  ///< the whole screen's fade
    std::array<Ref<Image>, kDays> dayCircles;
    Ref<Image> fillBar;  ///< a horizontally filled image: 0 empty, 1 the seventh day reached
    Ref<GameObject> eggReward;
    Ref<GameObject> mythicEggReward;
    Ref<GameObject> crownsReward;
    Ref<Text> crownsTMP;  ///< shows only the counted number
    Ref<Text> dailyBonusTMP;
    std::array<bool, kDays> scaledCircles{};  ///< circles that have popped in this showing
    int counterCrowns = 0;                    ///< the number the counting sound last ticked for
    float startTimer = 0.0f;                  ///< seconds until the counting sound may tick again

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Show();
    /// Gives today's reward (once per showing: it runs as the fade starts).
    void GetRewards();
    /// The continue button.
    void Hide();

    /// The bar's fill at which day circle `day` (0..6) lights up.
    static float CircleThreshold(int day);
    /// Crowns of a crown day (days 0, 2 and 5 of the cycle).
    static int CrownsOfDay(int day);

private:
    void ShowOnly(const Ref<GameObject>& group);
    /// Pops a reward group to `scale`; the continue button becomes usable when it lands.
    void PopReward(const Ref<GameObject>& group, float scale, float delay, bool bounce);
    void UpdateCounterSound();
    void UpdateDayCircles();
    int ShownCrowns() const;

    // How each circle looks before it is reached, taken when the screen wakes.
    std::array<Color, kDays> unlitColors_{};
    std::array<Vector3, kDays> unlitScales_{};
};
