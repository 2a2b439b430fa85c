/*
 * Offers the mythic egg through the store's confirmation popup. A press sets buyEggButtonPressed,
 * which blocks further presses until the popup is cancelled or the component is enabled again.
 * Confirming runs Grant, which adds the eggs to the save and then reports the egg to the game
 * manager. The press and Grant each look the egg up by the same id, and Grant does nothing without
 * a save or that egg.
 */
#include "meta/KV_MythicEggOfferDisplay.h"

#include "collection/KV_Egg.h"
#include "content/KV_Database.h"
#include "flow/KV_GameManager.h"
#include "meta/KV_StoreManager.h"
#include "platform/core/GameObject.h"
#include "platform/localization/Localization.h"
#include "presentation/KV_ButtonFeedback.h"
#include "presentation/KV_RequestedNames.h"
#include "persistence/KV_SaveAccess.h"
#include "presentation/KV_Cues.h"

void KV_MythicEggOfferDisplay::Awake() { RefreshBadge(); }

void KV_MythicEggOfferDisplay::OnEnable() {
    // Confirming does not clear the flag, so after a purchase the button works again only from
    // here.
    buyEggButtonPressed = false;
    if (buyEggButton) token_ = buyEggButton->AddListener([this] { BuyButtonPressed(); });
}

void KV_MythicEggOfferDisplay::OnDisable() {
    if (buyEggButton) buyEggButton->RemoveListener(token_);
    token_ = 0;
}

void KV_MythicEggOfferDisplay::RefreshBadge() {
    const KV_SaveData* save = CurrentSave();
    if (x2Flag) x2Flag->SetActive(save && !save->hasPurchasedMythicEgg);
}

void KV_MythicEggOfferDisplay::BuyButtonPressed() {
    // Keeps a double tap from asking for two confirmations, each of which could grant eggs.
    if (buyEggButtonPressed) return;
    buyEggButtonPressed = true;
    if (buyEggButton) KV_ButtonFeedback::Play(buyEggButton->transform(), false, scalePunch);
    if (!store) return;
    const KV_Egg* egg = KV_Database::IsLoaded() ? KV_Database::Get().GetEgg(KV_StoreManager::kMythicEggID) : nullptr;
    Ref<KV_MythicEggOfferDisplay> self = this;
    store->ConfirmGrant([] { return Localization::Translate("S_STORE.GET_MYTHIC_POPUP_TITLE"); },
                        egg ? egg->shopIcon.path : std::string(),
                        [self] {
                            if (self) self->Grant();
                        },
                        // A cancelled confirmation lets the button ask again.
                        [self] {
                            if (self) self->buyEggButtonPressed = false;
                        });
}

void KV_MythicEggOfferDisplay::Grant() {
    KV_SaveData* save = CurrentSave();
    const KV_Egg* egg = KV_Database::IsLoaded() ? KV_Database::Get().GetEgg(KV_StoreManager::kMythicEggID) : nullptr;
    if (!save || !egg) return;
    // Read before the flag changes: it picks two eggs for the first purchase and one for later
    // ones.
    const bool first = !save->hasPurchasedMythicEgg;
    // The flag goes first, so the saves AddEgg writes already hold it.
    save->hasPurchasedMythicEgg = true;
    for (int i = 0; i < (first ? 2 : 1); ++i) save->AddEgg(*egg);
    PlaySound(Sound::Transaction);
    PlayHaptic(Haptic::Success);
    RefreshBadge();
    // Comes before EggObtained, so the store's position is noted before the egg is shown.
    if (store) store->StoreScrollPosition();
    if (KV_GameManager::instance) KV_GameManager::instance->EggObtained(KV_StoreManager::kMythicEggID);
}
