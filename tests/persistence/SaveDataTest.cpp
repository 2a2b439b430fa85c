/*
 * Checks the rules the save record keeps when it is changed: caps on numbers, removal of list
 * entries, refusal of bad ids, the reset to a fresh game, and which operations write the file.
 * Tests of plain arithmetic and lists use a bare KV_SaveData. Those that reach saving, content,
 * quest reports or achievements go through the record inside a PersistenceWorld's manager. Dragon
 * ids start at 1 and the array at 0, so dragon 5 is dragonPersistence[4].
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "persistence/PersistenceWorld.h"

namespace {

TEST(SaveData, ShardsNeverPassLevelTen) {
    struct Case {
        int32_t level, add, expected;
    };
    // A sum past the top is cut, not refused: 8 plus 3 gives 10, and so does 7 plus 30.
    const Case cases[] = {{0, 1, 1}, {1, 1, 2}, {5, 2, 7}, {8, 3, 10}, {9, 1, 10}, {10, 1, 10}, {7, 30, 10}};
    for (const Case& c : cases) {
        KV_SaveData r;
        r.dragonPersistence[4].dragonShards = c.level;
        r.AddDragonShards(5, c.add);
        EXPECT_EQ(r.GetDragonShards(5), c.expected) << c.level << " + " << c.add;
    }
    KV_SaveData r;
    for (int hatch = 0; hatch < 11; ++hatch) r.AddDragonShards(3, 1);
    EXPECT_EQ(r.GetDragonShards(3), 10) << "an eleventh hatch leaves level 10";
}

TEST(SaveData, ScoresAndCountersStopAtTheirCaps) {
    KV_SaveData r;
    r.dragonPersistence[0].score = 999999989;
    // SetDragonScore adds to the stored score: 100 and 20 give 120 below. Here the sum would be
    // 1000000009 and is cut to 999999999.
    r.SetDragonScore(1, 20);
    EXPECT_EQ(r.dragonPersistence[0].score, 999999999);
    r.dragonPersistence[1].score = 100;
    r.SetDragonScore(2, 20);
    EXPECT_EQ(r.dragonPersistence[1].score, 120);
    r.SetDragonHighscore(3, 2000000000);
    EXPECT_EQ(r.dragonPersistence[2].highscore, 999999999);

    struct Counter {
        const char* name;
        int32_t KV_SaveData::*field;
        void (KV_SaveData::*increase)();
    };
    const Counter counters[] = {
        {"gamesPlayed", &KV_SaveData::gamesPlayed, &KV_SaveData::IncreaseGamesPlayed},
        {"eggsOpened", &KV_SaveData::eggsOpened, &KV_SaveData::IncreaseEggsOpened},
        {"questsCompleted", &KV_SaveData::questsCompleted, &KV_SaveData::IncreaseQuestsCompleted}};
    for (const Counter& c : counters) {
        KV_SaveData s;
        // Starting one below the cap lets the first call reach it and the second show that it
        // holds.
        s.*c.field = 999998;
        (s.*c.increase)();
        EXPECT_EQ(s.*c.field, 999999) << c.name;
        (s.*c.increase)();
        EXPECT_EQ(s.*c.field, 999999) << c.name << " stays at 999999";
    }
}

TEST(SaveData, CrownsStopAtThe32BitLimitsInsteadOfWrapping) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t balance, add, expected;
    };
    // The limits are those of the type, not zero: AddCrowns can leave a balance below 0, and it is
    // ClampToLimits that raises such a value to 0. With kMax - 5 plus 10, a plain 32-bit sum would
    // overflow, which is undefined for signed numbers.
    for (const Case& c : {Case{kMax - 5, 10, kMax}, Case{kMax, kMax, kMax}, Case{kMin + 5, -10, kMin},
                          Case{100, -30, 70}, Case{-20, 50, 30}}) {
        KV_SaveData r;
        r.crowns = c.balance;
        r.AddCrowns(c.add);
        EXPECT_EQ(r.crowns, c.expected) << c.balance << " + " << c.add;
    }
    KV_SaveData r;
    for (auto& d : r.dragonPersistence) d.dragonShards = kMax;
    // The sum has to be built in 64 bits, since two dragons at this level already exceed 32.
    EXPECT_EQ(r.TotalDragonLevels(), int64_t(kMax) * KV_SaveData::kDragonCount) << "the merge's sum does not wrap";
}

TEST(SaveData, NumbersOutOfTheirRangeAreBroughtToTheNearestAllowedValue) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        const char* name;
        // A function that returns a reference is used because some fields are array elements,
        // which a pointer to member cannot name.
        int32_t& (*field)(KV_SaveData&);
        int32_t stored, allowed;
    };
    const Case cases[] = {
        {"crowns", [](KV_SaveData& r) -> int32_t& { return r.crowns; }, -5, 0},
        {"misteryEggs", [](KV_SaveData& r) -> int32_t& { return r.misteryEggs; }, kMin, 0},
        {"gamesPlayed", [](KV_SaveData& r) -> int32_t& { return r.gamesPlayed; }, -1, 0},
        {"eggsOpened", [](KV_SaveData& r) -> int32_t& { return r.eggsOpened; }, kMax, KV_SaveData::kMaxCounter},
        {"dragonPersistence[4].dragonShards",
         [](KV_SaveData& r) -> int32_t& { return r.dragonPersistence[4].dragonShards; }, kMax, 10},
        {"dragonPersistence[0].highscore", [](KV_SaveData& r) -> int32_t& { return r.dragonPersistence[0].highscore; },
         kMax, KV_DragonPersistence::kMaxScore},
        {"dragonPersistence[66].score", [](KV_SaveData& r) -> int32_t& { return r.dragonPersistence[66].score; }, -7,
         0},
        {"dailyRefreshRemainingTime", [](KV_SaveData& r) -> int32_t& { return r.dailyRefreshRemainingTime; }, kMin, 0},
        {"dailyBonusDay", [](KV_SaveData& r) -> int32_t& { return r.dailyBonusDay; }, 9, 6},
        {"adsWatched", [](KV_SaveData& r) -> int32_t& { return r.adsWatched; }, -3, 0},
    };
    for (const Case& c : cases) {
        KV_SaveData r;
        c.field(r) = c.stored;
        // The list must hold exactly one line, such as "crowns -5 to 0". That also shows that the
        // other fields of a new record are already within their limits.
        EXPECT_EQ(r.ClampToLimits(), std::vector<std::string>{c.name + (" " + std::to_string(c.stored)) + " to " +
                                                              std::to_string(c.allowed)});
        EXPECT_EQ(c.field(r), c.allowed) << c.name;
    }
    KV_SaveData r;
    // Crowns have no cap below the type's own maximum, unlike the counters and scores.
    r.crowns = kMax;
    r.dragonPersistence[0].dragonShards = 10;
    EXPECT_TRUE(r.ClampToLimits().empty()) << "the limits themselves are allowed";
}

TEST(SaveData, AdCounterWrapsAfterTwo) {
    KV_SaveData r;
    std::vector<int32_t> seen;
    for (int i = 0; i < 4; ++i) {
        r.IncreaseWatchedAds();
        seen.push_back(r.adsWatched);
    }
    // The counter cycles through 0, 1 and 2, so the third ad brings it back to 0.
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 0, 1}));
}

TEST(SaveData, RemovingAMysteryEggAtZeroWarnsAndStaysAtZero) {
    Logger::SetConsole(false);
    KV_SaveData r;
    r.misteryEggs = 2;
    r.RemoveMisteryEgg();
    EXPECT_EQ(r.misteryEggs, 1);
    // Emptying the log here means that a warning found below must come from the removal at zero,
    // not from the one that succeeded.
    Logger::TakeRecent();
    r.misteryEggs = 0;
    r.RemoveMisteryEgg();
    EXPECT_EQ(r.misteryEggs, 0);
    EXPECT_TRUE(Contains(TakeLog(), "CAREFUL! Tried to remove a mistery egg when it was already O."));
}

TEST(SaveData, HighscoreIsTheBestOverAllDragons) {
    KV_SaveData r;
    EXPECT_EQ(r.GetHighscore(), 0) << "no dragon has flown";
    r.dragonPersistence[10].highscore = 40;
    // The best score sits at a high index, so a search that stopped early would return 40.
    r.dragonPersistence[66].highscore = 75;
    r.dragonPersistence[3].highscore = 12;
    EXPECT_EQ(r.GetHighscore(), 75);
}

TEST(SaveData, EntriesAreRemovedByIdentityNotByValue) {
    KV_SaveData r;
    // This reference is used after a second entry is added, and `second` after the first is
    // removed. The container must therefore keep its entries in place; one that moves them would
    // leave both references dangling.
    KV_EggItem& first = r.eggItems.emplace_back(KV_EggItem{3, 100, -1, 9, false});
    r.eggItems.emplace_back(KV_EggItem{3, 100, -1, 9, false});
    KV_EggItem copy = first;
    r.RemoveEggItem(copy);
    EXPECT_EQ(r.eggItems.size(), 2u) << "an equal copy is not an entry of the list";
    KV_EggItem& second = r.eggItems.back();
    r.RemoveEggItem(first);
    ASSERT_EQ(r.eggItems.size(), 1u);
    EXPECT_EQ(&r.eggItems.front(), &second) << "the other entry (and references to it) stay";

    KV_ActiveQuest& q = r.AddTestActiveQuest(4, QuestDifficulty::Hard, 2, false, -1);
    // The copy is equal in every field but has another address, so removing it must leave the list
    // as it was.
    KV_ActiveQuest other = q;
    r.RemoveActiveQuest(other);
    EXPECT_EQ(r.activeQuests.size(), 1u);
    r.RemoveActiveQuest(q);
    EXPECT_TRUE(r.activeQuests.empty());
}

TEST(SaveData, IdsOutsideTheirRangeAreLoggedAndChangeNothing) {
    Logger::SetConsole(false);
    Logger::TakeRecent();
    KV_SaveData r;
    // Comparing the whole record afterwards also catches a bad id that changed a neighbouring
    // entry.
    const KV_SaveData before = r;
    r.AddDragonShards(0, 1);
    r.AddDragonShards(68, 1);
    r.SetDragonScore(-2, 5);
    r.UnlockNest(10);
    r.UnlockNest(-1);
    // Reward 31 is just past the end; 30 is accepted in the saving test further down.
    r.CollectProgressionReward(1, 31);
    EXPECT_EQ(r, before);
    auto log = TakeLog();
    EXPECT_TRUE(Contains(log, "no dragon with id 68"));
    EXPECT_TRUE(Contains(log, "no nest with id 10"));
    EXPECT_TRUE(Contains(log, "no progression reward 31"));
}

TEST(SaveData, ResetGivesAFreshGame) {
    PersistenceWorld w;
    KV_SaveData& r = w.pm->saveData;
    // The record is moved away from its fresh values first, so that a field the reset forgets
    // shows up below.
    r.UnlockAllDragons();
    r.crowns = 5;
    r.UnlockNest(4);
    r.eggItems.push_back({1, 5, 2, 3, true});
    r.gamesPlayed = r.eggsOpened = r.questsCompleted = r.misteryEggs = 9;
    r.dailyBonusDay = 5;
    r.hasPlayed = r.coralReefExplored = r.runicChetFound = r.curvedSpoonUsed = r.hasPurchasedCrownsPack6 = true;
    r.hasWatchedRateUsPopup = true;
    r.totalPlayTime = 77;
    r.dailyRefreshRemainingTime = 1234;
    r.questEggCollected = true;
    // Kept because the reset must draw a different quest egg, not merely a valid one.
    const int32_t questEggBefore = r.questEggID;

    w.pm->ResetSaveData();

    EXPECT_EQ(r.crowns, 100);
    EXPECT_EQ(r.currentDragonID, 1);
    EXPECT_EQ(r.TotalDragonLevels(), 1) << "only dragon 1 is unlocked";
    EXPECT_EQ(r.GetDragonShards(1), 1);
    // The initialiser sets the first element and leaves the rest false: nest 0 is open and the
    // other nine are closed.
    EXPECT_EQ(r.unlockedNests, (std::array<bool, 10>{true}));
    EXPECT_TRUE(r.eggItems.empty());
    ASSERT_EQ(r.activeQuests.size(), 3u);
    // A set drops duplicates, so its size shows whether the same quest was drawn twice.
    std::set<int32_t> ids;
    std::vector<QuestDifficulty> difficulties;
    for (auto& q : r.activeQuests) {
        ids.insert(q.questID);
        difficulties.push_back(q.difficulty);
        EXPECT_EQ(q.progress, 0);
        EXPECT_FALSE(q.completed);
        EXPECT_EQ(q.aux, -1);
    }
    EXPECT_EQ(ids.size(), 3u) << "three different quests";
    EXPECT_EQ(difficulties,
              (std::vector<QuestDifficulty>{QuestDifficulty::Easy, QuestDifficulty::Medium, QuestDifficulty::Hard}));
    EXPECT_NE(r.questEggID, questEggBefore) << "a new quest egg is drawn";
    EXPECT_FALSE(r.questEggCollected);
    EXPECT_NE(r.dailyOfferEgg1ID, r.dailyOfferEgg2ID);
    EXPECT_NE(r.dailyOfferEgg1ID, r.dailyOfferEgg3ID);
    EXPECT_NE(r.dailyOfferEgg2ID, r.dailyOfferEgg3ID);
    EXPECT_NE(r.freeOfferEgg1ID, 0);
    EXPECT_EQ(r.dailyBonusDay, 0);
    EXPECT_EQ(r.gamesPlayed + r.eggsOpened + r.questsCompleted + r.misteryEggs, 0);
    EXPECT_FALSE(r.hasPlayed || r.coralReefExplored || r.runicChetFound || r.curvedSpoonUsed ||
                 r.hasPurchasedCrownsPack6 || r.hasWatchedRateUsPopup);
    EXPECT_EQ(r.totalPlayTime, 0);
    EXPECT_EQ(r.dailyRefreshRemainingTime, 1234) << "the countdown is left to the next clock start";
    // SaveFile() flushes the save writer before it returns the path, so a save still waiting in
    // the queue would be on disk by the time of this check.
    EXPECT_FALSE(std::filesystem::exists(w.SaveFile())) << "a reset does not save";
}

TEST(SaveData, OperationsThatSaveWriteTheFileAndTheOthersDoNot) {
    PersistenceWorld w;
    // Saving re-applies the time since the save to the timers: keep it at zero.
    WallClock::Freeze();
    w.pm->LoadLocalSaveData();  // a first start: no file yet
    KV_SaveData& r = w.pm->saveData;
    const KV_Egg& typeEgg = KV_Database::Get().eggs[8];  // egg 9, Feathered
    struct Case {
        const char* name;
        std::function<void()> op;
        bool saves;
    };
    // The order matters: RemoveMisteryEgg needs the eggs that AddMisteryEgg put in, or it would
    // change nothing and the file would still match.
    const std::vector<Case> cases = {
        {"AddCrowns", [&] { r.AddCrowns(25); }, true},
        {"AddEgg", [&] { r.AddEgg(typeEgg); }, true},
        {"AddMisteryEgg", [&] { r.AddMisteryEgg(2); }, true},
        {"CollectProgressionReward", [&] { r.CollectProgressionReward(2, 30); }, true},
        {"RemoveMisteryEgg", [&] { r.RemoveMisteryEgg(); }, false},
        {"IncreaseGamesPlayed", [&] { r.IncreaseGamesPlayed(); }, false},
        {"AddDragonShards", [&] { r.AddDragonShards(4, 1); }, false},
        {"UnlockNest", [&] { r.UnlockNest(3); }, false},
    };
    for (const Case& c : cases) {
        // Saving first makes file and memory equal, so a difference after the operation is due to
        // that operation alone.
        w.pm->SaveGame();
        c.op();
        KV_SaveData inFile = w.ReadLocal();
        // The date is taken out of the comparison, which is about the game's content and not the
        // moment of the save.
        inFile.lastDate = r.lastDate;
        // The check works both ways: a saving operation must leave the file equal to memory, and a
        // non-saving one must have changed memory while the file stayed behind.
        EXPECT_EQ(inFile == r, c.saves) << c.name;
    }
}

TEST(SaveData, AddEggDrawsTheDragonNowAndReportsOneGetEggsStep) {
    PersistenceWorld w;
    w.pm->LoadLocalSaveData();
    const KV_Database& db = KV_Database::Get();
    // The dragon is drawn when the egg is added and stored with it, so the egg's content is fixed
    // before it hatches. The hatching time is stored in seconds, 10800 for 3 hours.
    KV_EggItem* item = w.pm->saveData.AddEgg(db.eggs[2]);  // egg 3: the rare rarity egg, 3 hours
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->eggID, 3);
    EXPECT_EQ(item->remainingTime, 3 * 3600);
    EXPECT_EQ(item->nestedSlot, -1);
    EXPECT_FALSE(item->notified);
    const KV_Dragon* inside = db.FindDragon(item->dragonInsideID);
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->rarity, DragonRarity::Rare);
    EXPECT_EQ(w.questReports, (std::vector<std::tuple<QuestType, int, int>>{{QuestType::GetEggs, -1, 1}}));

    // A copy is changed, so the shared content database stays as it was for the other checks. When
    // no dragon can be drawn, AddEgg returns null, adds no entry and sends no quest report.
    KV_Egg barren = db.eggs[0];
    barren.rarityPool = rarityDragonPool::All;  // both pools All: no dragon can be drawn
    const size_t before = w.pm->saveData.eggItems.size();
    EXPECT_EQ(w.pm->saveData.AddEgg(barren), nullptr);
    EXPECT_EQ(w.pm->saveData.eggItems.size(), before);
    EXPECT_EQ(w.questReports.size(), 1u);
}

TEST(SaveData, MysteryEggsUnlockEggcelentOnlyWhenSignedIn) {
    PersistenceWorld w;
    w.StartUp(false);
    w.pm->saveData.AddMisteryEgg(1);
    EXPECT_FALSE(w.services->Achievements()[1].unlocked) << "signed out: nothing is sent or kept";
    w.services->signInFails = false;
    w.gs->LogIn();
    // The sign-in answer arrives after a few frames; without them the player would still be signed
    // out at the next check.
    w.Frames(5);
    ASSERT_TRUE(w.gs->isLogged());
    EXPECT_FALSE(w.services->Achievements()[1].unlocked) << "signing in later does not send it";
    // Another egg is needed because the unlock attempted while signed out was dropped; this call
    // makes a new attempt, which goes through.
    w.pm->saveData.AddMisteryEgg(1);
    EXPECT_EQ(w.services->Achievements()[1].id, "Eggcelent");
    EXPECT_TRUE(w.services->Achievements()[1].unlocked);
}

}  // namespace
