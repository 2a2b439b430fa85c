/*
 * Tests which dragons an egg can hatch, using a small hand-made database in place of the game's
 * content. The candidate list follows the egg's two pools, the draw picks from that list, and an
 * empty list gives null and a log line. With so few dragons, the expected ids can be read straight
 * from the table.
 */
#include <gtest/gtest.h>

#include <map>

#include "collection/KV_Egg.h"
#include "content/KV_Database.h"
#include "platform/log/Log.h"
#include "platform/time/Random.h"

namespace {
// Five dragons: ids 1..5 with these types and rarities; eggs 1 (Rare), 2 (Fairy), 3 (Mythic).
struct SmallRegistry {
    KV_Database db;
    SmallRegistry() {
        const std::tuple<DragonType, DragonRarity> rows[] = {{DragonType::Fairy, DragonRarity::Rare},
                                                             {DragonType::Western, DragonRarity::Rare},
                                                             {DragonType::Fairy, DragonRarity::Common},
                                                             {DragonType::Cosmic, DragonRarity::Rare},
                                                             {DragonType::Fairy, DragonRarity::Legendary}};
        // Ids follow the row order, so dragon n sits at index n - 1.
        int id = 1;
        for (auto [type, rarity] : rows) {
            KV_Dragon& d = db.dragons.emplace_back();
            d.id = id++;
            d.type = type;
            d.rarity = rarity;
        }
        AddEgg(1, rarityDragonPool::Rare, typeDragonPool::All);
        AddEgg(2, rarityDragonPool::All, typeDragonPool::Fairy);
        AddEgg(3, rarityDragonPool::Mythic, typeDragonPool::All);
    }
    void AddEgg(int id, rarityDragonPool rarity, typeDragonPool type) {
        KV_Egg& e = db.eggs.emplace_back();
        e.id = id;
        // Points at the db member of this very registry, so the eggs of a copied registry would
        // still refer to the source's database.
        e.database = &db;
        e.rarityPool = rarity;
        e.typePool = type;
    }
    static std::vector<int> Ids(const std::vector<const KV_Dragon*>& dragons) {
        std::vector<int> ids;
        for (const KV_Dragon* d : dragons) ids.push_back(d->id);
        return ids;
    }
};
}  // namespace

TEST(KV_Egg, CandidatesFollowThePools) {
    SmallRegistry r;
    // Dragons 1, 2 and 4 are the Rare rows; their types do not matter, because this egg's type
    // pool is All.
    EXPECT_EQ(SmallRegistry::Ids(r.db.eggs[0].Candidates()), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(SmallRegistry::Ids(r.db.eggs[1].Candidates()), (std::vector<int>{1, 3, 5}));
    EXPECT_TRUE(r.db.eggs[2].Candidates().empty()) << "no mythic dragon";
    // Keeps its initial pools, and the next check relies on both being All.
    KV_Egg both;
    both.database = &r.db;
    EXPECT_TRUE(both.Candidates().empty()) << "both pools All draws nothing";
    // A draw needs exactly one of the pools to be All: Rare with Fairy gives nothing, even though
    // dragon 1 is both.
    both.rarityPool = rarityDragonPool::Rare;
    both.typePool = typeDragonPool::Fairy;
    EXPECT_TRUE(both.Candidates().empty()) << "neither pool All draws nothing";
}

TEST(KV_Egg, GenerateDragonDrawsEveryCandidateAlike) {
    SmallRegistry r;
    Random::InitState(11);
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) counts[r.db.eggs[1].GenerateDragon()->id]++;
    // Has to come before the loop below, where counts[id] would add a missing id.
    ASSERT_EQ(counts.size(), 3u);
    // 3000 draws over 3 candidates average 1000 each. The standard deviation is about 26, so a
    // margin of 120 leaves wide room for chance.
    for (int id : {1, 3, 5}) EXPECT_NEAR(counts[id], 1000, 120) << "dragon " << id;
}

TEST(KV_Egg, AnEggWithoutCandidatesGivesNothingAndSaysSo) {
    SmallRegistry r;
    Logger::SetConsole(false);
    // Empties the recent lines, so that the single line counted below comes from this draw.
    Logger::TakeRecent();
    EXPECT_EQ(r.db.eggs[2].GenerateDragon(), nullptr);
    auto lines = Logger::TakeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no dragon to hatch"), std::string::npos);
}

TEST(KV_Egg, LookUpFallsBackToTheFirstEgg) {
    SmallRegistry r;
    // The registry holds eggs 1 to 3, so 4 is one past the end and falls back like 0 and -3.
    const std::pair<int, int> cases[] = {{0, 1}, {-3, 1}, {4, 1}, {2, 2}, {3, 3}};
    for (auto [asked, got] : cases) EXPECT_EQ(r.db.GetEgg(asked)->id, got) << "asked for " << asked;
    KV_Egg egg;
    egg.incubationTime = 3;
    // The incubation time is in hours: 3 * 3600 = 10800.
    EXPECT_EQ(egg.IncubationSeconds(), 10800);
}
