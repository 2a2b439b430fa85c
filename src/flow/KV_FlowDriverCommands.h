#pragma once
// Driver commands of the game flow:
//   {"cmd":"state"}                                  the game state, scenes and run counters
//   {"cmd":"call","op":"Store","isLight":true}        a screen entry operation of the game manager
//   (also "Pause", "Unpause", "RandomWorld" of the game mode)
//   {"cmd":"hud"}                                    the run HUD as shown
//   {"cmd":"hud","op":"ShowHighscore","isGlobal":true} runs a HUD operation first, then answers

class Driver;

void RegisterFlowDriverCommands(Driver& driver);
