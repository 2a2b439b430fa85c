/*
 * Keeps the list of egg types and picks one by id or by a weighted draw.
 */
#include "collection/KV_EggManager.h"

#include <string>

#include "content/KV_Database.h"
#include "platform/log/Log.h"
#include "platform/time/Random.h"
#include "presentation/KV_LogTags.h"

void KV_EggManager::Awake() {
    if (!RegisterSingleton()) return;
    // A list filled beforehand is left alone; otherwise it points into the database, which must
    // outlive it.
    if (eggs.empty())
        for (const KV_Egg& egg : KV_Database::Get().eggs) eggs.push_back(&egg);
}

const KV_Egg* KV_EggManager::GetEgg(int ID) const {
    if (eggs.empty()) {
        Log(LogTag::Egg, "No egg is registered: index out of range", LogLevel::Error);
        return nullptr;
    }
    // An id outside the range, such as 0, gives the first egg without logging anything.
    if (ID < 1 || size_t(ID) > eggs.size()) return eggs.front();
    for (const KV_Egg* egg : eggs)
        if (egg && egg->id == ID) return egg;
    Log(LogTag::Egg, "No egg carries the id " + std::to_string(ID) + ": index out of range", LogLevel::Error);
    return nullptr;
}

// Of the 101 possible draws, 3 give id 6, 5 give id 5, 9 give id 4, 18 give id 3, 28 give id 2 and
// 38 give id 1.
int KV_EggManager::MisteryEggID(int r) {
    if (r <= 2) return 6;
    if (r <= 7) return 5;
    if (r <= 16) return 4;
    if (r <= 34) return 3;
    if (r <= 62) return 2;
    return 1;
}

const KV_Egg* KV_EggManager::GetEggFromMisteryEgg() const { return GetEgg(MisteryEggID(Random::Range(0, 101))); }
