#include <gtest/gtest.h>

#include <limits>

#include "persistence/KV_SaveCodec.h"
#include "persistence/PersistenceWorld.h"

namespace {

const std::string kPassword = BuildSettings::savePassword;

KV_SaveData SomeProgress() {
    KV_SaveData r;
    r.crowns = 4321;
    r.currentDragonID = 12;
    r.dragonPersistence[11].dragonShards = 3;
    r.eggItems.push_back({7, 600, 2, 14, false});
    r.misteryEggs = 2;
    r.hasPlayed = true;
    return r;
}

TEST(PersistenceLoad, FirstStartPlaysTheFreshRecordAndGoesToTitle) {
    PersistenceWorld w;
    w.StartUp(false);
    auto log = TakeLog();
    EXPECT_TRUE(Contains(log, "User login failed..."));
    EXPECT_TRUE(Contains(log, "PERSISTENCE: NO KEY FOUNDED! Creating new SAVE!"));
    EXPECT_EQ(w.titleCalls, 1);
    EXPECT_EQ(w.pm->saveData.crowns, 100);
    EXPECT_EQ(w.pm->saveData.activeQuests.size(), 3u) << "a first start's record is the reset values";
    EXPECT_FALSE(std::filesystem::exists(w.SaveFile())) << "nothing is written until the game saves";
}

TEST(PersistenceLoad, ASavedFileIsFramedAsTheGameExpects) {
    PersistenceWorld w;
    w.StartUp(false);
    w.pm->saveData.crowns = 777;
    w.pm->SaveGame();
    EXPECT_TRUE(Contains(TakeLog(), "PERSITENCE: Save LOCAL data"));
    EXPECT_EQ(w.SaveFile().parent_path(), w.folder.path()) << "the file lives in the data folder";
    EXPECT_FALSE(std::filesystem::exists(w.SaveFile().string() + ".tmp"));

    bool ok = false;
    std::string text = independent::Decode(ReadBytes(w.SaveFile()), kPassword, ok);
    ASSERT_TRUE(ok);
    auto doc = nlohmann::json::parse(text);
    EXPECT_EQ(doc["SaveData"]["__type"], "KV_SaveData");
    EXPECT_EQ(doc["SaveData"]["value"]["crowns"], 777);
    EXPECT_EQ(doc["SaveData"]["value"]["lastDate"], w.pm->saveData.lastDate) << "a save stamps the date";
    EXPECT_EQ(text.find(kPassword), std::string::npos);
}

TEST(PersistenceLoad, AStoredRecordIsLoadedInPlace) {
    PersistenceWorld w;
    w.WriteLocal(SomeProgress());
    const KV_SaveData* record = &w.pm->saveData;
    w.StartUp(false);
    EXPECT_TRUE(Contains(TakeLog(), "PERSISTENCE: Loading LOCAL data"));
    EXPECT_EQ(&w.pm->saveData, record);
    EXPECT_EQ(w.pm->saveData.crowns, 4321);
    EXPECT_EQ(w.pm->saveData.eggItems.size(), 1u);
    EXPECT_EQ(w.currentDragon, 12);
    EXPECT_EQ(w.titleCalls, 1);
}

TEST(PersistenceLoad, LoadingHappensOnlyInBoot) {
    PersistenceWorld w;
    w.WriteLocal(SomeProgress());
    w.state = GameState::Home;
    w.pm->LoadSave();
    EXPECT_EQ(w.pm->saveData.crowns, 100);
    EXPECT_EQ(w.titleCalls, 0);
}

TEST(PersistenceLoad, AnUnreadableFileIsMovedAsideNeverOverwritten) {
    const std::string good = KV_SaveSerializer::ToText(SomeProgress());
    const auto goodBytes = KV_SaveCodec::Encode(good, kPassword).value;
    auto tampered = goodBytes;
    tampered[tampered.size() - 3] ^= 0x40;
    const std::string wrongType =
        nlohmann::json{{"SaveData", {{"__type", "KV_Other"}, {"value", nlohmann::json::object()}}}}.dump();
    auto flipped = [&](size_t at) {
        auto bytes = goodBytes;
        bytes[at] ^= 0x08;
        return bytes;
    };
    auto encoded = [](const std::string& text) { return KV_SaveCodec::Encode(text, kPassword).value; };
    auto withValue = [&](const char* field, const nlohmann::json& value) {
        nlohmann::json doc = nlohmann::json::parse(good);
        doc["SaveData"]["value"][field] = value;
        return encoded(doc.dump());
    };
    auto withCrowns = [&](const std::string& number) {
        return encoded(std::string(good).replace(good.find("\"crowns\":4321"), 13, "\"crowns\":" + number));
    };
    std::string binary;
    for (int i = 0; i < 256; ++i) binary += char(i);
    const nlohmann::json egg = nlohmann::json::parse(good)["SaveData"]["value"]["eggItems"][0];
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
        bool folder = false;  // a folder where the file should be, `bytes` in a file inside it
    };
    const std::vector<Case> cases = {
        // The vector salts the key, and a lost last block leaves the padding wrong: most often
        // "bad padding", now and then a damaged stream, by the random vector (any reason will do).
        {"a bit flipped in the initialisation vector", flipped(0), ""},
        {"a bit flipped mid-file", flipped(goodBytes.size() / 2), "gzip"},
        {"cut at a block boundary", std::vector<uint8_t>(goodBytes.begin(), goodBytes.end() - 16), ""},
        {"the initialisation vector alone", std::vector<uint8_t>(goodBytes.begin(), goodBytes.begin() + 16),
         "too short"},
        {"binary inside", encoded(binary), "JSON"},
        {"a list, not an object", encoded("[1,2,3]"), "not a JSON object"},
        {"no save entry", encoded("{\"Other\":{\"crowns\":5}}"), "no \"SaveData\" entry"},
        {"the save entry a list", encoded("{\"SaveData\":[]}"), "\"SaveData\" is not an object"},
        {"the value a list", encoded("{\"SaveData\":{\"__type\":\"KV_SaveData\",\"value\":[]}}"),
         "no \"value\" object"},
        {"a huge egg list", withValue("eggItems", nlohmann::json(std::vector<nlohmann::json>(10001, egg))),
         "more than 10000 entries"},
        {"a huge quest list",
         withValue("activeQuests", nlohmann::json(std::vector<nlohmann::json>(200000, nlohmann::json::object()))),
         "more than 10000 entries"},
        {"crowns beyond 64 bits", withCrowns("123456789012345678901234567890"), "does not fit in 32 bits"},
        {"crowns beyond any number", withCrowns("1e400"), "crowns"},
        {"crowns negative zero point five", withCrowns("-0.5"), "whole number"},
        {"play time beyond a float", withValue("totalPlayTime", 1e300), "out of range"},
        {"a folder in the file's place", {'x'}, "not a file", true},
        {"empty file", {}, "empty"},
        {"truncated", std::vector<uint8_t>(goodBytes.begin(), goodBytes.begin() + 37), "blocks"},
        {"tampered", tampered, "padding"},
        {"wrong password", KV_SaveCodec::Encode(good, "another password").value, "wrong password"},
        {"not gzip inside", independent::Encrypt(std::vector<uint8_t>(good.begin(), good.end()), kPassword), "gzip"},
        {"not JSON", KV_SaveCodec::Encode("{\"SaveData\":", kPassword).value, "JSON"},
        {"wrong type", KV_SaveCodec::Encode(wrongType, kPassword).value, "KV_Other"},
        {"wrong field type",
         KV_SaveCodec::Encode(std::string(good).replace(good.find("\"crowns\":4321"), 13, "\"crowns\":true"), kPassword)
             .value,
         "crowns"},
        {"nested a million deep", KV_SaveCodec::Encode("{\"SaveData\":" + std::string(1'000'000, '['), kPassword).value,
         "too deeply"},
    };
    for (const Case& c : cases) {
        PersistenceWorld w;
        const std::filesystem::path written = c.folder ? w.SaveFile() / "inside" : w.SaveFile();
        std::filesystem::create_directories(written.parent_path());
        WriteBytes(written, c.bytes);
        w.StartUp(false);
        auto log = TakeLog();
        auto aside = w.folder.Names(w.SaveFile().filename().string() + ".unreadable-");
        ASSERT_EQ(aside.size(), 1u) << c.name;
        const std::filesystem::path kept = c.folder ? w.folder / aside[0] / "inside" : w.folder / aside[0];
        EXPECT_EQ(ReadBytes(kept), c.bytes) << c.name << ": the unreadable bytes are kept as they were";
        EXPECT_TRUE(Contains(log, "cannot be read")) << c.name;
        EXPECT_TRUE(Contains(log, c.reason)) << c.name;
        EXPECT_TRUE(Contains(log, aside[0])) << c.name << ": the log says where it went";
        EXPECT_TRUE(Contains(log, "NO KEY FOUNDED")) << c.name << ": the game starts as with no save";
        EXPECT_EQ(w.pm->saveData.crowns, 100) << c.name;
        EXPECT_EQ(w.titleCalls, 1) << c.name;

        w.pm->SaveGame();
        EXPECT_EQ(ReadBytes(kept), c.bytes) << c.name << ": a later save leaves it alone";
        EXPECT_EQ(w.ReadLocal().crowns, 100) << c.name;
    }
}

TEST(PersistenceLoad, AFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    PersistenceWorld w;
    // A file that reads as empty and sits where nothing can be renamed or created.
    w.pm->settings.folder = "/proc/self";
    w.pm->settings.fileName = "status";
    w.StartUp(false);
    EXPECT_TRUE(Contains(TakeLog(), "cannot be moved aside"));
    w.pm->saveData.crowns = 1;
    w.pm->SaveGame();
    auto log = TakeLog();
    EXPECT_TRUE(Contains(log, "is not written, to keep the unreadable save file"));
    EXPECT_FALSE(Contains(log, "could not be written")) << "no write is even tried";
}

TEST(PersistenceLoad, AnOlderFileLoadsWithTheMissingFieldsFresh) {
    PersistenceWorld w;
    nlohmann::json doc = nlohmann::json::parse(KV_SaveSerializer::ToText(SomeProgress()));
    auto& value = doc["SaveData"]["value"];
    for (const char* field : {"hasWatchedRateUsPopup", "totalPlayTime", "activeQuests", "questEggID", "lastDate"})
        value.erase(field);
    value["eggItems"][0].erase("notified");
    WriteBytes(w.SaveFile(), KV_SaveCodec::Encode(doc.dump(), kPassword).value);
    w.StartUp(false);
    auto log = TakeLog();
    EXPECT_TRUE(Contains(log, "PERSISTENCE: Loading LOCAL data"));
    EXPECT_TRUE(Contains(log, "older version"));
    const KV_SaveData& r = w.pm->saveData;
    EXPECT_EQ(r.crowns, 4321) << "what the file holds is kept";
    EXPECT_EQ(r.activeQuests.size(), 3u) << "missing quests are drawn as for a fresh game";
    EXPECT_NE(r.questEggID, 0);
    EXPECT_EQ(r.eggItems.front().remainingTime, 600) << "no date: no time counted as passed";
    EXPECT_FALSE(r.eggItems.front().notified);
    EXPECT_EQ(w.titleCalls, 1);
}

TEST(PersistenceLoad, NumbersOutOfRangeInTheFileArePlayedAtTheirNearestAllowedValue) {
    PersistenceWorld w;
    KV_SaveData r = SomeProgress();
    r.crowns = -40;
    r.misteryEggs = -2;
    r.gamesPlayed = -1;
    r.dragonPersistence[6].highscore = std::numeric_limits<int32_t>::max();
    w.WriteLocal(r);
    w.StartUp(false);
    auto log = TakeLog();
    EXPECT_TRUE(Contains(log, "PERSISTENCE: Loading LOCAL data"));
    EXPECT_TRUE(Contains(log,
                         "outside their range, set to the nearest allowed value: crowns -40 to 0, "
                         "dragonPersistence[6].highscore 2147483647 to 999999999, misteryEggs -2 to 0, "
                         "gamesPlayed -1 to 0"));
    const KV_SaveData& loaded = w.pm->saveData;
    EXPECT_EQ(loaded.crowns, 0);
    EXPECT_EQ(loaded.misteryEggs, 0);
    EXPECT_EQ(loaded.gamesPlayed, 0);
    EXPECT_EQ(loaded.GetHighscore(), KV_DragonPersistence::kMaxScore) << "a highscore + 1 stays in range";
    EXPECT_EQ(loaded.eggItems.size(), 1u) << "the rest of the file is kept";
}

TEST(PersistenceLoad, NoSaveIsWrittenBeforeTheStartUpLoad) {
    PersistenceWorld w;
    w.WriteLocal(SomeProgress());
    const auto before = ReadBytes(w.SaveFile());
    w.pm->SaveGame();  // too early: the record still holds the fresh game
    EXPECT_EQ(ReadBytes(w.SaveFile()), before);
    EXPECT_TRUE(Contains(TakeLog(), "not been loaded yet"));
}

TEST(PersistenceLoad, CurrentDragonBeyondTheRegistryFliesTheFirstDragon) {
    struct Case {
        int32_t stored, flies;
        bool logged;
    };
    for (const Case& c : {Case{80, 1, true}, Case{67, 67, false}, Case{5, 5, false}}) {
        PersistenceWorld w;
        KV_SaveData r = SomeProgress();
        r.currentDragonID = c.stored;
        w.WriteLocal(r);
        w.StartUp(false);
        EXPECT_EQ(w.currentDragon, c.flies) << c.stored;
        EXPECT_EQ(w.pm->saveData.currentDragonID, c.stored) << "the stored id is not changed";
        EXPECT_EQ(Contains(TakeLog(), "DRAGON ID > DRAGON COUNT -> Dragon ID will be zero."), c.logged) << c.stored;
    }
}

}  // namespace

namespace {

TEST(PersistenceLoad, TheAuthoredContentFeedsAFreshRecord) {
    ScratchDataFolder folder("korvalen-authored");
    Runtime rt;
    ASSERT_TRUE(KV_Database::Load(KV_Database::DefaultContentDir()).ok());
    PlatformServices::Get().Configure({folder.path(), {}, true, 1, false, {}});
    auto& pm = GameObject::Create("Persistence").AddComponent<KV_PersistenceManager>();
    const KV_SaveData& r = pm.saveData;
    EXPECT_EQ(r.activeQuests.size(), 3u);
    for (const KV_ActiveQuest& q : r.activeQuests) EXPECT_NE(pm.GetQuest(q.questID), nullptr);
    EXPECT_NE(KV_Database::Get().FindEgg(r.questEggID), nullptr);
    for (int32_t id : {r.dailyOfferEgg1ID, r.dailyOfferEgg2ID, r.dailyOfferEgg3ID, r.freeOfferEgg1ID})
        EXPECT_NE(KV_Database::Get().FindEgg(id), nullptr) << id;
    EXPECT_TRUE(r.dailyOfferEgg1ID != r.dailyOfferEgg2ID && r.dailyOfferEgg2ID != r.dailyOfferEgg3ID &&
                r.dailyOfferEgg1ID != r.dailyOfferEgg3ID);
    KV_Database::Reset();
}

}  // namespace
