#pragma once
// One crowns pack card of the store: its amount, the x2 badge while the pack has never been taken,
// and its button, which asks for confirmation and then grants the crowns (twice the first time).

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

class GameObject;
class KV_CrownsPack;
class KV_CurrencyCounters;
class KV_SaveData;
class KV_StoreManager;
class Text;

class KV_CrownsPackDisplay : public Component {
public:
    const KV_CrownsPack* crownsPackData = nullptr;
    /// 0..5, smallest to largest: which first-time flag of the record is the pack's.
    int packIndex = 0;
    Ref<Text> amountTMP;
    Ref<Button> packButton;
    Ref<GameObject> x2Flag;
    Ref<KV_CurrencyCounters> currencyCounters;
    Ref<KV_StoreManager> store;
    Vector3 scalePunch{0.15f, 0.15f, 0.15f};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void PackButtonPressed();
    /// Grants the pack: twice its amount the first time (and marks it taken), else its amount.
    void Grant();
    /// The amount and the badge as the record stands.
    void Refresh();

    /// The record's first-time flag of pack `index` (0..5), or null for another index.
    static bool* PurchasedFlag(KV_SaveData& save, int index);

private:
    Button::Token token_ = 0;
};
