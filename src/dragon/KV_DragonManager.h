#pragma once
// The registry of every dragon record, in authoring order: look-ups by id and by type, and whether
// the player owns a dragon. Registers itself as the process-wide instance.

#include <vector>

#include "dragon/KV_Dragon.h"
#include "platform/core/Singleton.h"

class KV_SaveData;

class KV_DragonManager : public Singleton<KV_DragonManager> {
public:
    /// All dragons in authoring order (ids 1..N without gaps); owned by the content database.
    std::vector<const KV_Dragon*> dragons;

    void Awake() override { RegisterSingleton(); }

    /// The first dragon with this id when 0 < ID <= the number of dragons, else the first dragon of
    /// the list. Null only when the list is empty.
    const KV_Dragon* GetDragon(int ID) const;
    /// The dragons of one type: owned ones first, each group by ascending id.
    std::vector<const KV_Dragon*> GetDragons(DragonType category) const;
    /// The player owns the dragon: the save holds at least one shard of it.
    static bool IsUnlocked(const KV_Dragon& dragon);
    static bool IsUnlocked(const KV_Dragon& dragon, const KV_SaveData& save);
    /// The display colour of the dragon's rarity (an authoring aid).
    static Color GetDragonRarityColor(const KV_Dragon& dragon) { return dragon.GetDragonRarityColor(); }
};
