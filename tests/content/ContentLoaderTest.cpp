/*
 * Checks how content gets from JSON files into a KV_Database and how a database becomes the
 * current one. The first tests run KV_ContentLoader directly and inspect the pointers, defaults
 * and errors it produces. The LoadedDatabase tests go through the static Load, Install, Reset and
 * Get, which share one current database and one log across the process, so the fixture clears both
 * before each test.
 */
#include <gtest/gtest.h>

#include "ContentFixtures.h"
#include "content/KV_ContentLoader.h"
#include "content/KV_Database.h"
#include "platform/log/Log.h"

using namespace ContentFixtures;

// References written as ids come out as pointers into the database's own lists.
TEST(ContentLoader, ResolvesReferencesIntoTheDatabase) {
    ScratchContent content("");
    KV_ContentLoader loader(content.dir());
    auto db = loader.Load();
    // Stops here on a load error, since the lines below index into the lists by position.
    ASSERT_TRUE(loader.errors().empty()) << Joined(loader.errors());

    const KV_Dragon& fourth = db->dragons[3];
    ASSERT_NE(fourth.skill, nullptr);
    EXPECT_EQ(fourth.skill->id, 10);
    // Comparing addresses rules out a copy of the record that merely has the same id.
    EXPECT_EQ(fourth.skill, db->FindSkill(10)) << "the dragon points at the database's own skill record";

    const KV_World& world = db->worlds[1];
    ASSERT_EQ(world.themes.size(), 3u) << "a world's themes are the themes naming it";
    EXPECT_EQ(world.themes[0]->id, 10);
    EXPECT_EQ(world.themes[2]->id, 12);
    EXPECT_EQ(world.audioClip, db->FindAudioClip("Music"));
    ASSERT_EQ(world.royals.size(), 1u);
    EXPECT_EQ(world.royals[0]->deathAudioClips.at(0), db->FindAudioClip("Hit"));
    EXPECT_EQ(world.tile.powerUps.size(), 12u) << "without a list the power-up slot offers every power-up";
    EXPECT_EQ(world.tile.chests.at(0), db->FindChest(0));

    for (const KV_Egg& egg : db->eggs) EXPECT_EQ(egg.database, db.get());
    ASSERT_EQ(db->dailyEggs.size(), 3u);
    EXPECT_EQ(db->dailyEggs[0], db->FindEgg(2));
    EXPECT_EQ(db->powerUps[0].powerUpPickUpSound, db->FindAudioClip("Hit"));
    EXPECT_EQ(db->powerUps[0].powerUpDestroySound, nullptr) << "an absent sound stays absent";
}

TEST(ContentLoader, TailShapeAndTimeFollowTheTablesUnlessAuthored) {
    ScratchContent content("");
    // The database outlives the temporary loader, which is gone after this statement.
    auto db = KV_ContentLoader(content.dir()).Load();
    const KV_Dragon& dragon = db->dragons[0];  // a Medium Reptile tail with no shape or time written
    EXPECT_FLOAT_EQ(dragon.tailTime, 0.35f);
    EXPECT_EQ(dragon.tailShape, KV_Dragon::TailShapeFor(TailType::Reptile));
    EXPECT_FLOAT_EQ(dragon.tailColor.Evaluate(1.0f).r, 1.0f);
}

TEST(ContentLoader, AMissingFolderIsOneClearError) {
    KV_ContentLoader loader("/nonexistent/korvalen/content");
    loader.Load();
    // The assertion on the size comes first because errors()[0] needs an element.
    ASSERT_EQ(loader.errors().size(), 1u);
    EXPECT_EQ(loader.errors()[0].rule, "the content folder does not exist");
}

class LoadedDatabase : public testing::Test {
protected:
    void SetUp() override {
        KV_Database::Reset();
        Logger::SetConsole(false);
        // Empties the recent log lines, so a test does not see what earlier ones logged.
        Logger::TakeRecent();
    }
    void TearDown() override { KV_Database::Reset(); }
};

TEST_F(LoadedDatabase, OnlyContentThatKeepsEveryRuleBecomesCurrent) {
    ScratchContent content("");
    EXPECT_FALSE(KV_Database::IsLoaded());
    auto result = KV_Database::Load(content.dir(), AssetsDir());
    // The small content lacks the names the screens ask for, so it is refused as a whole ...
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(KV_Database::IsLoaded());
    // ... while the game's own content is accepted.
    result = KV_Database::Load(KV_Database::DefaultContentDir());
    ASSERT_TRUE(result.ok()) << Joined(result.errors);
    EXPECT_EQ(KV_Database::Get().dragons.size(), 67u);
}

TEST_F(LoadedDatabase, BrokenContentKeepsThePreviousOneAndLogsEachProblem) {
    ASSERT_TRUE(KV_Database::Load(KV_Database::DefaultContentDir()).ok());
    // The address is kept to show that a refused load leaves the same object in place, not an
    // equal replacement.
    const KV_Database* before = &KV_Database::Get();
    // Drops whatever the successful load logged, so the count of one below covers the broken load
    // alone.
    Logger::TakeRecent();
    ScratchContent broken("unknown_skill");
    auto result = KV_Database::Load(broken.dir());
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(&KV_Database::Get(), before);
    auto lines = Logger::TakeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("dragons.json: dragon 4: field \"skill\": there is no skill 99"), std::string::npos);
}

TEST_F(LoadedDatabase, InstallAndResetForTests) {
    auto db = std::make_unique<KV_Database>();
    db->dragons.emplace_back().id = 1;
    // Ownership moves to KV_Database here, and db is null afterwards.
    KV_Database::Install(std::move(db));
    EXPECT_TRUE(KV_Database::IsLoaded());
    EXPECT_EQ(KV_Database::Get().dragons.size(), 1u);
    KV_Database::Reset();
    EXPECT_FALSE(KV_Database::IsLoaded());
    // This Get must come before TakeRecent below, because calling it with nothing loaded is what
    // logs the line searched for.
    EXPECT_TRUE(KV_Database::Get().dragons.empty()) << "before loading the content is empty";
    auto lines = Logger::TakeRecent();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("before it was loaded"), std::string::npos);
}
