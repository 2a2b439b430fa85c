/*
 * Checks that particle effects are served from fixed pools whose emitters are reused instead of
 * created on demand. The fixture builds a manager with a two-emitter one-shot pool and a
 * one-emitter looping pool, then tests send requests by effect name and step the runtime frame by
 * frame. They compare emitter pointers and child counts to detect growth. The last test does
 * without the fixture: it loads the real content and looks up a pool for each name gathered from
 * it.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/KV_Database.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "presentation/KV_ParticleEffect.h"
#include "presentation/KV_ParticleSystemPool.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_VFXManager.h"

namespace {

// The count of 10 is the base for the density test's figures, and the 0.5 second duration lets
// one-shots finish well within a run of a few seconds.
KV_ParticleEffect Effect(const char* name, int poolSize, bool looping = false) {
    KV_ParticleEffect e;
    e.name = name;
    e.poolSize = poolSize;
    e.looping = looping;
    e.preset = "burst";
    e.count = 10;
    e.duration = 0.5f;
    return e;
}

class VFXManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Logger::SetConsole(false);
        GameObject& go = GameObject::Create("VFXManager");
        manager = &go.AddComponent<KV_VFXManager>();
        // Pools are added by hand only while the object has no children, so existing ones are not
        // doubled.
        if (go.transform.childCount() == 0)
            for (const KV_ParticleEffect& e : {Effect("PS_Pair", 2), Effect("PS_Loop", 1, true)}) manager->AddPool(e);
    }
    void Run(double seconds) {
        // Time advances in small steps, so 3.0 seconds is about 60 frames and not one large jump.
        for (double t = 0; t < seconds; t += 0.05) rt.Frame(0.05);
    }
    // The name must belong to an existing pool, because the result of FindPool is dereferenced
    // directly.
    std::vector<ParticleSystem*> Emitters(const char* name) {
        std::vector<ParticleSystem*> out;
        for (auto& e : manager->FindPool(name)->pool) out.push_back(e.Get());
        return out;
    }
    bool On(ParticleSystem* e) { return e->gameObject().activeInHierarchy(); }

    Runtime rt;
    KV_VFXManager* manager = nullptr;
};

TEST_F(VFXManagerTest, RequestsTakeFreeEmittersThenRestartTheFirstAndReuseThemForever) {
    manager->EmitFromPosition("PS_Pair", {1, 2, 0});
    manager->EmitFromPosition("PS_Pair", {3, 4, 0});
    const auto emitters = Emitters("PS_Pair");
    ASSERT_EQ(emitters.size(), 2u);
    EXPECT_TRUE(On(emitters[0]) && On(emitters[1]));
    EXPECT_EQ(emitters[1]->transform().position(), Vector3(3, 4, 0));
    manager->EmitFromPosition("PS_Pair", {5, 6, 0});  // both busy: the first starts again here
    EXPECT_EQ(emitters[0]->transform().position(), Vector3(5, 6, 0));
    EXPECT_EQ(emitters[1]->transform().position(), Vector3(3, 4, 0));

    // The child count is taken after both emitters have been used, so any object made by the
    // hundred requests below would show up as a difference.
    const size_t objects = manager->gameObject().transform.children().size();
    for (int i = 0; i < 100; ++i) {
        manager->EmitFromPosition("PS_Pair", {float(i), 0, 0}, Color(1, 0, 0, 1));
        rt.Frame(0.05);
    }
    // The vectors hold pointers, so equality means the same objects in the same order, not merely
    // as many.
    EXPECT_EQ(Emitters("PS_Pair"), emitters);
    EXPECT_EQ(manager->gameObject().transform.children().size(), objects);
    EXPECT_EQ(emitters[0]->startColor.a, Color(1, 0, 0, 1));

    // Once done, one-shots switch themselves off; a looping one stays on.
    manager->EmitFromPosition("PS_Loop", {0, 0, 0});
    manager->EmitFromPosition("PS_Nowhere", {0, 0, 0});  // ignored
    // Three seconds outlast the 0.5 second effects many times over.
    Run(3.0);
    EXPECT_FALSE(On(emitters[0]) || On(emitters[1]));
    EXPECT_TRUE(On(Emitters("PS_Loop")[0]));
}

TEST_F(VFXManagerTest, DensityScalesEveryBurstWithinTheReadyRoom) {
    const int room = Emitters("PS_Pair")[0]->maxParticles();
    // With a base count of 10, level 0 gives 5, level 1 gives 8 and level 2 gives the full 10.
    for (auto [level, count] : {std::pair{0, 5}, {1, 8}, {2, 10}}) {
        manager->SetDensity(KV_VFXManager::DensityOf(level));
        EXPECT_EQ(Emitters("PS_Pair")[1]->bursts.front().count, count) << "quality " << level;
    }
    // Capacity is the same after all three levels, so a density change only alters how much of it
    // a burst uses.
    EXPECT_EQ(Emitters("PS_Pair")[0]->maxParticles(), room);
}

// The content's own effects: every name the game emits has its pool.
TEST(VFXManagerContentTest, EveryEffectTheGameEmitsHasAPool) {
    Logger::SetConsole(false);
    ASSERT_TRUE(KV_Database::Load(KV_Database::DefaultContentDir(), KV_Database::DefaultAssetsDir()).ok());
    Runtime rt;
    auto& manager = GameObject::Create("VFXManager").AddComponent<KV_VFXManager>();
    // A set merges names that several content entries share, so each pool is checked once.
    std::set<std::string> names(KV_RequestedNames::effects.begin(), KV_RequestedNames::effects.end());
    const KV_Database& db = KV_Database::Get();
    for (const auto& r : db.royals) names.insert(r.deathParticles);
    for (const auto& c : db.chests) names.insert(c.brokenChestParticles);
    for (const auto& w : db.worlds) names.insert(w.towerDestructionParticles);
    for (const auto& p : db.powerUps) names.insert(p.powerUpPickupParticles);
    rt.Frame(0.02);
    for (const std::string& name : names) {
        // The assertion has to stop the test on a missing pool, because the next check
        // dereferences it.
        KV_ParticleSystemPool* pool = manager.FindPool(name);
        ASSERT_TRUE(pool) << name;
        EXPECT_FALSE(pool->pool.empty()) << name;
    }
    KV_Database::Reset();
}

}  // namespace
