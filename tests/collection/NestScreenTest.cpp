#include <gtest/gtest.h>

#include <chrono>
#include <iterator>

#include "BuildSettings.h"
#include "collection/KV_DragAndRotateSlowDown.h"
#include "collection/KV_EggItemDrag.h"
#include "collection/KV_EggItemSlot.h"
#include "collection/KV_NestManager.h"
#include "collection/KV_NestSlot.h"
#include "persistence/KV_LocalDate.h"
#include "persistence/KV_SaveFile.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/KV_Popup.h"
#include "support/FlowWorld.h"

namespace {

KV_EggItem Egg(int eggID, int remaining, int nest) {
    KV_EggItem item;
    item.eggID = eggID;
    item.remainingTime = remaining;
    item.nestedSlot = nest;
    item.dragonInsideID = 1;
    return item;
}

// The game on the nest screen with these eggs and nests.
struct NestWorld {
    FlowWorld w;
    KV_NestManager* nests = nullptr;

    void Open(std::initializer_list<KV_EggItem> eggs, std::initializer_list<int> unlocked, int crowns = 100) {
        w.StartToHome();
        KV_SaveData& save = w.Save();
        save.eggItems.assign(eggs.begin(), eggs.end());
        save.unlockedNests.fill(false);
        for (int n : unlocked) save.unlockedNests[size_t(n)] = true;
        save.crowns = crowns;
        w.Game().Nest(false);
        w.Seconds(1.0);
        nests = FindObjectOfType<KV_NestManager>();
        ASSERT_NE(nests, nullptr);
        ASSERT_EQ(w.State(), GameState::Nest);
    }
    std::string Caption() {
        KV_NestSlot* centre = nests->CentreSlot();
        return centre && centre->eggTimeTMP ? centre->eggTimeTMP->text : std::string();
    }
    KV_EggItem& Item(int index) { return *std::next(w.Save().eggItems.begin(), index); }
    /// The grid tile of the save's egg `index`.
    Vector2 TileCentre(int index) {
        for (KV_EggItemSlot* tile : FindObjectsOfType<KV_EggItemSlot>())
            if (tile->eggItem == &Item(index)) return RectTransform::Of(tile->gameObject())->canvasRect().center();
        ADD_FAILURE() << "no tile for egg " << index;
        return {0, 0};
    }
    /// The finger goes down at `from`, is held, slides to `to` over `steps` frames and lifts.
    void Drag(Vector2 from, Vector2 to, int holdFrames = 12, int steps = 10) {
        Input::QueuePointerDown(from);
        w.Frames(holdFrames);
        for (int i = 1; i <= steps; ++i) {
            Input::QueuePointerMove(from + (to - from) * (float(i) / float(steps)));
            w.Frames(1);
        }
        Input::QueuePointerUp(to);
        w.Frames(1);
    }
};

constexpr Vector2 kCentreNest{540, 634};

}  // namespace

// The time text of a stand and of a tile.
TEST(NestScreen, TimeTextShowsHoursMinutesAndSecondsWithDimmedUnits) {
    const std::pair<float, const char*> rows[] = {
        {3725, "1<alpha=#88>H <alpha=#FF>2<alpha=#88>M <alpha=#FF>5<alpha=#88>S <alpha=#FF>"},
        {65, "1<alpha=#88>M <alpha=#FF>5<alpha=#88>S <alpha=#FF>"},
        {9, "9<alpha=#88>S <alpha=#FF>"},
        {36000, "10<alpha=#88>H <alpha=#FF>0<alpha=#88>M <alpha=#FF>0<alpha=#88>S <alpha=#FF>"},
    };
    for (auto [seconds, text] : rows) EXPECT_EQ(KV_NestSlot::SecondsToHMS(seconds), text) << seconds;
}

TEST(NestScreen, PricesOfNestsAndOfFinishingAnEgg) {
    const std::pair<int, int> unlock[] = {{1, 250}, {3, 750}, {9, 2250}};
    for (auto [nest, price] : unlock) EXPECT_EQ(KV_NestManager::CalculateUnlockPrice(nest), price) << nest;
    const std::pair<int, int> finish[] = {{50, 1}, {99, 1}, {100, 1}, {250, 2}, {36000, 360}, {0, 1}};
    for (auto [remaining, price] : finish)
        EXPECT_EQ(KV_NestManager::CalculateAccelerateEggPrice(remaining), price) << remaining;
}

// Buying with exactly the price succeeds and leaves nothing; one crown short buys nothing and
// offers the store.
TEST(NestScreen, UnlockingAndFinishingForCrownsChargeThePriceOrOfferTheStore) {
    struct Row {
        const char* name;
        int crowns;
        bool bought;
    };
    for (const Row& row : {Row{"exact", 750, true}, Row{"short", 749, false}}) {
        SCOPED_TRACE(row.name);
        NestWorld n;
        n.Open({}, {0}, row.crowns);
        for (int i = 0; i < 3; ++i) {
            n.nests->Browse(1);
            n.w.Seconds(0.5);
        }
        ASSERT_EQ(n.nests->eggIndex, 3);
        n.nests->NestUnlockButtonPressed();
        n.w.Seconds(0.5);
        EXPECT_EQ(n.nests->unlockPopup->price, "750");
        n.nests->UnlockNest();
        n.w.Seconds(0.5);
        EXPECT_EQ(n.w.Save().unlockedNests[3], row.bought);
        EXPECT_EQ(n.w.Save().crowns, row.bought ? 0 : 749);
        EXPECT_EQ(n.nests->goToShopPopup->isShown(), !row.bought);
    }
    for (const Row& row : {Row{"exact", 2, true}, Row{"short", 1, false}}) {
        SCOPED_TRACE(std::string("finish ") + row.name);
        NestWorld n;
        n.Open({Egg(1, 250, 0)}, {0}, row.crowns);
        n.nests->NestUnlockButtonPressed();
        n.w.Seconds(0.5);
        const int price = std::stoi(n.nests->accelerationPopup->price);
        EXPECT_EQ(price, KV_NestManager::CalculateAccelerateEggPrice(n.Item(0).remainingTime));
        n.nests->AccelerateEgg();
        n.w.Seconds(1.1);
        EXPECT_EQ(n.Item(0).remainingTime == 0, row.bought);
        EXPECT_EQ(n.w.Save().crowns, row.bought ? row.crowns - price : row.crowns);
        if (row.bought) {
            EXPECT_EQ(n.Caption(), Localization::Translate("S_NEST.NEST_SLOT_OPEN"));
        }
    }
}

// The clock runs while the game is closed: a nested egg loses the time away (never below 0), an
// egg in the grid keeps its time, and the nest screen shows what the clock left.
TEST(NestScreen, TimeAwayWhileClosedIsOnTheNestsWhenTheScreenOpens) {
    constexpr long long kAway = 1000;
    struct Row {
        int remaining, nest, expected;
    };
    const Row rows[] = {{3600, 0, 2600}, {500, 1, 0}, {7200, -1, 7200}};
    FlowWorld w;
    KV_SaveData record;
    record.dailyBonusCollected = true;
    record.hasPlayed = true;  // a record that has run before: its clock takes the time away
    record.unlockedNests[1] = true;
    for (const Row& r : rows) record.eggItems.push_back(Egg(1, r.remaining, r.nest));
    record.lastDate = KV_LocalDate::Format(WallClock::Now() - std::chrono::seconds(kAway));
    KV_SaveSettings settings{w.folder.path(), KV_SaveSettings::kDefaultFileName, BuildSettings::savePassword};
    ASSERT_TRUE(KV_SaveFile(settings).SaveRecord(record).ok());

    w.StartToHome();
    w.Game().Nest(false);
    w.Seconds(1.0);
    KV_NestManager* nests = FindObjectOfType<KV_NestManager>();
    ASSERT_NE(nests, nullptr);
    auto it = w.Save().eggItems.begin();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.remaining);
        // The few seconds the game has run since it loaded count for nested eggs too.
        if (r.nest < 0 || r.expected == 0)
            EXPECT_EQ(it->remainingTime, r.expected);
        else
            EXPECT_NEAR(it->remainingTime, r.expected, 6);
        ++it;
    }
    const KV_EggItem& first = w.Save().eggItems.front();
    const std::string caption = nests->CentreSlot()->eggTimeTMP->text;
    EXPECT_TRUE(caption == KV_NestSlot::SecondsToHMS(float(first.remainingTime)) ||
                caption == KV_NestSlot::SecondsToHMS(float(first.remainingTime + 1)))
        << caption << " for " << first.remainingTime;
    nests->Browse(1);
    w.Seconds(0.5);
    EXPECT_EQ(nests->CentreSlot()->eggTimeTMP->text, Localization::Translate("S_NEST.NEST_SLOT_OPEN"))
        << "the egg that finished while away is ready to hatch";
}

// An egg tile held and slid onto the middle nest lands there when the nest is free and unlocked;
// anywhere else it flies back to the grid and nothing changes.
TEST(NestScreen, ADraggedEggLandsInAFreeCentreNestOrFliesBack) {
    struct Row {
        const char* name;
        std::vector<KV_EggItem> eggs;
        std::vector<int> unlocked;
        Vector2 to;
        bool lands;
    };
    const Row rows[] = {
        {"free nest", {Egg(3, 10800, -1)}, {0}, kCentreNest, true},
        {"dropped outside", {Egg(3, 10800, -1)}, {0}, {900, 1700}, false},
        {"locked nest", {Egg(3, 10800, -1)}, {}, kCentreNest, false},
        {"occupied nest", {Egg(3, 10800, -1), Egg(1, 100, 0)}, {0}, kCentreNest, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NestWorld n;
        n.w.StartToHome();
        n.w.Save().eggItems.assign(row.eggs.begin(), row.eggs.end());
        n.w.Save().unlockedNests.fill(false);
        for (int u : row.unlocked) n.w.Save().unlockedNests[size_t(u)] = true;
        n.w.Game().Nest(false);
        n.w.Seconds(1.0);
        n.nests = FindObjectOfType<KV_NestManager>();
        ASSERT_NE(n.nests, nullptr);
        const Vector2 tile = n.TileCentre(0);
        Input::QueuePointerDown(tile);
        n.w.Frames(12);
        EXPECT_TRUE(n.nests->draggedItemSlot) << "held for more than 0.1 s, the egg is picked up";
        EXPECT_FALSE(n.nests->canDrag) << "the ring stays put under a dragged egg";
        n.Drag(tile, row.to, 0);
        n.w.Seconds(0.5);
        EXPECT_EQ(n.Item(0).nestedSlot, row.lands ? 0 : -1);
        EXPECT_EQ(n.Item(0).remainingTime, 10800) << "the egg keeps its time either way";
        EXPECT_FALSE(n.nests->draggedItemSlot);
        EXPECT_TRUE(n.nests->canDrag);
        const KV_EggItemSlot* slot = nullptr;
        for (KV_EggItemSlot* t : FindObjectsOfType<KV_EggItemSlot>(true))
            if (t->eggItem == &n.Item(0)) slot = t;
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->gameObject().activeSelf(), !row.lands) << "a landed egg leaves the grid";
    }
}

// Swiping the ring: far enough turns it one nest (wrapping), too short springs back, and a finger
// that went down on the egg blocks it.
TEST(NestScreen, SwipesTurnTheRingSpringBackOrAreBlockedByAFingerOnTheEgg) {
    struct Row {
        const char* name;
        float fromX, toX;
        bool startOnEgg;
        int centre;
    };
    const Row rows[] = {
        {"to the next nest", 900, 200, false, 1},
        {"back from nest 0 to nest 9", 150, 850, false, 9},
        {"shorter than 400 pixels", 700, 400, false, 0},
        {"starting on the egg", 620, 20, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NestWorld n;
        n.Open({Egg(1, 3600, 0)}, {0});
        const float y = row.startOnEgg ? kCentreNest.y : 300;
        n.Drag({row.fromX, y}, {row.toX, y}, 1);
        n.w.Seconds(0.6);
        EXPECT_EQ(n.nests->eggIndex, row.centre);
        EXPECT_NEAR(n.nests->virtualCamera->followOffset.x, n.nests->slotLocation.x, 1e-4f);
        EXPECT_FALSE(n.nests->isScrolling);
        EXPECT_TRUE(n.nests->canShowPopup);
    }
}

// A flick: the egg follows the finger, keeps the smoothed speed after release and settles to the
// slow idle turn in the flick's direction.
TEST(EggSpin, AFlickCarriesOnAndSlowsToAnIdleTurnItsOwnWay) {
    struct Row {
        const char* name;
        float pixelsPerFrame;
        int heldFrames;
        float settlesTo;
    };
    const Row rows[] = {{"to the right", 30, 20, -KV_DragAndRotateSlowDown::kIdleSpeed},
                        {"to the left", -30, 20, KV_DragAndRotateSlowDown::kIdleSpeed},
                        {"never touched", 0, 0, KV_DragAndRotateSlowDown::kIdleSpeed}};
    constexpr float dt = 1.0f / 60.0f;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Runtime rt;
        GameObject& egg = GameObject::Create("Egg");
        KV_DragAndRotateSlowDown& spin = egg.AddComponent<KV_DragAndRotateSlowDown>();
        for (int i = 0; i < row.heldFrames; ++i) spin.DragAndRotate(dt, row.pixelsPerFrame, true);
        if (row.heldFrames) {
            spin.isDragging = true;
            EXPECT_FLOAT_EQ(spin.theSpeed.x, -row.pixelsPerFrame * spin.speedPerPixel);
        }
        const float flick = spin.avgSpeed.x;
        spin.DragAndRotate(dt, 0, false);
        if (row.heldFrames) {
            EXPECT_NEAR(spin.theSpeed.x, flick + (row.settlesTo - flick) * dt, 1e-5f);
        }
        float last = std::fabs(spin.theSpeed.x - row.settlesTo);
        for (int i = 0; i < 600; ++i) {
            spin.DragAndRotate(dt, 0, false);
            const float gap = std::fabs(spin.theSpeed.x - row.settlesTo);
            EXPECT_LE(gap, last + 1e-6f);
            last = gap;
        }
        EXPECT_NEAR(spin.theSpeed.x, row.settlesTo, 0.01f) << "ten seconds on, nearly the idle turn";
    }
}

TEST(EggSpin, AFingerOnTheEggBlocksSwipingUntilShortlyAfterItLifts) {
    Runtime rt;
    Time::SetFixedStep(true);
    GameObject& egg = GameObject::Create("Egg");
    KV_DragAndRotateSlowDown& spin = egg.AddComponent<KV_DragAndRotateSlowDown>();
    spin.OnPress();
    EXPECT_FALSE(spin.canSwipe);
    EXPECT_TRUE(spin.isDragging);
    spin.OnRelease();
    rt.Frame(0);
    EXPECT_FALSE(spin.canSwipe) << "still blocked right after the release";
    for (int i = 0; i < 8; ++i) rt.Frame(0);
    EXPECT_TRUE(spin.canSwipe) << "allowed 0.1 s later";
}

// The centre egg taken out keeps its time and goes back to the grid; a watched video takes an
// hour off, never below ready.
TEST(NestScreen, TheCentreEggIsTakenOutOrAnHourShorterByAVideo) {
    struct Row {
        const char* name;
        bool takeOut;
        int remaining, nestAfter, remainingAfter;
    };
    const Row rows[] = {{"taken out", true, 5000, -1, 5000},
                        {"video on a long egg", false, 5000, 0, 1400},
                        {"video on a short egg", false, 1200, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NestWorld n;
        n.Open({Egg(4, row.remaining, 0)}, {0});
        if (row.takeOut) {
            n.nests->XButtonPressed();
            n.w.Seconds(0.2);
            EXPECT_TRUE(n.nests->popup->isShown());
            n.nests->RemoveEggFromNest();
        } else {
            n.nests->AdWatched();
        }
        n.w.Seconds(1.0);
        EXPECT_EQ(n.Item(0).nestedSlot, row.nestAfter);
        // The egg incubated for the moments it lay in the nest.
        EXPECT_NEAR(n.Item(0).remainingTime, row.remainingAfter, row.remainingAfter ? 3 : 0);
        if (row.takeOut) {
            const int kept = n.Item(0).remainingTime;
            n.w.Seconds(2.0);
            EXPECT_EQ(n.Item(0).remainingTime, kept) << "out of the nest, the egg waits";
            EXPECT_EQ(n.nests->CentreNest().eggItem, nullptr);
            EXPECT_EQ(n.Caption(), Localization::Translate("S_NEST.NEST_SLOT_DRAG"));
        }
    }
}

// The stand's caption stays on its one line in every language, whatever the nest shows.
TEST(NestScreen, StandCaptionsFitInEveryLanguage) {
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        NestWorld n;
        ASSERT_TRUE(Localization::Get().SetLanguage(language));
        n.Open({Egg(1, 0, 1)}, {0, 1});
        for (int step = 0; step < 3; ++step) {  // empty, ready, locked
            SCOPED_TRACE(n.Caption());
            const Text& caption = *n.nests->CentreSlot()->eggTimeTMP;
            EXPECT_LE(caption.PreferredSize().x, RectTransform::Of(caption.gameObject())->sizeDelta.x);
            n.nests->Browse(1);
            n.w.Seconds(0.5);
        }
        Localization::Get().SetLanguage("en");
    }
}

// A quick slide on a tile scrolls the grid: the egg is not picked up.
TEST(NestScreen, AQuickSlideOnATileScrollsTheGridInsteadOfPickingTheEggUp) {
    NestWorld n;
    std::vector<KV_EggItem> eggs(14, Egg(3, 10800, -1));
    n.w.StartToHome();
    n.w.Save().eggItems.assign(eggs.begin(), eggs.end());
    n.w.Game().Nest(false);
    n.w.Seconds(1.0);
    n.nests = FindObjectOfType<KV_NestManager>();
    ASSERT_NE(n.nests, nullptr);
    const Vector2 tile = n.TileCentre(4);
    const float before = n.nests->gridParent->canvasRect().y;
    bool pickedUp = false;
    Input::QueuePointerDown(tile);
    n.w.Frames(1);
    for (int i = 1; i <= 8; ++i) {
        Input::QueuePointerMove(tile - Vector2(0, 40.0f * float(i)));
        n.w.Frames(1);
        pickedUp = pickedUp || bool(n.nests->draggedItemSlot);
    }
    Input::QueuePointerUp(tile - Vector2(0, 320));
    n.w.Frames(1);
    EXPECT_FALSE(pickedUp);
    EXPECT_LT(n.nests->gridParent->canvasRect().y, before - 200) << "the grid followed the finger up";
    for (const KV_EggItem& e : n.w.Save().eggItems) EXPECT_EQ(e.nestedSlot, -1);
}

// An egg picked up again while the last one is still shrinking away: the second drag ends like
// the first, and the screen takes touches again (it once stayed locked for good).
TEST(NestScreen, AnEggPickedUpRightAfterTheLastOneWasLetGoCanBeLetGoToo) {
    NestWorld n;
    n.Open({Egg(3, 10800, -1), Egg(1, 3600, -1)}, {0});
    n.Drag(n.TileCentre(1), {900, 1700});  // dropped outside the nest: the icon shrinks for 0.15 s
    const Vector2 other = n.TileCentre(0);
    Input::QueuePointerDown(other);
    n.w.Frames(8);  // held again before the icon has gone
    ASSERT_TRUE(n.nests->draggedItemSlot) << "picked up again";
    Input::QueuePointerUp(other);
    n.w.Seconds(0.5);
    EXPECT_FALSE(n.nests->draggedItemSlot) << "let go";
    EXPECT_TRUE(n.nests->canDrag);
    EXPECT_TRUE(n.nests->myCanvas->interactable) << "the screen takes touches again";
}
