/*
 * Looks the manager up anew at each call, so callers of CurrentSave must handle null.
 */
#include "persistence/KV_SaveAccess.h"

#include "persistence/KV_PersistenceManager.h"

KV_SaveData* CurrentSave() {
    return KV_PersistenceManager::instance ? &KV_PersistenceManager::instance->saveData : nullptr;
}

void SaveCurrentGame() {
    if (KV_PersistenceManager::instance) KV_PersistenceManager::instance->SaveGame();
}
