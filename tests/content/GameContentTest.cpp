// The content the game ships with: it keeps every rule, and it is balanced the way a collection
// game should be.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "ContentFixtures.h"
#include "content/KV_ContentLoader.h"
#include "content/KV_ContentValidator.h"
#include "content/KV_Database.h"
#include "presentation/KV_RequestedNames.h"

using ContentFixtures::Joined;
namespace fs = std::filesystem;

namespace {
// Loads the shipped content once for the whole suite and shares it through static members. Tests
// must leave db unchanged, since later ones read the same object; a test that needs altered
// content loads its own copy. The errors are copied out because the loader is gone when
// SetUpTestSuite returns.
class GameContent : public testing::Test {
protected:
    static void SetUpTestSuite() {
        KV_ContentLoader loader(KV_Database::DefaultContentDir());
        db = loader.Load();
        loadErrors = loader.errors();
    }
    // Frees the database at the end of the suite instead of during static destruction.
    static void TearDownTestSuite() { db.reset(); }
    // Turns off the sprite checks and keeps the other options, among them the requested-name
    // checks, at their defaults.
    static KV_ValidationOptions WithoutPictures() {
        KV_ValidationOptions options;
        options.checkSprites = false;
        return options;
    }
    static std::unique_ptr<KV_Database> db;
    static std::vector<KV_ContentError> loadErrors;
};
std::unique_ptr<KV_Database> GameContent::db;
std::vector<KV_ContentError> GameContent::loadErrors;
}  // namespace

TEST_F(GameContent, LoadsAndKeepsEveryRule) {
    ASSERT_TRUE(loadErrors.empty()) << Joined(loadErrors);
    auto errors = KV_ContentValidator(*db, KV_Database::DefaultContentDir(), WithoutPictures()).Validate();
    EXPECT_TRUE(errors.empty()) << Joined(errors);
}

// The program's --validate-content over the shipped content and art: every rule, every text in
// every language, every picture present and readable.
TEST_F(GameContent, ValidationCommandPassesWithTheArt) {
    testing::internal::CaptureStdout();
    int code = RunContentValidation(KV_Database::DefaultContentDir(), KV_Database::DefaultAssetsDir());
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0) << out;
    // rfind with position 0 can match only at the start, so this tests the beginning of the output
    // and leaves the rest free.
    EXPECT_EQ(out.rfind("content is sound: 67 dragons", 0), 0u) << out;
}

TEST_F(GameContent, SixtySevenDragonsOverEveryTypeRarityAndController) {
    ASSERT_EQ(db->dragons.size(), 67u);
    // The maps count dragons per value and an absent key starts at zero, so size() further down is
    // the number of different values in use.
    std::map<DragonType, int> types;
    std::map<DragonRarity, int> rarities;
    std::map<ControllerType, int> controllers;
    std::set<std::string> names;
    for (const KV_Dragon& d : db->dragons) {
        types[d.type]++;
        rarities[d.rarity]++;
        controllers[d.controlType]++;
        names.insert(d.name);
        // The tolerances allow 2.5 to 3.5 horizontally, 4 to 6 vertically and 8.3 to 11.3 for
        // gravity.
        EXPECT_NEAR(d.horizontalSpeed, 3.0f, 0.5f) << d.name;
        EXPECT_NEAR(d.verticalSpeed, 5.0f, 1.0f) << d.name;
        EXPECT_NEAR(d.gravity, 9.8f, 1.5f) << d.name;
        ASSERT_NE(d.skill, nullptr);
        EXPECT_EQ(d.skill->id, d.id) << "dragon N flies with skill N";
    }
    // A set drops duplicates, so two dragons sharing one name would leave 66 here.
    EXPECT_EQ(names.size(), 67u) << "every dragon has its own name";
    EXPECT_EQ(types.size(), 7u);
    EXPECT_EQ(rarities.size(), 6u);
    EXPECT_EQ(controllers.size(), 6u);
    EXPECT_GT(rarities[DragonRarity::Common], rarities[DragonRarity::Mythic]);
    for (auto [rarity, count] : rarities) {
        if (rarity != DragonRarity::Common) {
            // Other rarities may tie with Common but not exceed it.
            EXPECT_LE(count, rarities[DragonRarity::Common]) << ToString(rarity);
        }
    }
    for (auto [controller, count] : controllers) {
        // Tap is left out because the comparison is strict and its count is not less than itself.
        if (controller != ControllerType::Tap) {
            EXPECT_LT(count, controllers[ControllerType::Tap]) << ToString(controller);
        }
    }
    EXPECT_EQ(db->GetDragon(1)->rarity, DragonRarity::Common) << "the first dragon, which every player starts with";
    EXPECT_EQ(db->GetDragon(1)->controlType, ControllerType::Tap);
}

TEST_F(GameContent, WorldsThemesAndLoot) {
    const std::vector<std::string> names{"Ronoka Mountains", "Pipeland",   "Scales Road", "Arehma Desert",
                                         "Dragonite Mines",  "Coral Reef", "Wind Valley", "Canary Islands"};
    // Equal sizes keep the index loop in range for both lists and make worlds[5] valid below.
    ASSERT_EQ(db->worlds.size(), names.size());
    std::set<RoyalBehaviour> behaviours;
    bool someSleep = false;
    for (size_t i = 0; i < names.size(); ++i) {
        const KV_World& w = db->worlds[i];
        // Worlds are compared by position, so reordering them fails even with the same names.
        EXPECT_EQ(w.name, names[i]);
        EXPECT_GE(w.themes.size(), 3u) << w.name;
        // Rain and night may come from the same theme or from two different ones.
        EXPECT_TRUE(std::any_of(w.themes.begin(), w.themes.end(), [](auto* t) { return t->hasRain; })) << w.name;
        EXPECT_TRUE(std::any_of(w.themes.begin(), w.themes.end(), [](auto* t) { return t->isNight; })) << w.name;
        for (const KV_Royal* r : w.royals) {
            behaviours.insert(r->behaviour);
            someSleep = someSleep || r->canSleep;
        }
    }
    EXPECT_TRUE(db->worlds[5].isUnderwater) << "the coral reef lies under water";
    EXPECT_NE(db->FindTheme(49), nullptr);
    EXPECT_EQ(behaviours.size(), 3u);
    EXPECT_TRUE(someSleep);

    ASSERT_EQ(db->chests.size(), 4u);
    // Starts at 1 to compare each chest with the one before it, so equal chances or chests out of
    // order fail.
    for (size_t i = 1; i < db->chests.size(); ++i) {
        EXPECT_LT(db->chests[i].chance, db->chests[i - 1].chance) << "richer chests are rarer";
        EXPECT_GT(db->chests[i].crowns.y, db->chests[i - 1].crowns.y);
    }
}

TEST_F(GameContent, QuestsCoverEveryReportedTypeAndTheTreeReachesMaster) {
    std::set<QuestType> covered;
    for (const KV_Quest& q : db->quests) covered.insert(q.type);
    EXPECT_GE(db->quests.size(), 20u);
    // Counts types rather than naming them: a type added to QuestTypeNames raises the expected
    // number by one and needs a quest.
    EXPECT_EQ(covered.size(), QuestTypeNames.size() - 3) << "all but the three types no event reports";

    const auto& tree = db->progressTree().TableListWithIndexLabels;
    EXPECT_EQ(tree.size(), 31u);
    EXPECT_EQ(KV_ProgressTree::CalculateMasteryLevel(tree.back().progress), Rank::Master);
    std::set<RewardType> rewards;
    std::set<Rank> ranks;
    for (const auto& e : tree) {
        rewards.insert(e.rewardType);
        // Normal is skipped, so the six counted below are the other ranks; repeats of a rank do
        // not add to the set.
        if (e.rank != Rank::Normal) ranks.insert(e.rank);
    }
    EXPECT_EQ(rewards.size(), RewardTypeNames.size()) << "every kind of reward is on the track";
    EXPECT_EQ(ranks.size(), 6u) << "one card for each rank from Bronze to Master";
}

// The checks also cover the names the game code asks for; these break one of each kind in the real
// content.
TEST_F(GameContent, AMissingRequestedNameIsReported) {
    struct Case {
        std::function<void(KV_Database&)> rename;
        const char* expected;
    };
    const Case cases[] = {
        {[](KV_Database& copy) {
             // Renames each record with that name, so that none is left to satisfy the lookup.
             for (KV_AudioClip& clip : copy.audioClips)
                 if (clip.name == Sound::Click) clip.name = "Clack";
         },
         "audio_clips.json: sound \"Click\": the game plays it, but no record has this name"},
        {[](KV_Database& copy) {
             for (KV_ParticleEffect& effect : copy.particleEffects)
                 if (effect.name == Effect::HeartNovaExplosion) effect.name = "PS_HeartBurst";
         },
         "effects.json: effect \"PS_HeartNovaExplosion\": effect \"PS_HeartNovaExplosion\" does not exist in "
         "effects.json"},
    };
    for (const Case& c : cases) {
        // A fresh load per case keeps the renames from adding up, which would break the count of
        // one error, and leaves the shared db alone.
        auto copy = KV_ContentLoader(KV_Database::DefaultContentDir()).Load();
        c.rename(*copy);
        auto errors = KV_ContentValidator(*copy, KV_Database::DefaultContentDir(), WithoutPictures()).Validate();
        ASSERT_EQ(errors.size(), 1u) << Joined(errors);
        EXPECT_EQ(errors[0].ToString(), c.expected);
    }
}

TEST_F(GameContent, AMissingScreenTextIsReported) {
    fs::path dir = fs::temp_directory_path() / ("korvalen-game-content-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(KV_Database::DefaultContentDir(), dir, fs::copy_options::recursive);
    nlohmann::json es = nlohmann::json::parse(std::ifstream(dir / "localization" / "es.json"));
    es.erase("S_HOME.TITLE.TAP_TO_PLAY");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Check reads it.
    std::ofstream(dir / "localization" / "es.json") << es.dump(1);
    auto errors = ContentFixtures::Check(dir, WithoutPictures());
    // Cleans up before the assertions, because a failed ASSERT returns from the test at once.
    fs::remove_all(dir);
    ASSERT_EQ(errors.size(), 1u) << Joined(errors);
    EXPECT_EQ(errors[0].ToString(),
              "localization/es.json: key \"S_HOME.TITLE.TAP_TO_PLAY\": missing (used by the screens: -)");
}
