#include "persistence/KV_PersistenceManager.h"

void KV_PersistenceManager::UpdateQuestsProgressByType(QuestType activeQuestType, int currentAux, int progressToAdd) {
    if (hooks.updateQuestsProgressByType) hooks.updateQuestsProgressByType(activeQuestType, currentAux, progressToAdd);
}

void KV_PersistenceManager::ResetSingleGameQuestsProgress() {}
