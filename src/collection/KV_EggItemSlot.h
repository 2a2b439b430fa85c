#pragma once
// One tile of the nest screen's egg grid: the egg's icon and the time it still needs. Holding the
// tile for more than 0.1 s of real time (or tapping it) picks the egg up for dragging onto the
// nest in the middle of the ring.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

struct KV_EggItem;
class Button;
class Image;
class KV_NestManager;
class Text;

class KV_EggItemSlot : public Component {
public:
    static constexpr double kHoldSeconds = 0.1;

    KV_EggItem* eggItem = nullptr;  ///< the egg it stands for (an entry of the save's list)
    Ref<Image> eggItemImage;        ///< shows the egg type's icon
    Ref<Text> timeTMP;              ///< the incubation time it still needs
    Ref<Button> button;
    Ref<KV_NestManager> nestManager;
    bool isDown = false;
    double downTime = 0.0;  ///< real seconds since start-up when the finger went down

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown();
    void OnPointerUp();
    /// The tile was tapped: the egg is picked up as after a hold.
    void EggItemSlotPressed();
    /// Pops back into the grid (after finishing its running tweens).
    void Show();
    /// Leaves the grid at once.
    void Hide();
    /// The icon and time of its egg.
    void Refresh();

private:
    bool wasPressed_ = false;
    unsigned long long token_ = 0;
};
