#pragma once
// One card of the mastery track: a tower node with the entry's threshold, the line down to the
// next entry filling with the dragon's score, and the reward (crowns or an egg) that a reached
// card gives once per dragon.

#include "dragon/DragonType.h"
#include "meta/Rank.h"
#include "meta/RewardType.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Button;
class CanvasGroup;
class GameObject;
class Image;
class KV_ProgressionManager;
class Text;

class KV_ProgressionRewardDisplay : public Component {
public:
    /// The rank whose achievement collecting this card unlocks (Normal: none).
    Rank rank = Rank::Normal;
    RewardType rewardType = RewardType::Crowns;
    DragonType dragonType = DragonType::Western;
    int32_t fillBarMinLimit = 0, fillBarMaxLimit = 0;
    int32_t quantity = 0;
    int rewardIndex = 0;
    bool canCollect = false, isCollected = false, collectedButtonPressed = false;

    Ref<KV_ProgressionManager> progressionManager;
    Ref<Image> progressTowerImage, backgroundImage, backgroundArrow, fill, fillBackground;
    Ref<Text> progressTMP, quantityTMP;
    Ref<GameObject> rewardGroup;  ///< the parent of both reward groups (it folds when collected)
    Ref<GameObject> crownReward, eggReward;
    Ref<CanvasGroup> rewardFade;  ///< a reward not reached yet shows dimmed
    Ref<Image> eggImage;
    Ref<GameObject> collected;
    Ref<CanvasGroup> collectedGroup;
    Ref<Button> collectButton;
    Ref<GameObject> collectHint;  ///< "collect" under a reached card still waiting
    Vector3 scalePunch{0.15f, 0.15f, 0.15f};

    void OnEnable() override;
    void OnDisable() override;

    /// The reward's picture: the crowns group for crowns, else the egg group with its egg.
    void UpdateDisplay();
    /// The collect button.
    void CollectButtonPressed();
    /// Starts the reached-and-waiting pulse of the tower (unless it already moves).
    void Pulse();
    void StopPulse();
};
