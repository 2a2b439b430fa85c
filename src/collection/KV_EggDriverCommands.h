#pragma once
// What the driver's "eggs" command reads (KV_CollectionDriverCommands registers it):
//   {"cmd":"eggs"}  the save's egg items (index in the list, egg id and name, the dragon inside,
//                   nest, remaining time, ready, notified), the mystery eggs waiting, the ten nests
//                   (unlocked, the index of the egg lying there), and while the nest screen is open
//                   its state (centre nest, swiping, dragging, popups allowed).
// Gestures on the nest screen are the engine's "down", "move" and "up" over frames.

#include <nlohmann/json.hpp>

/// The eggs, the nests and, while it is open, the nest screen's state.
nlohmann::json EggsDriverState();
