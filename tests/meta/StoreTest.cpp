/*
 * Drives the store inside a simulated game and checks what each action leaves in the save record,
 * the popups and the scene shown. Apart from the countdown text test, each test builds its own
 * FlowWorld, enters the store through OpenStore and calls the handlers the buttons use, or queues
 * raw pointer input. Nothing happens until simulated time runs, so the tests alternate between an
 * action, a wait in frames or seconds, and checks. Purchases go through a popup that Confirm
 * clicks, while video rewards are steered by setting the outcome of the desktop video service.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "collection/KV_DragAndRotateSlowDown.h"
#include "collection/KV_Egg.h"
#include "meta/KV_CrownsPack.h"
#include "meta/KV_CrownsPackDisplay.h"
#include "meta/KV_MythicEggOfferDisplay.h"
#include "meta/KV_StoreManager.h"
#include "platform/input/Input.h"
#include "platform/services/DesktopRewardedVideos.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "presentation/KV_Popup.h"
#include "support/FlowWorld.h"

namespace {

// The game at home with `crowns`, then the store opened the player's way.
KV_StoreManager& OpenStore(FlowWorld& w, int crowns) {
    // The balance is written after home is reached and before the store opens, so the store is
    // entered with it already in place.
    w.StartToHome();
    w.Save().crowns = crowns;
    w.Game().Store(true);
    // The wait covers the scene change and the opening glide of the page; the scroll test relies
    // on the glide being over when this returns.
    w.Seconds(1.5);
    KV_StoreManager* store = FindObjectOfType<KV_StoreManager>();
    // The fatal gtest macros need a function returning void, and this one returns a reference, so
    // a missing store is raised as an exception, which gtest reports as a failure.
    if (!store) throw std::runtime_error("no store");
    return *store;
}

// Clicks the right-hand button of a popup that must already be shown, then runs one frame. A
// failed ASSERT leaves only this helper, so the calling test still goes on to its own checks.
void Confirm(FlowWorld& w, const Ref<KV_Popup>& popup) {
    ASSERT_TRUE(popup && popup->isShown());
    ASSERT_TRUE(popup->rightOptionButton->Click());
    w.Frames(1);
}

// The cast to a reference throws std::bad_cast if another kind of video service is installed, so a
// test cannot go on with the wrong one.
DesktopRewardedVideos& Videos() {
    return dynamic_cast<DesktopRewardedVideos&>(PlatformServices::Get().rewardedVideos());
}

TEST(Store, CountdownText) {
    // Leading units that are zero are dropped and the first unit shown is padded only when another
    // follows: 3600 gives "01:00:00", 3599 is 59 * 60 + 59 and gives "59:59", and 9 gives a bare
    // "9".
    const std::pair<float, const char*> cases[] = {
        {86400, "24:00:00"}, {3600, "01:00:00"}, {3599, "59:59"}, {600, "10:00"}, {59, "59"}, {9, "9"}, {0, "0"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(KV_StoreManager::SecondsToHMS(seconds), text) << seconds;
}

TEST(Store, BuyingChecksTheBalanceAndPaysThePrice) {
    enum class Offer { Daily1, Daily3, MysteryEggs };
    struct Case {
        const char* name;
        int balance;
        Offer offer;
        int count;  // mystery eggs picked in the counter
        bool bought;
        int crownsAfter;
        const char* sceneAfter;
    };
    // The balances sit at the edges of the prices: 149 and 150 lie on either side of the first
    // daily offer, 999 and 1000 on either side of ten mystery eggs. A refused purchase must leave
    // the balance as it was.
    const Case cases[] = {
        {"149 is short of daily offer 1", 149, Offer::Daily1, 0, false, 149, "S_Store"},
        {"150 buys daily offer 1", 150, Offer::Daily1, 0, true, 0, "S_EggObtained"},
        {"299 is short of daily offer 3", 299, Offer::Daily3, 0, false, 299, "S_Store"},
        {"one mystery egg costs 100", 130, Offer::MysteryEggs, 1, true, 30, "S_MisteryEggOpening"},
        {"ten mystery eggs cost 1000", 1000, Offer::MysteryEggs, 10, true, 0, "S_MisteryEggOpening"},
        {"999 is short of ten mystery eggs", 999, Offer::MysteryEggs, 10, false, 999, "S_Store"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlowWorld w;
        KV_StoreManager& store = OpenStore(w, c.balance);
        // Counted after the store has opened, so eggs the save already held are not taken for
        // purchased ones.
        const size_t eggsBefore = w.Save().eggItems.size();
        switch (c.offer) {
            case Offer::Daily1:
            case Offer::Daily3:
                store.DailyOfferButtonPressed(c.offer == Offer::Daily1 ? 1 : 3);
                Confirm(w, store.dailyEggPopup);
                break;
            case Offer::MysteryEggs:
                store.MisteryEggButtonPressed();
                // The counter starts at one egg, so the loop starts at 1: ten eggs take nine
                // presses and the popup must then show "1000".
                for (int i = 1; i < c.count; ++i) store.misteryEggPopup->PlusButton();
                EXPECT_EQ(store.misteryEggPopup->price, std::to_string(c.count * 100));
                Confirm(w, store.misteryEggPopup);
                break;
        }
        // The popup about missing crowns must appear exactly when the purchase is refused, and it
        // is looked at before another second of play passes.
        EXPECT_EQ(store.noCrownsPopup->isShown(), !c.bought);
        w.Seconds(1);
        EXPECT_EQ(w.Save().crowns, c.crownsAfter);
        const bool daily = c.offer != Offer::MysteryEggs;
        // Mystery eggs bought are revealed at once, each becoming an egg in the inventory.
        const size_t gained = w.Save().eggItems.size() - eggsBefore + size_t(w.Save().misteryEggs);
        EXPECT_EQ(gained, c.bought ? size_t(daily ? 1 : c.count) : 0u);
        EXPECT_EQ(w.ContentScene(), c.sceneAfter);
        if (c.bought) {
            EXPECT_TRUE(w.Mode().shouldUseLatestScrollValue);  // the store reopens where it was
        }
    }
}

TEST(Store, AFreeOfferIsClaimedByItsVideoOnceADayAndFreeAgainAfterTheRefresh) {
    FlowWorld w;
    OpenStore(w, 0);
    // Noted before the claim, so the egg granted later can be compared with the one that was on
    // offer.
    const int eggID = w.Save().freeOfferEgg2ID;
    FindObjectOfType<KV_StoreManager>()->FreeOfferButtonPressed(2);
    // The video plays for its full length, and the extra 1.5 seconds leave room for the reward and
    // the change of scene.
    w.Seconds(DesktopRewardedVideos::kVideoSeconds + 1.5);
    EXPECT_TRUE(w.Save().freeOfferEgg2Claimed);
    EXPECT_FALSE(w.Save().freeOfferEgg1Claimed);
    ASSERT_FALSE(w.Save().eggItems.empty());
    EXPECT_EQ(w.Save().eggItems.back().eggID, eggID);
    EXPECT_EQ(w.ContentScene(), "S_EggObtained");

    // Back in the store the claimed offer is dimmed and its button gives nothing more.
    w.Game().Store(true);
    w.Seconds(1.5);
    // Looked up again because the claim led to another scene, so a store found before it may no
    // longer exist.
    KV_StoreManager& store = *FindObjectOfType<KV_StoreManager>();
    // The handler counts offers from 1 and the array from 0, so offer 2 is freeOffers[1]; offer 1
    // beside it shows that only the claimed one is dimmed.
    EXPECT_FLOAT_EQ(store.freeOffers[1].fadeGroup->alpha, 0.5f);
    EXPECT_FLOAT_EQ(store.freeOffers[0].fadeGroup->alpha, 1.0f);
    const size_t eggs = w.Save().eggItems.size();
    store.FreeOfferButtonPressed(2);
    // As long a wait as for the first claim, so a video wrongly started by this press would have
    // had time to pay out.
    w.Seconds(DesktopRewardedVideos::kVideoSeconds + 1.5);
    EXPECT_EQ(w.Save().eggItems.size(), eggs);

    // The daily refresh redraws the offers, unclaimed; the open store shows them so.
    w.Save().dailyRefreshRemainingTime = 2;
    w.Seconds(3.5);
    EXPECT_FALSE(w.Save().freeOfferEgg2Claimed);
    EXPECT_FLOAT_EQ(store.freeOffers[1].fadeGroup->alpha, 1.0f);
    EXPECT_TRUE(store.freeOffers[1].priceGroup->activeSelf());
}

TEST(Store, EveryThirdFinishedStoreVideoGivesAMysteryEgg) {
    struct Case {
        int watchedBefore;
        VideoResult result;
        int watchedAfter;
        int mysteryEggs;
        const char* sceneAfter;
    };
    // The counter moves only on a finished video and returns to 0 on the third: 2 watched and one
    // more finished gives 0 and an egg, while a skipped or failed video leaves the 2 or 1 as it
    // was.
    const Case cases[] = {
        {0, VideoResult::Finished, 1, 0, "S_Store"},
        {1, VideoResult::Finished, 2, 0, "S_Store"},
        {2, VideoResult::Finished, 0, 1, "S_MisteryEggOpening"},
        {2, VideoResult::Skipped, 2, 0, "S_Store"},
        {1, VideoResult::Failed, 1, 0, "S_Store"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.watchedBefore) + " watched, result " + std::to_string(int(c.result)));
        FlowWorld w;
        KV_StoreManager& store = OpenStore(w, 0);
        w.Save().adsWatched = c.watchedBefore;
        // The outcome has to be set before the button is pressed, because it applies to the next
        // video.
        Videos().SetNextOutcome(c.result);
        const size_t eggsBefore = w.Save().eggItems.size();
        store.DragonTVButtonPressed();
        w.Seconds(DesktopRewardedVideos::kVideoSeconds + 1.5);
        EXPECT_EQ(w.Save().adsWatched, c.watchedAfter);
        // The reveal opens a mystery egg into the inventory as soon as it shows.
        EXPECT_EQ(w.Save().misteryEggs + int(w.Save().eggItems.size() - eggsBefore), c.mysteryEggs);
        EXPECT_EQ(w.ContentScene(), c.sceneAfter);
    }
}

TEST(Store, CrownsPacksAndTheMythicOfferGrantTwiceTheFirstTime) {
    FlowWorld w;
    KV_StoreManager& store = OpenStore(w, 0);
    std::vector<KV_CrownsPackDisplay*> packs = FindObjectsOfType<KV_CrownsPackDisplay>();
    ASSERT_EQ(packs.size(), 6u);
    for (KV_CrownsPackDisplay* pack : packs) {
        SCOPED_TRACE("pack " + std::to_string(pack->packIndex + 1));
        const int amount = pack->crownsPackData->amount;
        // The first grant is doubled and later ones are plain; a pack of 500 would give 1000, 500
        // and 500. Two plain grants in a row show that the bonus does not come back.
        for (int grant : {2 * amount, amount, amount}) {
            // Crowns pile up over the grants and packs of this test, so each grant is measured as
            // a difference.
            const int before = w.Save().crowns;
            pack->PackButtonPressed();
            Confirm(w, store.grantPopup);
            EXPECT_EQ(w.Save().crowns - before, grant);
            EXPECT_FALSE(pack->x2Flag->activeSelf());
            w.Seconds(1);  // the popup hides
        }
    }

    KV_MythicEggOfferDisplay& mythic = *FindObjectOfType<KV_MythicEggOfferDisplay>();
    EXPECT_TRUE(mythic.x2Flag->activeSelf());
    // Grant is called directly, without a popup or a purchase: the first call adds two eggs and
    // the second adds one.
    for (int eggs : {2, 1}) {
        const size_t before = w.Save().eggItems.size();
        mythic.Grant();
        EXPECT_EQ(w.Save().eggItems.size() - before, size_t(eggs));
        EXPECT_EQ(w.Save().eggItems.back().eggID, KV_StoreManager::kMythicEggID);
    }
    EXPECT_FALSE(mythic.x2Flag->activeSelf());
}

}  // namespace

namespace {

TEST(Store, TheWheelScrollsThePageWithinItsEndsAndTheTopGroupFollows) {
    FlowWorld w;
    KV_StoreManager& store = OpenStore(w, 0);
    ASSERT_FLOAT_EQ(store.scrollbar->value(), 1.0f);  // the opening glide ends at the top
    struct Step {
        float notches;
        float low, high;  // where the page may be after the turn
    };
    // The steps build on each other, with 1 as the top of the page and 0 as the bottom. Three
    // notches down stay part of the way, 100 more stop at 0 without overshooting, 2 up leave the
    // bottom again, and 100 up stop at 1. Equal bounds demand an exact end position.
    const Step steps[] = {{-3, 0.5f, 0.95f}, {-100, 0.0f, 0.0f}, {2, 0.05f, 0.5f}, {100, 1.0f, 1.0f}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.notches);
        // The pointer is put over the page before the wheel turns, so the turn has a place on the
        // canvas to act on.
        Input::QueuePointerMove({540, 1200});
        Input::QueueWheel(s.notches);
        w.Frames(2);
        EXPECT_GE(store.scrollbar->value(), s.low);
        EXPECT_LE(store.scrollbar->value(), s.high);
        EXPECT_FLOAT_EQ(store.topCanvasGroup->alpha, store.scrollbar->value());
    }
}

// The mythic offer's egg, drawn inside the page, spins by a flick on its place in the page.
TEST(Store, AFlickOnTheMythicEggSpinsIt) {
    FlowWorld w;
    OpenStore(w, 0);
    auto* spin = FindObjectOfType<KV_DragAndRotateSlowDown>();
    ASSERT_NE(spin, nullptr);
    ASSERT_TRUE(spin->hitRect);
    const Vector2 egg = spin->hitRect->canvasRect().center();
    Input::QueuePointerDown(egg);
    w.Frames(1);
    // Six moves of 30 units, one per frame, end 180 units to the right, which is where the button
    // is let go; the release itself therefore adds no jump to the flick.
    for (int i = 1; i <= 6; ++i) {
        Input::QueuePointerMove({egg.x + 30.0f * float(i), egg.y});
        w.Frames(1);
    }
    Input::QueuePointerUp({egg.x + 180.0f, egg.y});
    w.Frames(1);
    // Both axes are summed as absolute values, so the check asks for a spin but not for its axis
    // or direction.
    EXPECT_GT(std::abs(spin->theSpeed.x) + std::abs(spin->theSpeed.y), 0.5f) << "the flick gave the egg a spin";
}

}  // namespace
