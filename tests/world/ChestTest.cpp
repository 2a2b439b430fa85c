/*
 * Builds chest slots by hand on the shared world fixture and checks what breaking a chest pays and
 * records, how found kinds add up to a progress figure, and how a weighted draw treats a kind of
 * weight zero. A slot starts with a single kind so that its draw is settled; the last test swaps
 * in a list of two.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider2D.h"
#include "world/KV_Chest.h"
#include "world/KV_ChestDisplay.h"
#include "WorldFixture.h"

namespace {

class ChestTest : public WorldFixture {
protected:
    // The slot is given the address of kind, so kind has to outlive every use of the slot.
    KV_ChestDisplay& MakeSlot(const KV_Chest& kind) {
        GameObject& go = GameObject::Create("Chest");
        auto& slot = go.AddComponent<KV_ChestDisplay>();
        slot.chestCollider = &GameObject::Create("Collider", &go.transform).AddComponent<BoxCollider2D>();
        slot.chests = {&kind};
        return slot;
    }
};

TEST_F(ChestTest, BreakingPaysItsCrownsAndMarksItsKind) {
    struct Case {
        int id;
        Vector2 crowns;
        int paid;
        int foundFlags;
    };
    // Both components of crowns are equal, which fixes the payment. The flag count is cumulative:
    // ids 0 and 2 each add one, while the repeated 2 and id 7 leave it at 2.
    const Case cases[] = {{0, {3, 3}, 3, 1}, {2, {10, 10}, 10, 2}, {2, {4, 4}, 4, 2}, {7, {1, 1}, 1, 2}};
    // Both totals carry over between cases: the run goes 3, 13, 17, 18, and the save grows by the
    // same steps from whatever it held at the start.
    int runCrowns = 0, savedCrowns = persistence->saveData.crowns;
    for (const Case& c : cases) {
        KV_Chest kind;
        kind.id = c.id;
        kind.chance = 1;
        kind.crowns = c.crowns;
        KV_ChestDisplay& slot = MakeSlot(kind);
        slot.EnableChest();
        slot.DestroyChest();
        runCrowns += c.paid;
        savedCrowns += c.paid;
        EXPECT_EQ(gameMode->currentCrowns, runCrowns) << "chest " << c.id;
        EXPECT_EQ(persistence->saveData.crowns, savedCrowns) << "chest " << c.id;
        const KV_SaveData& s = persistence->saveData;
        EXPECT_EQ(int(s.woodenChestFound) + s.ironChestFound + s.goldenChestFound + s.runicChetFound, c.foundFlags);
        EXPECT_FALSE(slot.chestCollider->gameObject().activeSelf()) << "a broken chest is hidden";
    }
}

TEST(ChestProgress, TwentyFivePerKindFound) {
    EXPECT_DOUBLE_EQ(KV_ChestDisplay::FoundProgress(false, false, false, false), 0);
    EXPECT_DOUBLE_EQ(KV_ChestDisplay::FoundProgress(false, true, false, false), 25);
    EXPECT_DOUBLE_EQ(KV_ChestDisplay::FoundProgress(true, true, false, true), 75);
    EXPECT_DOUBLE_EQ(KV_ChestDisplay::FoundProgress(true, true, true, true), 100);
}

TEST_F(ChestTest, ZeroWeightKindIsTakenOnlyByADrawOfZero) {
    KV_Chest never, always;
    never.id = 0;
    always.id = 1;
    always.chance = 1000;
    KV_ChestDisplay& slot = MakeSlot(never);
    slot.chests = {&never, &always};
    int first = 0;
    // A draw of zero can still land on the first kind, so a few hits in 200 are tolerated instead
    // of none.
    for (int i = 0; i < 200; ++i) first += slot.GetRandomChest() == &never;
    EXPECT_LE(first, 3);
}

}  // namespace
