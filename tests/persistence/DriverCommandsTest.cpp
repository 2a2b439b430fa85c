/*
 * Calls the persistence commands of the test driver as plain functions from JSON to JSON and
 * compares their answers with the live game state. Commands collects the handlers by name, and
 * each test first starts a PersistenceWorld for them to work on. One test reads, changes and
 * writes the save record, including changes that must be refused; the other lists achievements,
 * leaderboard and notifications after causing some of them.
 */
#include <gtest/gtest.h>

#include <map>

#include "persistence/KV_PersistenceDriverCommands.h"
#include "persistence/PersistenceWorld.h"
#include "services/KV_Achievements.h"

using Json = nlohmann::json;

namespace {

// Registration hands each name and handler to the callback, which stores them in the map. Looking
// up a name that was not registered yields an empty function, and calling that throws.
std::map<std::string, std::function<Json(const Json&)>> Commands() {
    std::map<std::string, std::function<Json(const Json&)>> table;
    RegisterPersistenceDriverCommands([&](std::string name, std::function<Json(const Json&)> h) { table[name] = h; });
    return table;
}

TEST(PersistenceDriverCommands, SaveShowsAndSetsTheRecordByFieldName) {
    PersistenceWorld w;
    w.StartUp(false);
    auto cmd = Commands();
    Json shown = cmd["save"](Json::object());
    EXPECT_EQ(shown["record"]["crowns"], 100);
    EXPECT_EQ(shown["record"]["dragonPersistence"].size(), 67u);

    EXPECT_EQ(cmd["save"]({{"op", "set"}, {"field", "crowns"}, {"value", 2500}})["value"], 2500);
    EXPECT_EQ(w.pm->saveData.crowns, 2500);
    // The path uses the position in the array, counted from 0, while GetDragonShards takes an ID
    // counted from 1, so position 6 is dragon 7. This command name carries the operation, so no
    // "op" is passed.
    cmd["save set"]({{"field", "dragonPersistence/6/dragonShards"}, {"value", 4}});
    EXPECT_EQ(w.pm->saveData.GetDragonShards(7), 4);
    cmd["save"]({{"op", "set"},
                 {"field", "eggItems"},
                 {"value", Json::array({{{"eggID", 3}, {"remainingTime", 10}, {"nestedSlot", 1}}})}});
    ASSERT_EQ(w.pm->saveData.eggItems.size(), 1u);
    EXPECT_EQ(w.pm->saveData.eggItems.front().nestedSlot, 1);

    struct Bad {
        Json args;
        const char* error;
    };
    const Bad bad[] = {
        {{{"op", "set"}, {"field", "crowns"}, {"value", "lots"}}, "crowns"},
        {{{"op", "set"}, {"field", "noSuchField"}, {"value", 1}}, "no field"},
        {{{"op", "set"}, {"field", "dragonPersistence/70/score"}, {"value", 1}}, "no field"},
        {{{"op", "set"}, {"value", 1}}, "field"},
        {{{"op", "fly"}}, "op is"},
    };
    for (const Bad& b : bad) {
        try {
            cmd["save"](b.args);
            // Reached only when the command accepted the bad arguments without throwing.
            ADD_FAILURE() << b.args.dump();
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(b.error), std::string::npos) << b.args.dump() << ": " << e.what();
        }
    }
    EXPECT_EQ(w.pm->saveData.crowns, 2500) << "a refused change leaves the record";

    // The value set earlier is now written out, and ReadLocal takes it back from the file, not
    // from memory.
    cmd["save"]({{"op", "write"}});
    EXPECT_EQ(w.ReadLocal().crowns, 2500);
}

TEST(PersistenceDriverCommands, ServicesAreListedAsData) {
    PersistenceWorld w;
    w.StartUp(true);
    // The score and the egg notice are produced first, so the listings below have known content: a
    // best of 42 and one notice whose icon belongs to egg 4.
    w.gs->ReportHighscore(42);
    w.notes->SendEggNotification(4);
    auto cmd = Commands();
    Json a = cmd["achievements"](Json::object());
    EXPECT_TRUE(a["signedIn"]);
    EXPECT_EQ(a["achievements"].size(), KV_Achievements::kIds.size());
    EXPECT_EQ(a["achievements"][0]["id"], "Draconian Arrival");
    EXPECT_TRUE(a["achievements"][0]["unlocked"]);
    Json l = cmd["leaderboard"](Json::object());
    EXPECT_EQ(l["id"], "Highscore");
    EXPECT_EQ(l["best"], 42);
    Json n = cmd["notifications"](Json::object());
    ASSERT_EQ(n["sent"].size(), 1u);
    EXPECT_EQ(n["sent"][0]["largeIcon"], "epic");
    EXPECT_EQ(n["channels"][0]["id"], "Korvalen");
}

}  // namespace
