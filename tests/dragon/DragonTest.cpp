/*
 * Checks a dragon's constructed defaults, its fixed tables for rarity colours, tail times and tail
 * shapes, and the random values made for authoring. The last tests cover the database's lookups by
 * id and by type, on one small database that they share and only read.
 */
#include <gtest/gtest.h>

#include "dragon/KV_Dragon.h"
#include "content/KV_Database.h"
#include "platform/time/Random.h"

TEST(KV_Dragon, ConstructionDefaults) {
    KV_Dragon dragon;
    EXPECT_TRUE(dragon.canRotate);
    EXPECT_FLOAT_EQ(dragon.gravity, 9.8f);
    // Turning the unit x vector by an angle about z gives (cos, sin), so 60 degrees reads as (0.5,
    // 0.866).
    Vector3 forward = dragon.qForward * Vector3(1, 0, 0);
    EXPECT_NEAR(forward.x, 0.5f, 1e-5);  // 60 degrees nose up
    EXPECT_NEAR(forward.y, 0.866025f, 1e-5);
    Vector3 down = dragon.qDown * Vector3(1, 0, 0);
    EXPECT_NEAR(down.y, -1.0f, 1e-5);  // -90 degrees: nose straight down
}

TEST(KV_Dragon, RarityColours) {
    struct Case {
        DragonRarity rarity;
        Color color;
    };
    const Case cases[] = {{DragonRarity::Common, {1, 1, 1, 1}},    {DragonRarity::Uncommon, {0, 1, 0, 1}},
                          {DragonRarity::Rare, {0, 1, 1, 1}},      {DragonRarity::Epic, {1, 0, 1, 1}},
                          {DragonRarity::Legendary, {1, 1, 0, 1}}, {DragonRarity::Mythic, {1, 0, 0, 1}}};
    for (const auto& c : cases) EXPECT_EQ(KV_Dragon::GetDragonRarityColor(c.rarity), c.color) << ToString(c.rarity);
}

TEST(KV_Dragon, TailTimeAndShapeTables) {
    // Medium is 0.35 and each size step changes it by an eighth of that: Large is 0.35 * 1.125 =
    // 0.39375.
    const std::pair<TailSize, float> times[] = {{TailSize::Tiny, 0.2625f},
                                                {TailSize::Short, 0.30625f},
                                                {TailSize::Medium, 0.35f},
                                                {TailSize::Large, 0.39375f},
                                                {TailSize::Massive, 0.4375f}};
    for (auto [size, time] : times) EXPECT_FLOAT_EQ(KV_Dragon::TailTimeFor(size), time) << ToString(size);

    struct Key {
        TailType type;
        float at;
        float width;
    };
    const Key keys[] = {{TailType::Scorpion, 0.65f, 0.2125f}, {TailType::Chameleos, 0.4f, 0.34f},
                        {TailType::Whale, 0.0f, 0.25f},       {TailType::Leviathan, 0.75f, 0.45f},
                        {TailType::Armadillo, 0.172f, 0.17f}, {TailType::Reptile, 1.0f, 0.0f}};
    for (const auto& k : keys)
        EXPECT_FLOAT_EQ(KV_Dragon::TailShapeFor(k.type).Evaluate(k.at), k.width) << ToString(k.type);
    EXPECT_EQ(KV_Dragon::TailShapeFor(TailType::Armadillo).keys().size(), 12u);

    KV_Dragon dragon;
    dragon.tailType = TailType::Lion;
    dragon.tailSize = TailSize::Large;
    // These two copy the table entries for the dragon's own type and size into its fields, so both
    // must be set first.
    dragon.SetTailShape();
    dragon.SetTailTime();
    EXPECT_FLOAT_EQ(dragon.tailShape.Evaluate(0.85f), 0.153f);
    EXPECT_FLOAT_EQ(dragon.tailTime, 0.39375f);
}

TEST(KV_Dragon, AuthoringHelpersStayWithinTheirRanges) {
    Random::InitState(3);
    KV_Dragon dragon;
    for (int i = 0; i < 200; ++i) {
        // The arguments are the spreads around 3, 5 and 9.8, which gives 2.5 to 3.5, 4 to 6 and
        // 7.8 to 11.8.
        dragon.GenerateRandomStats(0.5f, 1.0f, 2.0f);
        ASSERT_GE(dragon.horizontalSpeed, 2.5f);
        ASSERT_LE(dragon.horizontalSpeed, 3.5f);
        ASSERT_GE(dragon.verticalSpeed, 4.0f);
        ASSERT_LE(dragon.verticalSpeed, 6.0f);
        ASSERT_GE(dragon.gravity, 7.8f);
        ASSERT_LE(dragon.gravity, 11.8f);
        dragon.GenerateRandomTailParameters();
        // Exact equality holds because the random part is the choice of size and type; time and
        // shape then come from the tables.
        ASSERT_EQ(dragon.tailTime, KV_Dragon::TailTimeFor(dragon.tailSize));
        ASSERT_EQ(dragon.tailShape, KV_Dragon::TailShapeFor(dragon.tailType));
    }
    dragon.GenerateDefaultRotations();
    // 240 degrees is the same turn as -120, so the -90 set at construction has been replaced. The
    // angle between the two rotations is compared, as one rotation can be written in more than one
    // way.
    EXPECT_NEAR(Math::Angle(dragon.qDown, Math::AngleAxis(240.0f, {0, 0, 1})), 0.0f, 0.01f);
}

namespace {
// Filled on the first call and kept for the whole test program, so callers must not change it.
KV_Database& ThreeDragons() {
    static KV_Database db;
    if (db.dragons.empty()) {
        const std::pair<int, DragonType> rows[] = {
            {1, DragonType::Fairy}, {2, DragonType::Western}, {3, DragonType::Fairy}};
        for (auto [id, type] : rows) {
            // The reference is valid only until the next emplace_back, which may move the rows.
            KV_Dragon& d = db.dragons.emplace_back();
            d.id = id;
            d.type = type;
        }
    }
    return db;
}
}  // namespace

TEST(KV_DragonLookUp, OutOfRangeIdsGiveTheFirstDragon) {
    const KV_Database& db = ThreeDragons();
    const std::pair<int, int> cases[] = {{0, 1}, {-4, 1}, {4, 1}, {80, 1}, {1, 1}, {2, 2}, {3, 3}};
    for (auto [asked, got] : cases) EXPECT_EQ(db.GetDragon(asked)->id, got) << "asked for " << asked;
    EXPECT_EQ(KV_Database().GetDragon(1), nullptr) << "no dragons, no dragon";
}

TEST(KV_DragonLookUp, DragonsOfATypeInIdOrder) {
    const KV_Database& db = ThreeDragons();
    auto fairies = db.DragonsOfType(DragonType::Fairy);
    ASSERT_EQ(fairies.size(), 2u);
    EXPECT_EQ(fairies[0]->id, 1);
    EXPECT_EQ(fairies[1]->id, 3);
    EXPECT_TRUE(db.DragonsOfType(DragonType::Cosmic).empty());
}
