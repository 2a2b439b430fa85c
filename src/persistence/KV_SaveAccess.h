#pragma once

#include "persistence/KV_SaveData.h"

// The running game's save record for screens and objects that read or change it; both do
// nothing without a persistence manager (screens built alone, tests).
KV_SaveData* CurrentSave();
/// Saves the record as it stands now (the write itself happens off the frame).
void SaveCurrentGame();
