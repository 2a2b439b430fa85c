/*
 * Checks the two ways an egg is chosen: from a number between 0 and 100 for a mystery egg, and by
 * id. The mapping from number to egg is tested exactly through a static function, while the random
 * draw is only held to its bounds.
 */
#include <gtest/gtest.h>

#include "collection/KV_EggManager.h"
#include "content/KV_Database.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/time/Random.h"

namespace {

// A runtime with one manager in its base scene. The shared database is loaded only if that has not
// happened yet, and the runtime member is built before the constructor body that uses it.
struct Registry {
    Registry() {
        if (!KV_Database::IsLoaded()) KV_Database::Load(KV_Database::DefaultContentDir());
        manager = &rt.BaseScene().CreateGameObject("EggManager").AddComponent<KV_EggManager>();
    }
    Runtime rt;
    KV_EggManager* manager = nullptr;
};

TEST(EggManager, MysteryDrawTurnsEachValueOfRIntoItsRarityEgg) {
    struct Case {
        int r;
        int eggID;
    };
    // Both ends of every band of 0..100.
    const Case cases[] = {{0, 6},  {2, 6},  {3, 5},  {7, 5},  {8, 4},  {16, 4},
                          {17, 3}, {34, 3}, {35, 2}, {62, 2}, {63, 1}, {100, 1}};
    // The bands hold 3, 5, 9, 18, 28 and 38 numbers, 101 in all, so egg 6 is the scarcest and egg
    // 1 the most common.
    for (const Case& c : cases) EXPECT_EQ(KV_EggManager::MisteryEggID(c.r), c.eggID) << "r = " << c.r;

    Registry registry;
    // A fixed seed makes the 200 draws repeat from run to run.
    Random::InitState(7);
    for (int i = 0; i < 200; ++i) {
        const KV_Egg* egg = registry.manager->GetEggFromMisteryEgg();
        ASSERT_NE(egg, nullptr);
        EXPECT_GE(egg->id, 1);
        EXPECT_LE(egg->id, 6) << "a mystery egg opens into a rarity egg";
        EXPECT_EQ(egg->typePool, typeDragonPool::All);
    }
}

TEST(EggManager, GetEggFindsAnIdAndFallsBackToTheFirstEggOutsideTheRange) {
    Registry registry;
    const int n = int(registry.manager->eggs.size());
    ASSERT_EQ(n, 13);
    struct Case {
        int id;
        int found;
    };
    // Ids run from 1 to 13, so 0, -3 and 14 lie outside and give egg 1.
    for (const Case& c : {Case{7, 7}, Case{13, 13}, Case{0, 1}, Case{-3, 1}, Case{n + 1, 1}}) {
        const KV_Egg* egg = registry.manager->GetEgg(c.id);
        ASSERT_NE(egg, nullptr) << c.id;
        EXPECT_EQ(egg->id, c.found) << c.id;
    }
}

}  // namespace
