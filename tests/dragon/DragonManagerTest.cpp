/*
 * Checks how the dragon manager looks dragons up by id, tells from the shard count whether one is
 * owned, and orders the dragons of a type. The fixture starts a runtime before each test, and the
 * test then calls Make, which fills the records and gives the manager pointers into them. The
 * manager pointer is null until that call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "dragon/KV_DragonManager.h"
#include "persistence/KV_PersistenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "support/ScratchDataFolder.h"

namespace {

class DragonManagerTest : public ::testing::Test {
protected:
    ScratchDataFolder folder{"korvalen-dragons-test"};  ///< the save manager below keeps its files here
    std::optional<Runtime> rt;
    // The manager holds pointers into this vector, so nothing may be added or removed once Make
    // has returned.
    std::vector<KV_Dragon> records;
    KV_DragonManager* manager = nullptr;
    KV_SaveData save;

    void SetUp() override { rt.emplace(); }
    void TearDown() override { rt.reset(); }

    /// Dragons 1..types.size(), of the given types, in that order.
    void Make(std::initializer_list<DragonType> types) {
        records.clear();
        for (DragonType t : types) {
            KV_Dragon d;
            d.id = int32_t(records.size()) + 1;
            d.type = t;
            records.push_back(d);
        }
        manager = &rt->BaseScene().CreateGameObject("Dragons").AddComponent<KV_DragonManager>();
        // The pointers are taken only now that the vector is complete, since a push_back that
        // grows it would move the dragons.
        for (const KV_Dragon& d : records) manager->dragons.push_back(&d);
    }
};

TEST_F(DragonManagerTest, GetDragonFallsBackToTheFirstDragon) {
    Make({DragonType::Western, DragonType::Fairy, DragonType::Cosmic});
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 1}, {-4, 1}, {4, 1}, {99, 1}};
    for (auto [asked, got] : cases) EXPECT_EQ(manager->GetDragon(asked)->id, got) << "asked for " << asked;
    // With no first dragon left to fall back to, even id 1 gives null.
    manager->dragons.clear();
    EXPECT_EQ(manager->GetDragon(1), nullptr);
}

TEST_F(DragonManagerTest, ADragonIsOwnedFromItsFirstShard) {
    Make({DragonType::Western});
    for (auto [shards, owned] : {std::pair{0, false}, {1, true}, {10, true}}) {
        // A dragon's shards are in entry id - 1, so dragon 1 reads entry 0.
        save.dragonPersistence[0].dragonShards = shards;
        EXPECT_EQ(KV_DragonManager::IsUnlocked(records[0], save), owned) << shards << " shards";
    }
}

TEST_F(DragonManagerTest, GetDragonsListsOwnedOnesFirstEachByIdAndNothingForAnEmptyType) {
    Make({DragonType::Fairy, DragonType::Western, DragonType::Fairy, DragonType::Fairy, DragonType::Fairy});
    EXPECT_TRUE(manager->GetDragons(DragonType::Cosmic).empty());

    std::vector<int> ids;
    for (const KV_Dragon* d : manager->GetDragons(DragonType::Fairy)) ids.push_back(d->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 4, 5})) << "none owned: by id";

    // IsUnlocked with no persistence manager reads every dragon as locked; give the save a manager.
    auto& persistence = rt->BaseScene().CreateGameObject("Save").AddComponent<KV_PersistenceManager>();
    for (auto& entry : persistence.saveData.dragonPersistence) entry.dragonShards = 0;
    persistence.saveData.dragonPersistence[4].dragonShards = 2;  // dragon 5
    persistence.saveData.dragonPersistence[2].dragonShards = 1;  // dragon 3
    ids.clear();
    for (const KV_Dragon* d : manager->GetDragons(DragonType::Fairy)) ids.push_back(d->id);
    // Dragons 3 and 5 are owned and lead by id, although 5 has more shards; 1 and 4 follow.
    EXPECT_EQ(ids, (std::vector<int>{3, 5, 1, 4}));
}

}  // namespace
