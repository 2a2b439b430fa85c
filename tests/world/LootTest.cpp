/*
 * Checks the two ways crowns are shown: particle bursts from a fixed set of emitters on the
 * dragon, and crown objects that a spawner switches on one after another. Both work from limited
 * pools, so the tests ask for more than a pool holds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/particles/ParticleSystem.h"
#include "world/KV_LootParticlesSystem.h"
#include "world/KV_LootSpawner.h"
#include "WorldFixture.h"

namespace {

class LootTest : public WorldFixture {};

TEST_F(LootTest, CrownBurstsTakeTheFirstFreeEmitterOrNone) {
    auto& loot = dragon->gameObject().AddComponent<KV_LootParticlesSystem>();
    loot.SetupLootParticles(*dragon);
    ASSERT_EQ(loot.crownParticles.size(), size_t(KV_LootParticlesSystem::kCrownEmitters));

    // A call with zero crowns still occupies an emitter, which is why the next call lands on index
    // 1.
    loot.PlayCrownParticles(0);
    ParticleSystem& first = *loot.crownParticles[0];
    EXPECT_TRUE(first.gameObject().activeSelf());
    EXPECT_TRUE(first.isPlaying());
    EXPECT_TRUE(first.bursts.empty()) << "no crowns, no bursts";

    loot.PlayCrownParticles(3);
    ParticleSystem& second = *loot.crownParticles[1];
    ASSERT_EQ(second.bursts.size(), 3u);
    // Bursts 0.1 s apart starting at zero put the third one at 0.2 s.
    EXPECT_FLOAT_EQ(second.bursts[2].time, 0.2f);

    for (int i = 2; i < KV_LootParticlesSystem::kCrownEmitters; ++i) loot.PlayCrownParticles(1);
    // No earlier call asked for 5 crowns, so a burst count of 5 could only come from this one.
    loot.PlayCrownParticles(5);  // every emitter busy: shown nowhere
    for (auto& emitter : loot.crownParticles) EXPECT_NE(emitter->bursts.size(), 5u);
}

// Counts how often a crown is shown.
class ShowCounter : public Component {
public:
    int shown = 0;
    void OnEnable() override { ++shown; }
};

TEST_F(LootTest, MoreThanTenCrownsReuseTheCrownObjectsInOrder) {
    gameMode->currentCrowns = 12;
    KV_LootSpawner& spawner = KV_LootSpawner::Create(nullptr, {0, 0, 0}, {4, 2});
    std::vector<ShowCounter*> counters;
    for (auto& crown : spawner.crownPrefab) {
        ASSERT_TRUE(crown);
        ASSERT_FALSE(crown->activeSelf());
        counters.push_back(&crown->AddComponent<ShowCounter>());
    }
    Frames(60 * 20);  // every spawn (at most 1 s apart) and its explosion 3.5 s later
    // Twelve crowns over ten objects: indices 0 and 1 come round a second time, 2 to 9 are shown
    // once.
    for (size_t i = 0; i < counters.size(); ++i) EXPECT_EQ(counters[i]->shown, i < 2 ? 2 : 1) << "crown " << i;
    for (auto& crown : spawner.crownPrefab) EXPECT_FALSE(crown->activeSelf()) << "popped";
}

}  // namespace
