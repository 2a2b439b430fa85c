/*
 * Turns a quest's difficulty into its fixed crown reward, with 0 for unlisted values.
 */
#include "meta/KV_Quest.h"

int32_t KV_Quest::GetRewardAmount(QuestDifficulty difficulty) {
    switch (difficulty) {
        case QuestDifficulty::Easy:
            return 5;
        case QuestDifficulty::Medium:
            return 10;
        case QuestDifficulty::Hard:
            return 15;
    }
    return 0;
}
