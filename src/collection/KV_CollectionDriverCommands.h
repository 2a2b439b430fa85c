#pragma once
// Driver commands that open the egg and collection screens with chosen eggs, for tests and
// screenshots:
//   {"cmd":"eggs"}                                   the eggs and nests (KV_EggDriverCommands.h), and
//                                                    the hatching scene's state while it is open
//   {"cmd":"eggs","op":"hatch","eggID":3}            a ready egg of kind 3 in nest 0, opened in the
//        hatching scene; "dragonID":12 chooses the dragon inside (else the egg draws it)
//   {"cmd":"eggs","op":"tap"}                        a press on the hatching egg, at its middle
//   {"cmd":"eggs","op":"mystery","count":3}          adds mystery eggs and opens the reveal
//   {"cmd":"eggs","op":"obtained","eggID":7}         adds an egg of kind 7 and shows it obtained

class Driver;

void RegisterCollectionDriverCommands(Driver& driver);
