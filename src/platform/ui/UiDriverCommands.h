#pragma once
// Driver commands that read and press the interface:
//   {"cmd":"buttons"}             active interactable buttons: path, canvas rect, label, reachable
//                                 ("all":true also lists non-interactable ones)
//   {"cmd":"texts"}               visible labels in drawing order: path, text without tags, rect
//   {"cmd":"press","path":"..."}  taps the centre of a button through the event system
// Paths are "Scene/Root/Child" as the find command prints them (the scene part may be left out);
// rects are canvas pixels, y down.

class Driver;

void RegisterUiDriverCommands(Driver& driver);
