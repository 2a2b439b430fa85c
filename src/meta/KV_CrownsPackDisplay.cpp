/*
 * Runs one store card from showing to payout. Refresh reads the save's first-time flag through
 * PurchasedFlag to set the badge; a press works out the popup's amount and hands the store a
 * callback; Grant runs from that callback, reads the flag again and pays. The save is looked up
 * afresh in each step. A missing save or an index outside 0 to 5 ends in a null flag, which hides
 * the badge and makes Grant do nothing.
 */
#include "meta/KV_CrownsPackDisplay.h"

#include <array>

#include "meta/KV_CrownsPack.h"
#include "meta/KV_CurrencyCounters.h"
#include "meta/KV_StoreManager.h"
#include "platform/core/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Text.h"
#include "presentation/KV_ButtonFeedback.h"
#include "presentation/KV_RequestedNames.h"
#include "persistence/KV_SaveAccess.h"
#include "presentation/KV_Cues.h"

bool* KV_CrownsPackDisplay::PurchasedFlag(KV_SaveData& save, int index) {
    // Order matters: entry i is the flag of pack i + 1, so packIndex 2 reads
    // hasPurchasedCrownsPack3.
    static constexpr std::array<bool KV_SaveData::*, 6> kFlags{
        &KV_SaveData::hasPurchasedCrownsPack1, &KV_SaveData::hasPurchasedCrownsPack2,
        &KV_SaveData::hasPurchasedCrownsPack3, &KV_SaveData::hasPurchasedCrownsPack4,
        &KV_SaveData::hasPurchasedCrownsPack5, &KV_SaveData::hasPurchasedCrownsPack6};
    if (index < 0 || index >= int(kFlags.size())) return nullptr;
    return &(save.*kFlags[size_t(index)]);
}

void KV_CrownsPackDisplay::Awake() { Refresh(); }

void KV_CrownsPackDisplay::OnEnable() {
    Refresh();
    if (packButton) token_ = packButton->AddListener([this] { PackButtonPressed(); });
}

void KV_CrownsPackDisplay::OnDisable() {
    if (packButton) packButton->RemoveListener(token_);
    token_ = 0;
}

void KV_CrownsPackDisplay::Refresh() {
    if (amountTMP && crownsPackData) amountTMP->text = std::to_string(crownsPackData->amount);
    KV_SaveData* save = CurrentSave();
    const bool* taken = save ? PurchasedFlag(*save, packIndex) : nullptr;
    if (x2Flag) x2Flag->SetActive(taken && !*taken);
}

void KV_CrownsPackDisplay::PackButtonPressed() {
    KV_ButtonFeedback::Play(transform(), false, scalePunch);
    if (!store || !crownsPackData) return;
    KV_SaveData* save = CurrentSave();
    const bool* taken = save ? PurchasedFlag(*save, packIndex) : nullptr;
    // Only for the popup's text: a pack of 500 shows 1000 while its flag is unset. Grant works out
    // the payout again.
    const int amount = crownsPackData->amount * (taken && !*taken ? 2 : 1);
    // The callback runs after the player answers, when the card may be gone, so the Ref is tested
    // before Grant.
    Ref<KV_CrownsPackDisplay> self = this;
    auto title = [amount] {
        return Localization::Translate("S_STORE.GET_CROWNS_POPUP_TITLE") + "\n" + std::to_string(amount);
    };
    store->ConfirmGrant(title, crownsPackData->shopIcon.path, [self] {
        if (self) self->Grant();
    });
}

void KV_CrownsPackDisplay::Grant() {
    KV_SaveData* save = CurrentSave();
    bool* taken = save ? PurchasedFlag(*save, packIndex) : nullptr;
    if (!taken || !crownsPackData) return;
    // Read before the flag is set below, or the doubled first payout would be lost.
    const bool first = !*taken;
    // The flag goes first, so the save AddCrowns writes already holds it.
    *taken = true;
    save->AddCrowns(first ? 2 * crownsPackData->amount : crownsPackData->amount);
    PlaySound(Sound::Transaction);
    PlayHaptic(Haptic::Success);
    if (store) store->RevealTopGroup();
    if (currencyCounters) currencyCounters->UpdateCurrenciesCountersAfterTransaction();
    SaveCurrentGame();
    Refresh();
}
