#pragma once
// Driver command of the rewarded videos:
//   {"cmd":"ads"}                      initialised, ready, currentAdType, the last requested reward
//                                      type, whether a video shows (and its seconds left), mode
//   {"cmd":"ads","next":"skip"}        how the next video ends: "finish", "skip" or "fail" (once)
//   {"cmd":"ads","mode":"never-ready"} the desktop's mode, as --ads sets it
//   {"cmd":"ads","show":"Revive"}      asks for a video for that reward, as its screen would
//   {"cmd":"ads","close":true}         closes the video on screen early (a skip)
// The card's close button is also a button: "buttons" lists it and "press" reaches it.

class Driver;

void RegisterAdvertisingDriverCommands(Driver& driver);
