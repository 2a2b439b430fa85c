/*
 * Walks the stored fields of a record, handing each name and field to a visitor, so code that
 * reads, writes or compares records can share one list. The record's header includes this one
 * after the class, and this one includes that header; the include guards make either order work.
 */
#pragma once
// The stored field list of KV_SaveData, kept apart so the record's header stays readable. The
// order is the order of the save text; a new field goes at the end.

#include "persistence/KV_SaveData.h"

// Self may be const for reading or non-const for filling the record in place. The visitor is
// called once per field and must accept each type here: integers, flags, a float, a string, arrays
// and lists. A member missing from this list still counts in the record's defaulted equality but
// is never visited.
template <typename Self, typename Visitor>
void KV_SaveData::VisitFields(Self& s, Visitor&& v) {
    v("currentDragonID", s.currentDragonID);
    v("crowns", s.crowns);
    // Arrays and lists are passed whole, so the visitor walks their entries itself.
    v("dragonPersistence", s.dragonPersistence);
    v("eggItems", s.eggItems);
    v("unlockedNests", s.unlockedNests);
    v("lastDate", s.lastDate);
    v("hasPlayed", s.hasPlayed);
    v("hasPurchasedMythicEgg", s.hasPurchasedMythicEgg);
    v("hasPurchasedCrownsPack1", s.hasPurchasedCrownsPack1);
    v("hasPurchasedCrownsPack2", s.hasPurchasedCrownsPack2);
    v("hasPurchasedCrownsPack3", s.hasPurchasedCrownsPack3);
    v("hasPurchasedCrownsPack4", s.hasPurchasedCrownsPack4);
    v("hasPurchasedCrownsPack5", s.hasPurchasedCrownsPack5);
    v("hasPurchasedCrownsPack6", s.hasPurchasedCrownsPack6);
    v("dailyRefreshRemainingTime", s.dailyRefreshRemainingTime);
    v("freeOfferEgg1ID", s.freeOfferEgg1ID);
    v("freeOfferEgg1Claimed", s.freeOfferEgg1Claimed);
    v("freeOfferEgg2ID", s.freeOfferEgg2ID);
    v("freeOfferEgg2Claimed", s.freeOfferEgg2Claimed);
    v("freeOfferEgg3ID", s.freeOfferEgg3ID);
    v("freeOfferEgg3Claimed", s.freeOfferEgg3Claimed);
    v("dailyOfferEgg1ID", s.dailyOfferEgg1ID);
    v("dailyOfferEgg2ID", s.dailyOfferEgg2ID);
    v("dailyOfferEgg3ID", s.dailyOfferEgg3ID);
    v("adsWatched", s.adsWatched);
    v("activeQuests", s.activeQuests);
    v("questEggID", s.questEggID);
    v("questEggCollected", s.questEggCollected);
    v("dailyBonusDay", s.dailyBonusDay);
    v("dailyBonusCollected", s.dailyBonusCollected);
    v("misteryEggs", s.misteryEggs);
    v("gamesPlayed", s.gamesPlayed);
    v("eggsOpened", s.eggsOpened);
    v("questsCompleted", s.questsCompleted);
    v("woodenChestFound", s.woodenChestFound);
    v("ironChestFound", s.ironChestFound);
    v("goldenChestFound", s.goldenChestFound);
    // A visitor that matches by name needs exactly this spelling, so a renamed member should keep
    // its string.
    v("runicChetFound", s.runicChetFound);
    v("dragonHeartUsed", s.dragonHeartUsed);
    v("giantMushroomUsed", s.giantMushroomUsed);
    v("fairyDustUsed", s.fairyDustUsed);
    v("dragonSensesUsed", s.dragonSensesUsed);
    v("dragonChilliUsed", s.dragonChilliUsed);
    v("thunderCloudUsed", s.thunderCloudUsed);
    v("sandsOfTimeUsed", s.sandsOfTimeUsed);
    v("cosmicStarsUsed", s.cosmicStarsUsed);
    v("luckyCharmUsed", s.luckyCharmUsed);
    v("curvedSpoonUsed", s.curvedSpoonUsed);
    v("ronokaMountainsExplored", s.ronokaMountainsExplored);
    v("pipelandExplored", s.pipelandExplored);
    v("scalesRoadExplored", s.scalesRoadExplored);
    v("arehmaDesertExplored", s.arehmaDesertExplored);
    v("dragoniteMinesExplored", s.dragoniteMinesExplored);
    v("coralReefExplored", s.coralReefExplored);
    v("windValleyExplored", s.windValleyExplored);
    v("canaryIslandsExplored", s.canaryIslandsExplored);
    v("hasWatchedRateUsPopup", s.hasWatchedRateUsPopup);
    // The one floating-point field passed directly; a visitor that handles only integers and flags
    // would not compile here.
    v("totalPlayTime", s.totalPlayTime);
}
