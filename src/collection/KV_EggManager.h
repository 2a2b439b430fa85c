#pragma once
// The egg registry: every egg type in id order, the look-up by id, and the draw that turns an
// opened mystery egg into one of the six rarity eggs. Registers itself as the process-wide
// instance; the egg list is the loaded content's unless set before it wakes.

#include <vector>

#include "collection/KV_Egg.h"
#include "platform/core/Singleton.h"

class KV_EggManager : public Singleton<KV_EggManager> {
public:
    /// Every egg type, ids 1..N without gaps; owned by the content database.
    std::vector<const KV_Egg*> eggs;

    void Awake() override;

    /// The first egg with this id when 1 <= ID <= the number of eggs, else the first egg. Null
    /// (with an error logged) when the list is empty or no egg carries an id inside that range.
    const KV_Egg* GetEgg(int ID) const;
    /// The rarity egg an opened mystery egg turns into: r drawn from 0 to 100, both included.
    const KV_Egg* GetEggFromMisteryEgg() const;
    /// The rarity egg's id for a draw r of 0..100: Mythic (6) for 0..2, Legendary (5) for 3..7,
    /// Epic (4) for 8..16, Rare (3) for 17..34, Uncommon (2) for 35..62, Common (1) for 63..100.
    static int MisteryEggID(int r);
};
