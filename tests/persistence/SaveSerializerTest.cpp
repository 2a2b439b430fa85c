/*
 * Checks the text form of a save record in both directions: what ToText writes, and what FromText
 * accepts, refuses or fills in. The tests start from ScrambledRecord, which lets Scramble walk a
 * record through VisitFields, and they mostly compare whole records. For damaged or older texts
 * they take the record's JSON value, change it and wrap it again with Framed. A refused text must
 * leave the target record as it was, while an older text must have its gaps listed and filled from
 * a base that a callback resets.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "persistence/KV_SaveSerializer.h"

using Json = nlohmann::json;

namespace {

// Gives every stored field a value of its own, different from a fresh record's, so a round trip
// that dropped or swapped any field would show.
struct Scramble {
    // One counter runs through the fields, so neighbours get different values: an int reached at 7
    // becomes 21, a float reached at 8 becomes 8.5.
    int next = 7;
    template <typename T>
    void operator()(const char*, T& field) {
        // The Set overloads take non-const references, so a field has to match one exactly. A
        // field of any other type fails to compile here instead of being skipped or converted.
        Set(field);
    }

    void Set(int32_t& v) { v = next++ * 3; }
    void Set(bool& v) { v = (next++ % 2) == 0 ? !v : true; }
    void Set(float& v) { v = float(next++) + 0.5f; }
    void Set(std::string& v) { v = "text " + std::to_string(next++); }
    // The remainder keeps the number within 0 to 2, since FromText refuses a difficulty it does
    // not know, such as the 7 used further down.
    void Set(QuestDifficulty& v) { v = QuestDifficulty(next++ % 3); }
    template <typename T, size_t N>
    void Set(std::array<T, N>& a) {
        for (auto& e : a) SetElement(e);
    }
    template <typename T>
    void Set(std::list<T>& l) {
        // Adds three entries to whatever the list holds. The checks for a size of 3 on eggItems
        // and activeQuests count on a fresh record's lists being empty.
        for (int i = 0; i < 3; ++i) SetElement(l.emplace_back());
    }
    template <typename T>
    void SetElement(T& e) {
        // A class type must bring its own VisitFields, which sends its fields back through
        // operator(). The choice is made at compile time because a bool or an int has no
        // VisitFields to name. std::string is a class type too, so a container of strings would
        // not compile here.
        if constexpr (std::is_class_v<T>)
            T::VisitFields(e, *this);
        else
            Set(e);
    }
};

// The counter starts at 7 on each call, so every call hands out the same values. A test that needs
// two different records must change a field itself.
KV_SaveData ScrambledRecord() {
    KV_SaveData r;
    Scramble s;
    KV_SaveData::VisitFields(r, s);
    return r;
}

TEST(SaveSerializer, EveryFieldSurvivesARoundTrip) {
    KV_SaveData original = ScrambledRecord();
    // If scrambling had changed nothing, the comparison at the end would pass even when no field
    // was read.
    ASSERT_NE(original, KV_SaveData());
    KV_SaveData loaded;
    auto read = KV_SaveSerializer::FromText(KV_SaveSerializer::ToText(original), loaded);
    EXPECT_TRUE(read.ok()) << read.error;
    EXPECT_TRUE(read.value.missing.empty());
    EXPECT_EQ(loaded, original);
}

// Takes ordered_json because it keeps keys in the order they were written, while plain json sorts
// them. Comparing key lists therefore checks order as well as names.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> out;
    for (auto& [k, v] : object.items()) out.push_back(k);
    return out;
}

TEST(SaveSerializer, TextIsOneTypedRecordUnderSaveDataWithEveryFieldByName) {
    auto doc = nlohmann::ordered_json::parse(KV_SaveSerializer::ToText(ScrambledRecord()));
    ASSERT_EQ(Keys(doc), std::vector<std::string>{"SaveData"});
    EXPECT_EQ(Keys(doc["SaveData"]), (std::vector<std::string>{"__type", "value"}));
    EXPECT_EQ(doc["SaveData"]["__type"], "KV_SaveData");
    const auto& v = doc["SaveData"]["value"];
    // These are the stored names in stored order, including the spellings misteryEggs and
    // runicChetFound. Texts already saved use these keys and would count as lacking a renamed
    // field, so a rename has to show here.
    const std::vector<std::string> fields = {"currentDragonID",
                                             "crowns",
                                             "dragonPersistence",
                                             "eggItems",
                                             "unlockedNests",
                                             "lastDate",
                                             "hasPlayed",
                                             "hasPurchasedMythicEgg",
                                             "hasPurchasedCrownsPack1",
                                             "hasPurchasedCrownsPack2",
                                             "hasPurchasedCrownsPack3",
                                             "hasPurchasedCrownsPack4",
                                             "hasPurchasedCrownsPack5",
                                             "hasPurchasedCrownsPack6",
                                             "dailyRefreshRemainingTime",
                                             "freeOfferEgg1ID",
                                             "freeOfferEgg1Claimed",
                                             "freeOfferEgg2ID",
                                             "freeOfferEgg2Claimed",
                                             "freeOfferEgg3ID",
                                             "freeOfferEgg3Claimed",
                                             "dailyOfferEgg1ID",
                                             "dailyOfferEgg2ID",
                                             "dailyOfferEgg3ID",
                                             "adsWatched",
                                             "activeQuests",
                                             "questEggID",
                                             "questEggCollected",
                                             "dailyBonusDay",
                                             "dailyBonusCollected",
                                             "misteryEggs",
                                             "gamesPlayed",
                                             "eggsOpened",
                                             "questsCompleted",
                                             "woodenChestFound",
                                             "ironChestFound",
                                             "goldenChestFound",
                                             "runicChetFound",
                                             "dragonHeartUsed",
                                             "giantMushroomUsed",
                                             "fairyDustUsed",
                                             "dragonSensesUsed",
                                             "dragonChilliUsed",
                                             "thunderCloudUsed",
                                             "sandsOfTimeUsed",
                                             "cosmicStarsUsed",
                                             "luckyCharmUsed",
                                             "curvedSpoonUsed",
                                             "ronokaMountainsExplored",
                                             "pipelandExplored",
                                             "scalesRoadExplored",
                                             "arehmaDesertExplored",
                                             "dragoniteMinesExplored",
                                             "coralReefExplored",
                                             "windValleyExplored",
                                             "canaryIslandsExplored",
                                             "hasWatchedRateUsPopup",
                                             "totalPlayTime"};
    EXPECT_EQ(Keys(v), fields);

    // Asserted, not just expected, because indexing a const json array past its end is undefined.
    // Index 66 below is the last of the 67 entries.
    ASSERT_EQ(v["dragonPersistence"].size(), 67u);
    EXPECT_EQ(Keys(v["dragonPersistence"][66]),
              (std::vector<std::string>{"dragonShards", "highscore", "score", "collectedRewards"}));
    EXPECT_EQ(v["dragonPersistence"][0]["collectedRewards"].size(), 31u);
    EXPECT_TRUE(v["dragonPersistence"][0]["collectedRewards"][0].is_boolean());
    ASSERT_EQ(v["eggItems"].size(), 3u);
    EXPECT_EQ(Keys(v["eggItems"][0]),
              (std::vector<std::string>{"eggID", "remainingTime", "nestedSlot", "dragonInsideID", "notified"}));
    ASSERT_EQ(v["activeQuests"].size(), 3u);
    EXPECT_EQ(Keys(v["activeQuests"][0]),
              (std::vector<std::string>{"questID", "difficulty", "progress", "completed", "aux"}));
    EXPECT_TRUE(v["activeQuests"][0]["difficulty"].is_number_integer()) << "a difficulty is stored as its number";
    EXPECT_EQ(v["unlockedNests"].size(), 10u);
    EXPECT_TRUE(v["lastDate"].is_string());
    EXPECT_TRUE(v["totalPlayTime"].is_number_float());
}

// Wraps a value in the frame that FromText expects. Json sorts its keys, so the fields arrive in
// alphabetical order and not in the record's; loading such a text also shows that their order does
// not matter.
std::string Framed(const Json& value) {
    return Json{{"SaveData", {{"__type", "KV_SaveData"}, {"value", value}}}}.dump();
}

// A complete, valid value for the tests to damage. Dumping and parsing it again yields a plain
// Json, whatever JSON type ToJson returns.
Json FreshValue() { return Json::parse(KV_SaveSerializer::ToJson(KV_SaveData()).dump()); }

TEST(SaveSerializer, BrokenTextsAreRefusedWithTheReasonAndChangeNothing) {
    // Replaces one field of an otherwise valid value, so only that field can cause the refusal.
    // The name must be a stored one: operator[] would add an unknown name as an extra field and
    // leave the real one intact.
    auto with = [](const char* field, Json value) {
        Json v = FreshValue();
        v[field] = std::move(value);
        return Framed(v);
    };
    auto withEgg = [](Json egg) {
        Json v = FreshValue();
        v["eggItems"] = Json::array({egg});
        return Framed(v);
    };
    // As 7 is still an integer, it gets past a check of the type and has to be refused for its
    // value.
    Json quest = {{"questID", 1}, {"difficulty", 7}, {"progress", 0}, {"completed", false}, {"aux", -1}};
    Json questsValue = FreshValue();
    questsValue["activeQuests"] = Json::array({quest});
    // The reason is a part of the expected error, not the whole text. For damage inside the record
    // it is often the path to the bad value, so the error has to say where it lies.
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // The cases go from the outside in: the text, the frame, single fields, then list entries. 1LL
    // << 40 is 1,099,511,627,776, far above the 2,147,483,647 an int32_t can hold. The million
    // open brackets are never closed, yet the expected reason is the depth, so the reader has to
    // give up on depth before it meets the end of the text. They sit in a field the record does
    // not have, so unknown fields are held to the limit too.
    const std::vector<Case> cases = {
        {"not JSON", "{\"SaveData\": {", "not valid JSON"},
        {"not an object", "[1,2,3]", "not a JSON object"},
        {"no SaveData key", Json{{"Other", 1}}.dump(), "no \"SaveData\""},
        {"another type", Json{{"SaveData", {{"__type", "KV_Settings"}, {"value", FreshValue()}}}}.dump(),
         "KV_Settings"},
        {"no type", Json{{"SaveData", {{"value", FreshValue()}}}}.dump(), "__type"},
        {"value not an object", Json{{"SaveData", {{"__type", "KV_SaveData"}, {"value", 3}}}}.dump(), "value"},
        {"crowns as text", with("crowns", "lots"), "crowns"},
        {"crowns with a fraction", with("crowns", 1.5), "crowns"},
        {"crowns beyond 32 bits", with("crowns", 1LL << 40), "32 bits"},
        {"a flag as a number", with("hasPlayed", 1), "hasPlayed"},
        {"lastDate as a number", with("lastDate", 20240101), "lastDate"},
        {"egg list not a list", with("eggItems", Json::object()), "eggItems"},
        {"egg entry not an object", withEgg(5), "eggItems[0]"},
        {"egg field of the wrong type", withEgg({{"eggID", "one"}}), "eggItems[0].eggID"},
        {"impossible quest difficulty", Framed(questsValue), "activeQuests[0].difficulty"},
        {"dragon reward not a flag",
         [] {
             // Built on the spot because the helper above replaces only whole top-level fields.
             // Index 30 is the last of the 31 flags, so the check must reach the end of the inner
             // array.
             Json v = FreshValue();
             v["dragonPersistence"][3]["collectedRewards"][30] = "yes";
             return Framed(v);
         }(),
         "dragonPersistence[3].collectedRewards[30]"},
        {"an unknown field nested a million deep",
         "{\"SaveData\":{\"__type\":\"KV_SaveData\",\"value\":{\"extra\":" + std::string(1'000'000, '['),
         "nest too deeply"},
    };
    for (const Case& c : cases) {
        // The target starts out scrambled because a reader that cleared it before finding the
        // fault would go unnoticed with a fresh one.
        KV_SaveData record = ScrambledRecord();
        const KV_SaveData before = record;
        Result read = KV_SaveSerializer::FromText(c.text, record);
        EXPECT_FALSE(read.ok()) << c.name << ": accepted";
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.name << ": " << read.error;
        EXPECT_EQ(record, before) << c.name;
    }
}

TEST(SaveSerializer, AnOlderTextLoadsWithWhatItLacksAtFreshValues) {
    KV_SaveData saved = ScrambledRecord();
    Json v = Json::parse(KV_SaveSerializer::ToJson(saved).dump());
    v.erase("hasWatchedRateUsPopup");
    v.erase("totalPlayTime");
    v.erase("activeQuests");
    v["eggItems"][1].erase("notified");
    v["dragonPersistence"].erase(v["dragonPersistence"].begin() + 10, v["dragonPersistence"].end());
    v["dragonPersistence"][2].erase("collectedRewards");
    v["unlockedNests"] = Json::array({true, true, true});

    KV_SaveData record = ScrambledRecord();
    // Both records came from ScrambledRecord with the same crowns, so without this change the
    // later check would pass even if crowns were never loaded. Scrambled ints are multiples of 3
    // and cannot be 1.
    record.crowns = 1;
    bool resetCalled = false;
    // Makes the base that supplies what the text lacks. The two fields are set outright so that
    // the checks below need not rely on what a new record holds.
    auto resetBase = [&](KV_SaveData& base) {
        resetCalled = true;
        base = KV_SaveData();
        base.hasWatchedRateUsPopup = false;
        base.totalPlayTime = 0;
    };
    auto read = KV_SaveSerializer::FromText(Framed(v), record, resetBase);
    EXPECT_TRUE(resetCalled);
    // The paths follow the record's field order, not the text's, where activeQuests would come
    // first. A missing tail is one range with both ends included: 10 entries kept of 67 leave
    // 10..66, and 3 nests of 10 leave 3..9.
    EXPECT_EQ(read.value.missing,
              (std::vector<std::string>{"dragonPersistence[2].collectedRewards", "dragonPersistence[10..66]",
                                        "eggItems[1].notified", "unlockedNests[3..9]", "activeQuests",
                                        "hasWatchedRateUsPopup", "totalPlayTime"}));
    KV_SaveData fresh;
    EXPECT_EQ(record.crowns, saved.crowns) << "what the text holds wins";
    EXPECT_EQ(record.lastDate, saved.lastDate);
    EXPECT_FALSE(record.hasWatchedRateUsPopup);
    EXPECT_EQ(record.totalPlayTime, 0);
    EXPECT_TRUE(record.activeQuests.empty());
    // Entry 9 is the last one in the text and entry 10 the first one lacking, so being off by one
    // in either direction fails here.
    EXPECT_EQ(record.dragonPersistence[9], saved.dragonPersistence[9]);
    EXPECT_EQ(record.dragonPersistence[10], fresh.dragonPersistence[10]);
    EXPECT_EQ(record.dragonPersistence[2].score, saved.dragonPersistence[2].score);
    EXPECT_EQ(record.dragonPersistence[2].collectedRewards, fresh.dragonPersistence[2].collectedRewards);
    ASSERT_EQ(record.eggItems.size(), 3u);
    EXPECT_FALSE(std::next(record.eggItems.begin())->notified) << "an entry's missing field is a new entry's";
    EXPECT_EQ(record.unlockedNests,
              (std::array<bool, 10>{true, true, true, false, false, false, false, false, false, false}));
}

// With nothing lacking, the callback must stay uncalled, so a caller can put costly work in it.
TEST(SaveSerializer, ACompleteTextNeverAsksForFreshValues) {
    KV_SaveData record;
    bool resetCalled = false;
    EXPECT_TRUE(KV_SaveSerializer::FromText(KV_SaveSerializer::ToText(ScrambledRecord()), record, [&](KV_SaveData&) {
                    resetCalled = true;
                }).ok());
    EXPECT_FALSE(resetCalled) << "a current save costs no redraw of offers and quests";
}

}  // namespace
