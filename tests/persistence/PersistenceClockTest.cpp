/*
 * Checks how the saved game accounts for time, both while it is away and while it runs. Most tests
 * write a save with a chosen last date, start a PersistenceWorld on it and compare the egg timers
 * and the daily countdown afterwards. Time away is worked out from the last date at loading or on
 * return to the foreground; running time is taken off by ticks that follow the wall clock. The
 * same ticks set off the daily refresh and the egg notifications, and the last tests check the
 * random draws the refresh depends on. The clock, the time scale and the random generator are
 * reached through static calls, so changes to them outlast a single world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "persistence/KV_LocalDate.h"
#include "persistence/PersistenceWorld.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"

namespace {

constexpr GameState kHome = GameState::Home, kNest = GameState::Nest, kEggOpening = GameState::EggOpening;

// Built from the same clock the game reads, so SecondsAgo(7200) stands for an absence of two hours
// whenever the test runs.
std::string SecondsAgo(long long s) { return KV_LocalDate::Format(WallClock::Now() - std::chrono::seconds(s)); }

// hasPlayed has to be true for the last date to count; a record without it gets its countdown
// restarted and its date stamped anew.
KV_SaveData Played(const std::string& lastDate) {
    KV_SaveData r;
    r.hasPlayed = true;
    r.lastDate = lastDate;
    return r;
}

/// Starts the game on a save just written with one egg in a nest; answers the egg's time left.
int32_t StartWithANestedEgg(PersistenceWorld& w) {
    KV_SaveData r = Played(SecondsAgo(0));
    // Egg 1 with 1000 seconds left in nest slot 0. A slot of -1 would put it in the grid, where
    // its time stands still.
    r.eggItems.push_back({1, 1000, 0, 1, false});
    w.WriteLocal(r);
    w.StartUp(false);
    // Callers measure from the value found after the start and not from 1000, so a second that
    // passes during the start does not upset their sums.
    return w.pm->saveData.eggItems.front().remainingTime;
}

TEST(PersistenceClock, LocalDatesRoundTripAndOddOnesCountAsNoTime) {
    // The text holds whole seconds, so the fraction is cut off first; otherwise it would be added
    // to the 2.9 seconds below and could turn the expected 2 into 3.
    const auto now = std::chrono::floor<std::chrono::seconds>(WallClock::Now());
    const std::string text = KV_LocalDate::Format(now);
    ASSERT_EQ(text.size(), 19u);
    EXPECT_EQ(text[2], '/');
    EXPECT_EQ(text[10], ' ');
    EXPECT_EQ(KV_LocalDate::ElapsedSeconds(text, now + std::chrono::milliseconds(2900)), 2) << "truncated";
    // 2024 is a leap year, so one second leads from 23:59:59 on 29 February to midnight on 1
    // March, and nine more make 10.
    EXPECT_EQ(KV_LocalDate::ElapsedSeconds("02/29/2024 23:59:59", *KV_LocalDate::Parse("03/01/2024 00:00:09")), 10);
    // These cover an impossible month, day and hour, missing seconds, another date order, a
    // trailing space, and years too far away or before 1970. Each must give 0 and not an error or
    // a huge number.
    for (const char* odd : {"", "yesterday", "31/12/2023 10:00:00", "02/30/2023 10:00:00", "12/31/2023 24:00:00",
                            "12/31/2023 10:00", "2023-12-31 10:00:00", "12/31/2023 10:00:00 ", "12/31/9999 23:59:59",
                            "01/01/0001 00:00:00", "12/31/1969 23:59:59"})
        EXPECT_EQ(KV_LocalDate::ElapsedSeconds(odd, now), 0) << '"' << odd << '"';
    EXPECT_EQ(KV_LocalDate::ElapsedSeconds(KV_LocalDate::Format(now + std::chrono::hours(5)), now), 0)
        << "a date in the future never gives negative time";
}

TEST(PersistenceClock, TimeAwayIsTakenOffNestedEggsAndTheDailyCountdown) {
    struct Egg {
        int32_t remaining, slot, expected;
        const char* what;
    };
    // With 7200 seconds away, 9000 becomes 1800, and 5000 stops at 0 instead of going to -2200.
    // The egg in the grid keeps its 5000.
    const Egg eggs[] = {
        {5000, 0, 0, "nested, shorter than the absence"},
        {9000, 1, 1800, "nested, longer than the absence"},
        {7200, 2, 0, "nested, exactly the absence"},
        {0, 3, 0, "nested and already ready"},
        {5000, -1, 5000, "in the grid"},
    };
    PersistenceWorld w;
    KV_SaveData r = Played(SecondsAgo(7200));
    for (const Egg& e : eggs) r.eggItems.push_back({1, e.remaining, e.slot, 1, false});
    r.dailyRefreshRemainingTime = 100;
    w.WriteLocal(r);
    w.StartUp(false);
    auto it = w.pm->saveData.eggItems.begin();
    for (const Egg& e : eggs) EXPECT_EQ((it++)->remainingTime, e.expected) << e.what;
    EXPECT_EQ(w.pm->saveData.dailyRefreshRemainingTime, 0) << "an absence longer than the countdown stops at 0";

    // Noted before the first tick, because the refresh replaces the quest egg and moves the bonus
    // day on; loading alone only brings the countdown to 0.
    const int32_t questEgg = w.pm->saveData.questEggID;
    const int32_t bonusDay = w.pm->saveData.dailyBonusDay;
    w.Seconds(1);
    EXPECT_EQ(w.pm->saveData.dailyRefreshRemainingTime, 86400) << "the refresh comes with the next tick";
    EXPECT_NE(w.pm->saveData.questEggID, questEgg);
    EXPECT_EQ(w.pm->saveData.dailyBonusDay, bonusDay + 1);
}

TEST(PersistenceClock, OddLastDatesCountAsNoTimeAway) {
    // Years past what the clock can hold (once read as a wrapped, huge absence) and a date far ahead.
    for (const std::string& date :
         {std::string("yesterday"), KV_LocalDate::Format(WallClock::Now() + std::chrono::hours(3)),
          std::string("12/31/9999 23:59:59"), std::string("01/01/0001 00:00:00"), std::string("06/15/2199 12:00:00")}) {
        PersistenceWorld w;
        KV_SaveData r = Played(date);
        r.eggItems.push_back({1, 5000, 0, 1, false});
        r.dailyRefreshRemainingTime = 700;
        w.WriteLocal(r);
        w.StartUp(false);
        EXPECT_EQ(w.pm->saveData.eggItems.front().remainingTime, 5000) << date;
        EXPECT_EQ(w.pm->saveData.dailyRefreshRemainingTime, 700) << date;
        // The log line shows that the date was recognised as unusable, and not that an absence of
        // zero came out by chance.
        EXPECT_TRUE(Contains(TakeLog(), "no time is counted as passed")) << date;
    }
}

TEST(PersistenceClock, AFreshRecordRestartsTheCountdownOnItsFirstClockStart) {
    PersistenceWorld w;
    KV_SaveData r;  // hasPlayed false
    // Were this date applied, 5000 seconds would finish the 3000-second egg, so finding 3000 at
    // the end proves the old date was not used.
    r.lastDate = SecondsAgo(5000);
    r.dailyRefreshRemainingTime = 500;
    r.totalPlayTime = 40;
    r.eggItems.push_back({1, 3000, 0, 1, false});
    w.WriteLocal(r);
    w.StartUp(false);
    const KV_SaveData& s = w.pm->saveData;
    EXPECT_TRUE(s.hasPlayed);
    EXPECT_EQ(s.dailyRefreshRemainingTime, 86400);
    EXPECT_EQ(s.totalPlayTime, 0);
    EXPECT_EQ(s.eggItems.front().remainingTime, 3000) << "the date is stamped anew, so no time has passed";
}

TEST(PersistenceClock, ReturningToTheForegroundAppliesOnlyTheTimeAway) {
    PersistenceWorld w;
    const int32_t start = StartWithANestedEgg(w);
    w.Seconds(600);  // played in the foreground, with no save in between
    EXPECT_EQ(w.pm->saveData.eggItems.front().remainingTime, start - 600);
    w.rt.SetApplicationPaused(true);  // the window lost its focus
    // The clock moves without any frames, so no tick can take these 100 seconds; they are left for
    // the return to the foreground.
    WallClock::Advance(100);
    EXPECT_EQ(w.pm->saveData.eggItems.front().remainingTime, start - 600) << "going away changes nothing";
    // From 1000 seconds, 600 played leave 400 and 100 away leave 300. Measuring the absence from
    // the start of the game would take off another 700 and end at 0.
    w.rt.SetApplicationPaused(false);
    EXPECT_EQ(w.pm->saveData.eggItems.front().remainingTime, start - 700) << "the 600 s played are not taken twice";
    // A few more frames show that the ticks do not count the time away once more.
    w.Frames(3);
    EXPECT_EQ(w.pm->saveData.eggItems.front().remainingTime, start - 700);
}

TEST(PersistenceClock, TheTicksFollowTheWallClockThroughPausesSavesAndGaps) {
    struct Case {
        const char* name;
        std::function<void(PersistenceWorld&)> play;  // ten seconds of wall clock
    };
    // Each case lets ten seconds of wall clock pass in a way that could mislead a timer based on
    // game time or reset by saving. The time scale is put back to 1 because it would otherwise
    // carry over into later tests.
    const Case cases[] = {
        {"a paused game",
         [](PersistenceWorld& w) {
             Time::SetTimeScale(0);
             w.Seconds(10);
             Time::SetTimeScale(1);
         }},
        {"slow motion",
         [](PersistenceWorld& w) {
             Time::SetTimeScale(0.25f);
             w.Seconds(10);
             Time::SetTimeScale(1);
         }},
        {"a save every half second",
         [](PersistenceWorld& w) {
             // Five frames make half a second, so twenty rounds make the ten seconds. A save must
             // not throw away the part of a second already waiting for the next tick.
             for (int i = 0; i < 20; ++i) {
                 w.pm->SaveGame();
                 w.Frames(5);
             }
         }},
        {"a suspended machine",
         [](PersistenceWorld& w) {
             // The ten seconds arrive in a single frame, so the ticks have to catch up all at
             // once.
             WallClock::Advance(10);
             w.Frames(1);
         }},
    };
    for (const Case& c : cases) {
        PersistenceWorld w;
        const int32_t start = StartWithANestedEgg(w);
        const int32_t daily = w.pm->saveData.dailyRefreshRemainingTime;
        c.play(w);
        const int32_t ticked = start - w.pm->saveData.eggItems.front().remainingTime;
        // Eleven is accepted as well as ten, since a second begun before the case may be completed
        // during it. The egg and the daily countdown must still agree on the number.
        EXPECT_GE(ticked, 10) << c.name;
        EXPECT_LE(ticked, 11) << c.name;
        EXPECT_EQ(daily - w.pm->saveData.dailyRefreshRemainingTime, ticked) << c.name;
    }
}

TEST(PersistenceClock, TheDailyTickCountsPlayTimeAndRefreshesWhenTheCountdownEnds) {
    PersistenceWorld w;
    KV_SaveData r = Played(SecondsAgo(0));
    // With 2 on the countdown the first second only counts down to 1 and leaves the bonus
    // collected; the second one reaches the end and sets off the refresh. Play time grows through
    // both, from 10 to 12.
    r.dailyRefreshRemainingTime = 2;
    r.dailyBonusDay = 6;
    r.dailyBonusCollected = true;
    r.freeOfferEgg2Claimed = true;
    r.totalPlayTime = 10;
    w.WriteLocal(r);
    w.StartUp(false);
    w.Seconds(1);
    EXPECT_EQ(w.pm->saveData.dailyRefreshRemainingTime, 1);
    EXPECT_EQ(w.pm->saveData.totalPlayTime, 11);
    EXPECT_TRUE(w.pm->saveData.dailyBonusCollected);
    w.Seconds(1);
    const KV_SaveData& s = w.pm->saveData;
    EXPECT_EQ(s.dailyRefreshRemainingTime, 86400);
    EXPECT_EQ(s.totalPlayTime, 12);
    EXPECT_EQ(s.dailyBonusDay, 0) << "day 6 wraps to 0";
    EXPECT_FALSE(s.dailyBonusCollected);
    EXPECT_FALSE(s.freeOfferEgg2Claimed);
    EXPECT_EQ(s.activeQuests.size(), 3u);
}

TEST(PersistenceClock, AReadyEggIsNotifiedOnceAndNeverInBootNestOrEggOpening) {
    struct Case {
        GameState state;
        bool notified;
    };
    for (const Case& c : {Case{kHome, true}, Case{GameState::Boot, false}, Case{kNest, false}, Case{kEggOpening, false},
                          Case{GameState::Store, true}}) {
        PersistenceWorld w;
        KV_SaveData r = Played(SecondsAgo(0));
        // Two seconds bring this egg to 0, and the notice follows on a later tick. That gap is why
        // the test looks once after 2 seconds and again after 5 more.
        r.eggItems.push_back({5, 2, 0, 1, false});
        r.eggItems.push_back({5, 0, -1, 1, false});  // ready but in the grid: never notified
        w.WriteLocal(r);
        w.StartUp(false);
        // Set after the start, so the chosen state is the one the ticks see.
        w.state = c.state;
        w.Seconds(2);
        EXPECT_EQ(w.pm->saveData.eggItems.front().remainingTime, 0);
        EXPECT_TRUE(w.notifications->Sent().empty()) << "counted down to 0 this tick; notified on a later one";
        w.Seconds(5);
        EXPECT_EQ(w.notifications->Sent().size(), c.notified ? 1u : 0u) << "state " << GameStateName(c.state);
        EXPECT_EQ(w.pm->saveData.eggItems.front().notified, c.notified) << "state " << GameStateName(c.state);
        EXPECT_FALSE(w.pm->saveData.eggItems.back().notified);
    }
}

TEST(PersistenceClock, AnEggThatBecameReadyInTheNestIsNotifiedSoonAfterLeaving) {
    PersistenceWorld w;
    KV_SaveData r = Played(SecondsAgo(0));
    // The egg is ready from the beginning but not yet notified. Waiting in the nest must hold the
    // notice back without using it up, so that it still goes out after leaving.
    r.eggItems.push_back({9, 0, 4, 1, false});
    w.WriteLocal(r);
    w.StartUp(false);
    w.state = kNest;
    w.Seconds(3);
    EXPECT_TRUE(w.notifications->Sent().empty());
    w.state = kHome;
    w.Seconds(1);
    ASSERT_EQ(w.notifications->Sent().size(), 1u);
    const LocalNotification& n = w.notifications->Sent().front();
    EXPECT_EQ(n.title, w.notes->eggTitle);
    EXPECT_EQ(n.text, w.notes->eggBody);
    EXPECT_EQ(n.smallIcon, "egg_small");
    EXPECT_EQ(n.largeIcon, "feathered");
    EXPECT_EQ(n.channelId, "Korvalen");
    EXPECT_EQ(n.color, Color(0.2f, 0.7f, 0.7f, 1.0f));
    ASSERT_EQ(w.notifications->Channels().size(), 1u);
    const NotificationChannel& ch = w.notifications->Channels().front();
    EXPECT_EQ(ch.name, "Korvalen Channel");
    EXPECT_EQ(ch.description, "Korvalen Notifications");
    EXPECT_EQ(ch.importance, 3);
    w.Seconds(3);
    EXPECT_EQ(w.notifications->Sent().size(), 1u) << "once per egg";
}

TEST(PersistenceClock, TwoEggsReadyInOneTickGiveTwoNotificationsWithTheirOwnIcons) {
    PersistenceWorld w;
    w.state = kHome;
    KV_SaveData r = Played(SecondsAgo(0));
    r.eggItems.push_back({5, 1, 0, 1, false});
    r.eggItems.push_back({13, 1, 1, 1, false});
    w.WriteLocal(r);
    w.pm->LoadLocalSaveData();
    // One tick brings both eggs to 0 and the next sends the notices, in the order of the eggs in
    // the save.
    w.Seconds(2);
    ASSERT_EQ(w.notifications->Sent().size(), 2u);
    EXPECT_EQ(w.notifications->Sent()[0].largeIcon, "legendary");
    EXPECT_EQ(w.notifications->Sent()[1].largeIcon, "cosmic");
}

TEST(PersistenceClock, WeightedEggDrawFollowsItsTable) {
    PersistenceWorld w;
    // A fixed seed repeats the same draws on each run, so the tolerances below cannot fail now and
    // then by chance.
    Random::InitState(12345);
    std::map<int32_t, int> counts;
    const int n = 60000;
    for (int i = 0; i < n; ++i) ++counts[w.pm->GetWeightedEggID()];
    int daily = 0;
    for (auto& [id, count] : counts) {
        EXPECT_TRUE(id >= 1 && id <= 13) << id;
        if (id >= 7) daily += count;
    }
    // a in 71..100 (30 of 101) takes a daily egg; otherwise b picks by the table.
    EXPECT_NEAR(double(daily) / n, 30.0 / 101, 0.01);
    EXPECT_NEAR(double(counts[6]) / n, 71.0 / 101 * 3 / 101, 0.004);
    EXPECT_NEAR(double(counts[1]) / n, 71.0 / 101 * 38 / 101, 0.01);
    EXPECT_NEAR(double(counts[4]) / n, 71.0 / 101 * 9 / 101, 0.006);
}

TEST(PersistenceClock, DailyOffersAndQuestsAreDrawnWithoutRepeats) {
    PersistenceWorld w;
    KV_SaveData& s = w.pm->saveData;
    // A repeat might turn up only now and then, so the draws are made 200 times over.
    for (int i = 0; i < 200; ++i) {
        w.pm->RefreshDailyEggOffers();
        EXPECT_TRUE(s.dailyOfferEgg1ID != s.dailyOfferEgg2ID && s.dailyOfferEgg1ID != s.dailyOfferEgg3ID &&
                    s.dailyOfferEgg2ID != s.dailyOfferEgg3ID);
        // The new quest egg must differ from the one before it, which is why the old ID is kept
        // from each round.
        const int32_t previousEgg = s.questEggID;
        w.pm->GenerateNewQuests();
        std::set<int32_t> ids;
        for (auto& q : s.activeQuests) ids.insert(q.questID);
        EXPECT_EQ(ids.size(), 3u);
        EXPECT_NE(s.questEggID, previousEgg);
        EXPECT_GE(s.questEggID, 7);
    }
    EXPECT_EQ(w.pm->GetQuest(4)->id, 4);
    EXPECT_EQ(w.pm->GetQuest(40), nullptr);
}

TEST(PersistenceClock, PoolsTooSmallForTheDrawsAreReportedInsteadOfHanging) {
    PersistenceWorld w(1);  // one daily egg
    // Two quests cannot fill three places. The draw has to stop with two active quests and a log
    // line, as a loop waiting for a third different one would never end.
    w.pm->quests.resize(2);
    TakeLog();
    w.pm->RefreshDailyEggOffers();
    w.pm->GenerateNewQuests();
    auto log = TakeLog();
    EXPECT_TRUE(Contains(log, "needs at least three different eggs"));
    EXPECT_TRUE(Contains(log, "at least two different eggs"));
    EXPECT_TRUE(Contains(log, "no quest left to draw"));
    EXPECT_EQ(w.pm->saveData.activeQuests.size(), 2u);
}

}  // namespace
