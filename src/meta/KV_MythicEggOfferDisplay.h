#pragma once
// The store's mythic egg offer: its buy button asks for confirmation once per showing and then
// grants mythic eggs (two the first time, one later) and shows the obtained egg.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

class GameObject;
class KV_StoreManager;

class KV_MythicEggOfferDisplay : public Component {
public:
    Ref<Button> buyEggButton;
    Ref<GameObject> x2Flag;
    Ref<KV_StoreManager> store;
    bool buyEggButtonPressed = false;
    Vector3 scalePunch{0.15f, 0.15f, 0.15f};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void BuyButtonPressed();
    /// Two mythic eggs the first time (and the offer marked taken), one later; then the egg screen.
    void Grant();
    void RefreshBadge();

private:
    Button::Token token_ = 0;
};
