/*
 * Takes three pickups in turn within one world, one showing nothing and two showing different
 * eggs, and compares the save after each.
 */
#include <gtest/gtest.h>

#include "collection/KV_EggDisplay.h"
#include "platform/core/GameObject.h"
#include "support/FlowWorld.h"

// Whatever egg the pickup shows, taking it gives exactly one mystery egg and no egg item; the
// pickup then goes.
TEST(EggPickup, CollectingGivesExactlyOneMysteryEggWhateverItShows) {
    FlowWorld w;
    w.StartToHome();
    const KV_Egg* shown[] = {nullptr, KV_Database::Get().GetEgg(1), KV_Database::Get().GetEgg(6)};
    // Raised by one per pickup, as the same save carries on through the loop.
    int expected = w.Save().misteryEggs;
    const size_t items = w.Save().eggItems.size();
    for (const KV_Egg* egg : shown) {
        SCOPED_TRACE(egg ? egg->name : "no egg");
        GameObject& slot = GameObject::Create("Egg");
        GameObject::Create("Picture", &slot.transform).transform.localPosition = {0, 0.36f, 0};
        KV_EggDisplay& display = slot.AddComponent<KV_EggDisplay>();
        display.egg = egg;
        display.EnableEgg();
        // Two frames give the idle motion a chance to shift the picture away from 0.36; without
        // them the height check below would prove little.
        w.Frames(2);
        display.DestroyEgg();
        ++expected;
        EXPECT_EQ(w.Save().misteryEggs, expected);
        EXPECT_EQ(w.Save().eggItems.size(), items);
        EXPECT_FALSE(slot.activeSelf());
        EXPECT_FLOAT_EQ(slot.transform.children().front()->localPosition.y, 0.36f) << "the idle bob is undone";
    }
}
