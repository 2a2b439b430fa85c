/*
 * Drives the dragon collection screen through a simulated game: pointer and key events are queued,
 * frames are run, and the screen, the save and the game state are then read back. Where a test
 * edits the save, it does so before opening the screen, so that the screen is built from the
 * edited data. The ring turns over game time, so waits separate an action from the checks of its
 * result.
 */
#include <gtest/gtest.h>

#include <string>

#include "collection/KV_DragonSelectionManager.h"
#include "collection/KV_DragonSelectionSlot.h"
#include "dragon/KV_Dragon.h"
#include "presentation/KV_Popup.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/FlowWorld.h"

namespace {

// The scene check only records a failure and carries on; the throw is what ends the test when the
// manager is absent, since ASSERT macros need a function that returns void. The reference is good
// only while this screen stays loaded.
KV_DragonSelectionManager& OpenSelection(FlowWorld& w) {
    w.Game().DragonSelection();
    w.Seconds(1.0);
    EXPECT_EQ(w.ContentScene(), "S_DragonSelection");
    auto* m = FindObjectOfType<KV_DragonSelectionManager>();
    if (!m) throw std::runtime_error("no collection screen");
    return *m;
}

// The finger (or the mouse) pressed on the ring, moved by `travel` canvas pixels and let go.
void Drag(FlowWorld& w, float travel) {
    const Vector2 from{540, 760};
    Input::QueuePointerDown(from);
    w.Frames(1);
    // Ten moves, one per frame, make a gradual slide: a travel of -500 advances 50 pixels to the
    // left each frame. The last move already reaches the point where the pointer lifts.
    for (int step = 1; step <= 10; ++step) {
        Input::QueuePointerMove(from + Vector2(travel * float(step) / 10.0f, 0));
        w.Frames(1);
    }
    Input::QueuePointerUp(from + Vector2(travel, 0));
    w.Frames(1);
    // Lets the ring finish turning or springing back before the caller looks at it.
    w.Seconds(0.5);
}

TEST(DragonSelection, ChoosingAnOwnedDragonFliesItNextRunAndAnUnownedOneOffersTheStore) {
    struct Case {
        const char* name;
        int shards;
        bool chosen;
    };
    for (const Case& c : {Case{"owned", 3, true}, Case{"not owned", 0, false}}) {
        SCOPED_TRACE(c.name);
        FlowWorld w;
        w.StartToHome();
        // The second western dragon, owned or not; the player flies the first.
        const std::vector<const KV_Dragon*> western = KV_Database::Get().DragonsOfType(DragonType::Western);
        const KV_Dragon& target = *western[1];
        // Dragon ids start at 1, the save's array at 0.
        w.Save().dragonPersistence[size_t(target.id - 1)].dragonShards = c.shards;
        const int flownBefore = w.Save().currentDragonID;
        KV_DragonSelectionManager& m = OpenSelection(w);
        // Goes one step at a time, with half a second for the ring to turn, and ends only when the
        // target is in the centre.
        while (m.centreDragon() != &target) {
            m.Swipe(1);
            w.Seconds(0.5);
        }
        // Slot 1 is the middle of the three; the neighbours sit in slots 0 and 2.
        ASSERT_TRUE(m.dragonSlots[1]);
        const std::string shownName = m.dragonNameTMP->text;
        // Comparing two truth values checks both directions: an owned dragon must not show the
        // locked name, and an unowned one must.
        EXPECT_EQ(shownName == KV_DragonSelectionSlot::LockedName(target.name), !c.chosen) << shownName;
        EXPECT_EQ(m.lockedPanel->activeSelf(), !c.chosen);
        ASSERT_TRUE(m.dragonButton->Click());
        w.Seconds(1.0);
        if (c.chosen) {
            EXPECT_EQ(w.State(), GameState::Home);
            EXPECT_EQ(w.Save().currentDragonID, target.id);
            ASSERT_NE(w.Mode().currentDragon, nullptr);
            EXPECT_EQ(w.Mode().currentDragon->id, target.id) << "the next run flies it";
        } else {
            EXPECT_EQ(w.State(), GameState::DragonSelection) << "refused";
            EXPECT_EQ(w.Save().currentDragonID, flownBefore);
            EXPECT_TRUE(m.popup->isShown());
            EXPECT_FALSE(m.canDrag) << "the ring holds still while the popup is up";
            m.popup->rightOptionButton->Click();  // to the store
            w.Seconds(1.0);
            EXPECT_EQ(w.State(), GameState::Store);
        }
    }
}

TEST(DragonSelection, ADragPastTheThresholdBringsInTheNextDragonAndAShortOneSpringsBack) {
    struct Case {
        float travel;  // canvas pixels, positive to the right
        int shift;     // dragons the centre moves along the list
    };
    // Dragging left advances the list, so travel and shift have opposite signs. 500 pixels is past
    // the threshold, 300 falls short of it.
    for (const Case& c : {Case{-500, 1}, Case{500, -1}, Case{-300, 0}}) {
        SCOPED_TRACE(c.travel);
        FlowWorld w;
        w.StartToHome();
        KV_DragonSelectionManager& m = OpenSelection(w);
        const int n = int(m.dragons.size());
        ASSERT_GT(n, 2);
        // Looks the centre dragon up afresh at each call, so the same lambda serves before and
        // after the drag.
        const auto index = [&] {
            return int(std::find(m.dragons.begin(), m.dragons.end(), m.centreDragon()) - m.dragons.begin());
        };
        const int before = index();
        Drag(w, c.travel);
        // The added n keeps a step back from the first dragon in range: index 0 with shift -1
        // gives -1 % n = -1, which becomes n - 1.
        EXPECT_EQ(index(), ((before + c.shift) % n + n) % n);
        EXPECT_NEAR(m.virtualCamera->followOffset.x, m.slotLocation.x, 1e-4f) << "the camera settles on the centre";
        for (size_t s = 0; s < 3; ++s) ASSERT_TRUE(m.dragonSlots[s]);
        EXPECT_EQ(m.dragonSlots[0]->dragon, m.dragons[size_t((index() - 1 + n) % n)]);
        EXPECT_EQ(m.dragonSlots[2]->dragon, m.dragons[size_t((index() + 1) % n)]);
    }
}

TEST(DragonSelection, ArrowKeysBrowseTheRingAndEscapeGoesHome) {
    FlowWorld w;
    w.StartToHome();
    for (int id : {5, 20, 33}) w.Save().dragonPersistence[size_t(id - 1)].dragonShards = 1;
    // Dragons 5, 20 and 33 make three; dragon 1 is a fourth only if the starting save already owns
    // it.
    const int owned = w.Save().GetDragonShards(1) > 0 ? 4 : 3;
    KV_DragonSelectionManager& m = OpenSelection(w);
    EXPECT_EQ(m.dragonCollectionTMP->text,
              Localization::Translate("S_DRAGON_SELECTION.COLLECTION") + "\n" + std::to_string(owned) + "/67");
    const int n = int(m.dragons.size());
    const KV_Dragon* first = m.centreDragon();
    for (SDL_Keycode key : {SDLK_RIGHT, SDLK_RIGHT, SDLK_LEFT}) {
        Input::QueueKeyDown(key);
        w.Frames(1);
        Input::QueueKeyUp(key);
        w.Seconds(0.5);
    }
    // Right, right, left is a net step of one, so this also pins the opening position to index 0
    // of the list.
    EXPECT_EQ(m.centreDragon(), m.dragons[size_t(1 % n)]);
    EXPECT_NE(m.centreDragon(), first);
    Input::QueueKeyDown(SDLK_ESCAPE);
    w.Frames(1);
    Input::QueueKeyUp(SDLK_ESCAPE);
    w.Seconds(1.0);
    EXPECT_EQ(w.State(), GameState::Home);
}

}  // namespace
