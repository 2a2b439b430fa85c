#pragma once
// The nest screen: ten nests in a ring browsed one at a time by swiping (or the arrow keys), the
// scrolling grid of eggs not in a nest with the more-eggs tile last, and the centre nest's
// actions: drop an egg in, take it out, unlock the nest for crowns, finish the egg at once for
// crowns or take an hour off with a video, and open a ready egg. The incubation clock runs in the
// persistence manager whether this screen is open or not; the screen shows the shared egg items
// and refreshes every second.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "collection/KV_Nest.h"
#include "collection/KV_ScrollingScreen.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

struct KV_EggItem;
class Camera;
class CanvasGroup;
class GameObject;
class Image;
class KV_CurrencyCounters;
class KV_EggItemDrag;
class KV_EggItemSlot;
class KV_NestSlot;
class KV_Popup;
class RectTransform;
class ScrollRect;
class SpriteRenderer;
class Transform;

class KV_NestManager : public Component, public KV_ScrollingScreen {
public:
    static constexpr float kStandSpacing = 10.0f;  ///< world units between two stands
    static constexpr float kSwipeSeconds = 0.35f;
    static constexpr int kGridColumns = 4;
    static constexpr float kTileSize = 230, kTileHeight = 270, kTileGap = 18;  ///< canvas pixels

    // ---- the ring ----------------------------------------------------------------------------
    std::array<Ref<KV_NestSlot>, 3> nestSlots;  ///< [0] left, [1] centre, [2] right
    std::vector<KV_Nest> nests;                 ///< the ten nests in ring order
    Ref<Camera> virtualCamera;                  ///< follows the centre stand at its follow offset
    Vector3 slotLocation{0.0f};                 ///< the follow offset at screen start
    float sensibility = 0.0025f;                ///< world units of camera travel per pixel of finger travel
    float percentThreshold = 1.0f;              ///< camera travel at release that completes a swipe
    bool isScrolling = false;
    int eggIndex = 0;     ///< the nest on the centre stand
    Ref<Image> ringArea;  ///< where the finger drags the ring

    // ---- the dots under the ring -----------------------------------------------------------------
    std::vector<Ref<Image>> slotIndicators;  ///< one per nest, in ring order
    Color selectedColor{1, 1, 1, 1};
    Color deselectedColor{1, 1, 1, 0.45f};
    Color lockedDeselectedColor{0, 0, 0, 0.05f};
    std::string eggIcon, brokenEggIcon, circleIcon, lockedIcon;

    // ---- the egg grid ----------------------------------------------------------------------------
    Ref<RectTransform> gridParent;
    /// Makes one grid tile under the parent given (the scene's tile template).
    std::function<KV_EggItemSlot&(Transform& parent)> eggItemSlotPrefab;
    std::vector<KV_EggItem*> eggItems;  ///< the save's egg items by their egg type's sortId
    Ref<GameObject> moreEggs;           ///< the more-eggs tile, always last
    Ref<ScrollRect> scrollRect;
    Ref<CanvasGroup> myCanvas;  ///< the screen's interactive layer
    Ref<KV_EggItemDrag> eggItemDrag;
    Ref<KV_EggItemSlot> draggedItemSlot;
    bool canDrag = true;  ///< the ring may be swiped

    // ---- buttons, popups and the crowns counter -----------------------------------------------
    Ref<Button> backButton, xButton, nestUnlockButton, moreEggsButton;
    bool backButtonPressed = false, xButtonPressed = false, nestUnlockButtonPressed = false,
         moreEggsButtonPressed = false;
    Vector3 scalePunch{0.15f, 0.15f, 0.15f};
    Ref<KV_Popup> popup, unlockPopup, goToShopPopup, accelerationPopup, goToShopEggPopup, watchAdPopup,
        carefulOpenEggsPopup, carefulFreeNestsPopup;
    bool canShowPopup = true;
    Ref<CanvasGroup> currencyCounterCanvasGroup;
    Ref<KV_CurrencyCounters> currencyCounters;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool IsScrolling() const override { return isScrolling; }

    // ---- loading and showing -----------------------------------------------------------------
    void LoadNestsStates();
    void LoadEggs();
    /// Places the visible tiles and the more-eggs tile in rows and sizes the grid to them.
    void LayoutGrid();
    void UpdateSlotIndicator();
    void ReduceEggsTimers();
    KV_NestSlot* CentreSlot() const;
    KV_Nest& CentreNest() { return nests[size_t(eggIndex)]; }

    // ---- the ring ----------------------------------------------------------------------------
    void OnDrag(float pressX, float currentX);
    void OnEndDrag(float pressX, float releaseX);
    void SwipeRightCompleted();
    void SwipeLeftCompleted();
    /// Turns the ring one nest on (+1) or back (-1), as a completed swipe does (the arrow keys).
    void Browse(int direction);

    // ---- dragging an egg ---------------------------------------------------------------------
    void EnableDragCanvas(KV_EggItemSlot& slot);
    void DisableDragCanvas();
    /// The centre nest's glow while an egg hovers over it (only when it could take the egg).
    void LightCentreNest(bool lit);

    // ---- buttons and popups ------------------------------------------------------------------
    void BackButtonPressed();
    void XButtonPressed();
    void NestUnlockButtonPressed();
    void MoreEggsButtonPressed();
    void ShowWatchAdPopup();
    void RemoveEggFromNest();
    void DelayedRemoveEggFromNest();
    void KeepEggInNest() { xButtonPressed = false; }
    void UnlockNest();
    void DontUnlockNest();
    void AccelerateEgg();
    void DontAccelerateEgg();
    void WatchRewardedAd();
    void DontWatchRewardedAd();
    void AdWatched();
    void GoToShop();
    void DontGoToShop();
    void GoHome();
    void ResetBackButton() { backButtonPressed = false; }
    bool CheckEggsOpenedPopup();
    bool CheckFreeNestsPopup();
    void XButtonShow();
    void XButtonHide();
    void ShowCurrencyCounters();
    void HideCurrencyCounters();
    void ButtonClickAnimation(Transform& button, bool isBack = false);

    static int32_t CalculateUnlockPrice(int32_t slotID) { return slotID * KV_Nest::kPricePerId; }
    /// One crown per full 100 seconds left, at least 1.
    static int32_t CalculateAccelerateEggPrice(int32_t remainingTime);
    int32_t CalculateAccelerateEggPrice() const;

    /// Whether the screen's egg items still match the save's (the record may change under it).
    bool EggsMatchSave() const;

private:
    void ConnectButtons();
    void DisconnectButtons();
    void TakeRewardOwner();
    void ShowPopup(KV_Popup* which);
    /// Sets the three stands' nests round eggIndex and refreshes them.
    void AssignStands();
    void SwipeCompleted(int direction);
    void FinishSwipe(int direction);
    /// The dots, the ad buttons, the click and the haptic after the ring has turned.
    void PlaySwipeEnd();

    std::array<Button::Token, 4> tokens_{};
    std::vector<Ref<KV_EggItemSlot>> tiles_;
    bool ringPressed_ = false, ringDragging_ = false;
    float ringPressX_ = 0.0f;
    bool swipeTweening_ = false;
    bool started_ = false;
};
