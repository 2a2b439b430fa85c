#pragma once
// The collection screen: a filter button per dragon type, a ring of three flying dragons swiped
// through (by finger or mouse drag, or the arrow keys), a dot per dragon of the type, the collection
// counter and an info panel that cycles the dragon's skill, stats and description. Owned dragons
// fly in colour and can be chosen for play (the next run flies the chosen one); the others are
// silhouettes with masked names, and choosing one offers a trip to the store for more eggs.

#include <array>
#include <cstdint>
#include <vector>

#include "dragon/DragonType.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

class Camera;
class CanvasGroup;
class GameObject;
class Image;
class KV_Dragon;
class KV_DragonSelectionSlot;
class KV_Popup;
class RectTransform;
class Text;

class KV_DragonSelectionManager : public Component {
public:
    static constexpr int kTypes = 7;
    static constexpr int kStars = 10;
    /// World units between two stands of the ring.
    static constexpr float kSlotSpacing = 10.0f;

    /// The dragons of the chosen type: owned first, each group by id.
    std::vector<const KV_Dragon*> dragons;
    /// [0] left, [1] centre, [2] right.
    std::array<Ref<KV_DragonSelectionSlot>, 3> dragonSlots;
    Ref<Text> dragonCollectionTMP, dragonTypeTMP;
    /// The name label under the centre dragon.
    Ref<Text> dragonNameTMP;
    Vector3 slotLocation{0.0f};
    Ref<Camera> virtualCamera;
    float sensibility = 0.0025f;
    float percentThreshold = 1.0f;
    int dragonIndex = 0;
    /// Western to Cosmic.
    std::array<Ref<Button>, kTypes> filterButtons;
    std::array<Ref<Image>, kTypes> filterBackgrounds, filterIcons;
    Color selectedIconColor{1, 1, 1, 1};
    std::vector<Ref<Image>> slotIndicators;  ///< one dot per dragon, in `dragons` order
    Color selectedColor{1, 1, 1, 0.2f}, deselectedColor{0.08f, 0.06f, 0.16f, 0.55f},
        deselectedLockedColor{0.08f, 0.06f, 0.16f, 0.25f};
    Ref<Button> infoPanelButton;
    std::array<Ref<Image>, kStars> starImages;
    Ref<GameObject> skillPanel;
    Ref<Text> skillNameTMP, skillDescriptionTMP;
    Ref<Image> skillIconImage;
    Ref<GameObject> statsPanel;
    Ref<Text> rarityTitleTMP, controlTypeTitleTMP, rarityTMP, controlTypeTMP, speedTMP, forceTMP, weightTMP;
    Ref<Image> speedBar, forceBar, weightBar, speedTrack, forceTrack, weightTrack;
    Ref<GameObject> descriptionPanel;
    Ref<Text> descriptionTMP;
    Ref<GameObject> lockedPanel;
    Ref<Image> lockIcon;
    Ref<KV_Popup> popup;
    bool lockedPanelButtonPressed = false, backButtonPressed = false, dragonButtonPressed = false;
    Ref<Button> backButton, dragonButton;
    Vector3 scalePunch{0.15f, 0.15f, 0.15f};
    /// 0 skill, 1 stats, 2 description.
    int previousPanel = 0;
    bool canDrag = true;
    Color accentColor{1, 1, 1, 1};
    Ref<GameObject> cooldownIndicator;
    Ref<Text> cooldownTMP;
    Ref<Image> cooldownFilled, cooldownUnfilled;
    std::array<Ref<Image>, 3> infoPanelIcons;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void BackButtonPressed();
    void DragonButtonPressed();
    void InfoPanelButtonPressed();
    void FilterButton(DragonType type);
    /// The finger at canvas x while dragging from `pressX`.
    void OnDrag(float pressX, float currentX);
    void OnEndDrag(float pressX, float releaseX);
    void GoToShop();
    void DontGoToShop();
    /// A whole swipe at once, as the arrow keys give it: +1 brings in the right dragon, -1 the left.
    void Swipe(int direction);

    void SetupCollection();
    void SwipeRightCompleted();
    void SwipeLeftCompleted();
    void UpdateSlotIndicator();
    void UpdateInfoPanel();
    void UpdateSkillInfo();
    void UpdateStatsInfo();
    void UpdateDescriptionInfo();
    void ButtonClickAnimation(Transform& button, bool isBack);

    static std::string IntToRomanNumbers(int number);
    /// Localization keys of a type's label, a rarity's and a flight control's name.
    static const char* TypeKey(DragonType type);
    static const char* RarityKey(int rarity);
    static const char* ControlKey(int controlType);
    /// The stats bars' fills (before the image clamps them).
    static float SpeedFill(const KV_Dragon& dragon);
    static float ForceFill(const KV_Dragon& dragon);
    static float WeightFill(const KV_Dragon& dragon);

    const KV_Dragon* centreDragon() const;
    bool isSwiping() const { return swiping_; }

private:
    void ReadPointer();
    void ReadKeys();
    void Complete(int direction);
    void AfterSwipe();
    void ShowRing(int centreIndex);
    void ApplyAccent();
    void FillBar(const Ref<Image>& bar, float fill);
    int IndexOf(const KV_Dragon* dragon) const;
    GameObject* ShownPanel() const;
    /// The info button's dot of the panel on show is lit, the others dim.
    void LightPanelIcon(int panel);

    std::vector<Button::Token> tokens_;
    bool dragging_ = false, swiping_ = false, panelTurning_ = false;
    float pressX_ = 0;
};
