#pragma once
// Driver command of the eggs and nests:
//   {"cmd":"eggs"}  the save's egg items (index in the list, egg id and name, the dragon inside,
//                   nest, remaining time, ready, notified), the mystery eggs waiting, the ten nests
//                   (unlocked, the index of the egg lying there), and while the nest screen is open
//                   its state (centre nest, swiping, dragging, popups allowed).
// Gestures on the nest screen are the engine's "down", "move" and "up" over frames.

class Driver;

void RegisterEggDriverCommands(Driver& driver);
