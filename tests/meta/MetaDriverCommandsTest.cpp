/*
 * Sends JSON commands to a driver and checks the answers: first plain reads of the quests and the
 * reward track, then requests that must be refused, and last a collection that works because the
 * quests screen is open. Each answer carries an ok flag, and a refusal adds an error text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "meta/KV_MetaDriverCommands.h"
#include "platform/driver/Driver.h"
#include "support/FlowWorld.h"

namespace {

using Json = nlohmann::json;

// Command and answer both pass through text, so the test covers the serialized form too.
Json Ask(Driver& driver, const Json& command) { return Json::parse(driver.Execute(command.dump())); }

TEST(MetaDriverCommands, ReadTheQuestsAndTheTrackAndRefuseWhatTheScreenCannotDo) {
    FlowWorld w;
    w.StartToHome();
    Driver driver;
    RegisterMetaDriverCommands(driver);
    // A score of 60 reaches the rewards at 10, 25 and 50 but not the one at 75, hence 3 to
    // collect, and it stays below the 100 needed for Bronze.
    w.Save().Dragon(w.Mode().currentDragon->id)->score = 60;

    const Json quests = Ask(driver, {{"cmd", "quests"}});
    ASSERT_TRUE(quests["ok"]);
    ASSERT_EQ(quests["quests"].size(), 3u);
    for (const Json& q : quests["quests"])
        for (const char* field : {"questID", "type", "difficulty", "objective", "progress", "completed"})
            EXPECT_TRUE(q.contains(field)) << field;
    const Json track = Ask(driver, {{"cmd", "progression"}});
    ASSERT_TRUE(track["ok"]);
    EXPECT_EQ(track["score"], 60);
    EXPECT_EQ(track["rank"], "Normal");
    EXPECT_EQ(track["rewardsToCollect"], 3);

    struct Case {
        Json command;
        const char* error;  // a part of the answer's error text
    };
    // The first two fail because their screen is not open, the others for an unknown op and an
    // index off the track.
    const Case refused[] = {
        {{{"cmd", "quests"}, {"op", "collect"}, {"questID", 1}}, "not open"},
        {{{"cmd", "progression"}, {"op", "collect"}, {"index", 1}}, "not open"},
        {{{"cmd", "quests"}, {"op", "finish"}}, "op is"},
        {{{"cmd", "progression"}, {"op", "collect"}, {"index", 31}}, "index"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.command.dump());
        const Json answer = Ask(driver, c.command);
        EXPECT_FALSE(answer["ok"]);
        EXPECT_NE(answer.value("error", std::string()).find(c.error), std::string::npos) << answer.dump();
    }

    // On the open screen a completed quest is collected through its card.
    KV_ActiveQuest& first = w.Save().activeQuests.front();
    // Progress and flag are set before the screen opens, and the 3.5 s wait gives the card time to
    // offer its collect button.
    first.progress = KV_PersistenceManager::instance->Objective(first);
    first.completed = true;
    const int id = first.questID;
    w.Game().Quests(false);
    w.Seconds(3.5);
    const Json collected = Ask(driver, {{"cmd", "quests"}, {"op", "collect"}, {"questID", id}});
    ASSERT_TRUE(collected["ok"]) << collected.dump();
    EXPECT_EQ(collected["quests"].size(), 2u);
    EXPECT_EQ(collected["questsCompleted"], 1);
}

}  // namespace
