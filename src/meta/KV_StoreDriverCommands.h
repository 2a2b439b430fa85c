#pragma once
// Driver command of the store (the store screen must be loaded):
//   {"cmd":"store"}                          the offers, claimed flags, the ad counter, packs, popups
//   {"cmd":"store","buy":"daily2"}           presses an offer and confirms its popup: "mystery" (with
//                                            "count" 1..10), "daily1".."daily3", "pack1".."pack6",
//                                            "mythic"
//   {"cmd":"store","claim":"free1"}          presses a free offer ("free1".."free3") or the ad
//                                            counter ("counter"): a rewarded video is asked for
//   {"cmd":"store","scroll":0.5}             moves the page (0 bottom .. 1 top)

class Driver;

void RegisterStoreDriverCommands(Driver& driver);
