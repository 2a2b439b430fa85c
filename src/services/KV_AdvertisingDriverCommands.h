#pragma once
// Driver command of the rewarded videos:
//   {"cmd":"ads"}                      initialised, ready, currentAdType, the last requested reward
//                                      type, whether a video shows (and its seconds left), mode
//   {"cmd":"ads","next":"skip"}        how the next video ends: "finish", "skip" or "fail" (once)
//   {"cmd":"ads","mode":"never-ready"} the desktop's mode, as --ads sets it
//   {"cmd":"ads","show":"Revive"}      asks for a video for that reward, as its screen would
//   {"cmd":"ads","close":true}         closes the video on screen early (a skip)
//   {"cmd":"link"}                     the last web or mail link the game asked the desktop to open
// The card's close button is also a button: "buttons" lists it and "press" reaches it.

class Driver;

/// Registers "ads" (the rewarded videos) and "link" (the last link handed to the desktop).
void RegisterAdvertisingDriverCommands(Driver& driver);
