#pragma once
// One of the day's quests as the save record keeps it: which quest, at which difficulty, and how
// far it has come.

#include <cstdint>

#include "meta/QuestDifficulty.h"

struct KV_ActiveQuest {
    int32_t questID = 0;                                 // id of the quest record (KV_Quest)
    QuestDifficulty difficulty = QuestDifficulty::Easy;  // stored as its integer value
    int32_t progress = 0;                                // progress so far
    bool completed = false;                              // objective reached
    int32_t aux = -1;                                    // qualifier a report must match; -1 = any

    bool operator==(const KV_ActiveQuest&) const = default;

    template <typename Self, typename Visitor>
    static void VisitFields(Self& self, Visitor&& v) {
        v("questID", self.questID);
        v("difficulty", self.difficulty);
        v("progress", self.progress);
        v("completed", self.completed);
        v("aux", self.aux);
    }
};
