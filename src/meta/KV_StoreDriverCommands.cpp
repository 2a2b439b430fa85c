/*
 * Adds a "store" command to the driver, which operates the open store and reports its state as
 * JSON. Purchases and claims go through the same press handlers that the store's own classes
 * offer, and a purchase is then confirmed in its popup. The helpers throw DriverError when the
 * store, the save data or a requested item is not available. The report is built last, so it
 * reflects whatever the command has just done.
 */
#include "meta/KV_StoreDriverCommands.h"

#include <algorithm>
#include <string>

#include "collection/KV_Egg.h"
#include "meta/KV_CrownsPack.h"
#include "meta/KV_CrownsPackDisplay.h"
#include "meta/KV_MythicEggOfferDisplay.h"
#include "meta/KV_StoreManager.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/driver/Driver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "presentation/KV_Popup.h"

using Json = nlohmann::json;

namespace {

// Throwing here lets the callers work with a reference and skip null checks of their own.
KV_StoreManager& Store() {
    KV_StoreManager* store = FindObjectOfType<KV_StoreManager>();
    if (!store) throw DriverError("the store is not open");
    return *store;
}

KV_SaveData& Save() {
    if (!KV_PersistenceManager::instance) throw DriverError("there is no persistence manager");
    return KV_PersistenceManager::instance->saveData;
}

/// The number after `prefix` in `name` when it lies in 1..`last`, else 0.
int Slot(const std::string& name, const std::string& prefix, int last) {
    // Exactly one character may follow the prefix. With a last slot of 3, "daily2" gives 2, while
    // "daily0", "daily4" and "daily12" all give 0, which callers read as no match.
    if (name.size() != prefix.size() + 1 || name.rfind(prefix, 0) != 0) return 0;
    const int n = name.back() - '0';
    return n >= 1 && n <= last ? n : 0;
}

void Confirm(const Ref<KV_Popup>& popup) {
    // A press handler may return without opening its popup, so this is checked before the confirm
    // button is clicked.
    if (!popup || !popup->isShown()) throw DriverError("the offer's popup did not open (pressed already?)");
    if (!popup->rightOptionButton || !popup->rightOptionButton->Click())
        throw DriverError("the popup's confirm button is not usable");
}

std::vector<KV_CrownsPackDisplay*> Packs() {
    std::vector<KV_CrownsPackDisplay*> packs = FindObjectsOfType<KV_CrownsPackDisplay>();
    // Sorting by packIndex gives the list a fixed order, so that Buy can pick a pack by its
    // position.
    std::sort(packs.begin(), packs.end(), [](auto* a, auto* b) { return a->packIndex < b->packIndex; });
    return packs;
}

// Each branch presses the offer first and confirms second, because Confirm needs the popup to be
// shown already. A name that matches no form, or has a slot out of range, falls through to the
// final error.
void Buy(KV_StoreManager& store, const std::string& what, const Json& c) {
    if (what == "mystery") {
        const int count = c.contains("count") ? int(DriverWhole(c, "count", 1, 10)) : 1;
        store.MisteryEggButtonPressed();
        // The loop starts at 1 because the popup is taken to open with one egg: a count of 4
        // presses plus three times.
        if (store.misteryEggPopup)
            for (int i = 1; i < count; ++i) store.misteryEggPopup->PlusButton();
        Confirm(store.misteryEggPopup);
    } else if (int slot = Slot(what, "daily", KV_StoreManager::kOffers)) {
        store.DailyOfferButtonPressed(slot);
        Confirm(store.dailyEggPopup);
    } else if (int pack = Slot(what, "pack", 6)) {
        std::vector<KV_CrownsPackDisplay*> packs = Packs();
        // The name allows up to pack6, but the store may show fewer, so the position is checked
        // before indexing.
        if (pack > int(packs.size())) throw DriverError("the store has " + std::to_string(packs.size()) + " packs");
        packs[size_t(pack - 1)]->PackButtonPressed();
        Confirm(store.grantPopup);
    } else if (what == "mythic") {
        KV_MythicEggOfferDisplay* offer = FindObjectOfType<KV_MythicEggOfferDisplay>();
        if (!offer) throw DriverError("the store has no mythic offer");
        offer->BuyButtonPressed();
        Confirm(store.grantPopup);
    } else {
        throw DriverError("\"buy\" is mystery, daily1..daily3, pack1..pack6 or mythic");
    }
}

// Claims call their handler directly and confirm no popup, unlike purchases.
void Claim(KV_StoreManager& store, const std::string& what) {
    if (int slot = Slot(what, "free", KV_StoreManager::kOffers))
        store.FreeOfferButtonPressed(slot);
    else if (what == "counter")
        store.DragonTVButtonPressed();
    else
        throw DriverError("\"claim\" is free1..free3 or counter");
}

Json Describe(KV_StoreManager& store) {
    const KV_SaveData& save = Save();
    Json daily = Json::array(), free = Json::array(), packs = Json::array();
    // The order must follow freeOfferEggs, since the loop below pairs flag i with egg i.
    const bool claimed[] = {save.freeOfferEgg1Claimed, save.freeOfferEgg2Claimed, save.freeOfferEgg3Claimed};
    for (size_t i = 0; i < KV_StoreManager::kOffers; ++i) {
        const KV_Egg* d = store.dailyOfferEggs[i];
        const KV_Egg* f = store.freeOfferEggs[i];
        // Slots are reported from 1, so slot 2 is the one bought as "daily2"; an offer without an
        // egg has id 0.
        daily.push_back({{"slot", i + 1}, {"eggID", d ? d->id : 0}, {"price", KV_StoreManager::kDailyOfferPrices[i]}});
        free.push_back({{"slot", i + 1}, {"eggID", f ? f->id : 0}, {"claimed", claimed[i]}});
    }
    for (KV_CrownsPackDisplay* p : Packs()) {
        // A pack counts as doubled while its purchase flag is unset; a pack with no flag is
        // reported as not doubled.
        bool* taken = KV_CrownsPackDisplay::PurchasedFlag(Save(), p->packIndex);
        // The reported number matches the "packN" name as long as the pack indices run from 0
        // without gaps.
        packs.push_back({{"pack", p->packIndex + 1},
                         {"amount", p->crownsPackData ? p->crownsPackData->amount : 0},
                         {"x2", taken && !*taken}});
    }
    Json popups = Json::array();
    // The table points at the store's references instead of copying them; only popups that exist
    // and are shown get listed.
    const std::pair<const char*, const Ref<KV_Popup>*> named[] = {{"mystery", &store.misteryEggPopup},
                                                                  {"chances", &store.misteryEggPopupChances},
                                                                  {"daily", &store.dailyEggPopup},
                                                                  {"noCrowns", &store.noCrownsPopup},
                                                                  {"grant", &store.grantPopup}};
    for (const auto& [name, popup] : named)
        if (*popup && (*popup)->isShown()) popups.push_back(name);
    return Json{{"crowns", save.crowns},
                {"misteryEggs", save.misteryEggs},
                {"eggs", save.eggItems.size()},
                {"adsWatched", save.adsWatched},
                {"daily", daily},
                {"free", free},
                {"packs", packs},
                {"mythicX2", !save.hasPurchasedMythicEgg},
                {"refreshTimer", KV_StoreManager::SecondsToHMS(float(save.dailyRefreshRemainingTime))},
                {"scroll", store.scrollbar ? store.scrollbar->value() : 1.0f},
                {"isScrolling", store.isScrolling},
                {"popups", popups}};
}

}  // namespace

void RegisterStoreDriverCommands(Driver& driver) {
    driver.Register(
        "store",
        [](const Json& c) {
            // The store is looked up anew for each command, so no reference outlives the screen.
            KV_StoreManager& store = Store();
            // One command may carry all three keys, handled in this order. An error in a later
            // step ends the command without a report, but the earlier steps stay done.
            if (c.contains("scroll")) store.ScrollTo(float(DriverNumber(c, "scroll")));
            if (c.contains("buy")) Buy(store, DriverString(c, "buy"), c);
            if (c.contains("claim")) Claim(store, DriverString(c, "claim"));
            return Describe(store);
        },
        "the store's offers, claimed flags and ad counter; \"buy\" an offer, \"claim\" a free one, \"scroll\"");
}
