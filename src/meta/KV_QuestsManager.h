#pragma once
// The quest screen: the day's three quests on cards, a strip of three markers that fills as they
// are collected, and the quest egg turning on its stand, won by collecting the last of the three.
// Opening the screen with no quest left draws a new set (and a new egg) at once.

#include <array>

#include "collection/KV_ScrollingScreen.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Button;
class GameObject;
class Image;
class KV_ActiveQuestDisplay;
class KV_CurrencyCounters;
class RectTransform;
class ScrollRect;
class Text;
class Transform;

class KV_QuestsManager : public Component, public KV_ScrollingScreen {
public:
    static constexpr int kCards = 3;
    static constexpr float kEggBaseScale = 296;  ///< canvas pixels per unit of the egg kind's eggScale
    static constexpr Color kAccent{1.0f, 0.9529412f, 0.8901961f, 1.0f};

    std::array<Ref<KV_ActiveQuestDisplay>, kCards> cards;
    Ref<RectTransform> cardList;  ///< the cards' column; its spacing opens up as the screen starts
    Ref<ScrollRect> scrollRect;
    Ref<Button> backButton;
    Ref<Image> backButtonImage;
    Ref<Text> completeQuestsTMP;
    Ref<KV_CurrencyCounters> currencyCounters;
    Ref<GameObject> egg;  ///< the 3D quest egg on its stand
    std::array<Ref<Image>, 3> markers;
    std::array<Ref<GameObject>, 3> markerChecks;  ///< shown on the markers of collected steps
    std::array<Ref<Image>, 2> bars;
    Color uncompletedColor{0.35f, 0.31f, 0.5f, 1.0f};
    Vector3 scalePunch{0.15f, 0.15f, 0.15f};
    bool backButtonPressed = false;
    /// True while the player drags the card list: the egg's spin holds still meanwhile.
    bool isScrolling = false;
    bool IsScrolling() const override { return isScrolling; }
    /// The egg turns slowly on its own; off once the flick spin (which has its own idle turn) drives it.
    bool turnEggByItself = true;
    /// Vertical room between two cards (canvas pixels).
    float spacing = 50;
    float cardHeight = 330;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void BackButtonPressed();
    /// Pops the strip marker that the collection just finished.
    void CompleteQuestAnimation();
    /// The last quest collected: the quest egg goes to the inventory and the egg screen follows.
    void GiveEggReward();
    void DelayedEggReward();
    /// Quests still on the list while the back button is usable, 0 once the egg is being given.
    int RemainingQuests() const;
    /// The card showing the quest with this id, or null.
    KV_ActiveQuestDisplay* CardOf(int32_t questID) const;
    /// The crowns of a collection leave `card`: their pickup sounds, and the counter counts up.
    void PlayCrownsFrom(const Transform& card);

private:
    void ShowEgg();
    void LayOutCards();
    bool backUsable_ = true;
    int eggObtainedID_ = 0;
};
