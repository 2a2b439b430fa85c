#pragma once
// Driver commands of the quests and the mastery track:
//   {"cmd":"quests"}      the active quests (id, type, difficulty, objective, progress, completed),
//                         the quest egg and whether it was given, quests collected so far, and
//                         whether the quest screen is open
//   {"cmd":"quests","op":"collect","questID":N}
//                         presses the collect button of that quest's card (the screen must be open
//                         and the quest completed)
//   {"cmd":"progression"} the current dragon's score, rank and rewards to collect, and every
//                         entry of the track (threshold, reward, reached, collected)
//   {"cmd":"progression","op":"collect","index":N}
//                         presses that card's collect button (the track screen must be open)

class Driver;

void RegisterMetaDriverCommands(Driver& driver);
