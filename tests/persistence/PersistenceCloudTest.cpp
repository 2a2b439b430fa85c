/*
 * Checks how the local save file and the cloud copy work together at start, while saving and on
 * leaving. At a signed-in start the two records are compared by dragon levels, then eggs, then
 * crowns, and the winner is taken whole and written to the local file. If the cloud cannot be
 * opened, read or understood, the local save is loaded unchanged. Saving writes the local file
 * first and then sends the same text to the cloud, whose answers arrive some frames later. The
 * tests plant both copies, cause failures through FolderSavedGames or the file system, and follow
 * the path taken through the log.
 */
#include <gtest/gtest.h>

#include <functional>

#include "persistence/KV_SaveCodec.h"
#include "persistence/PersistenceWorld.h"
#include "support/TestFolder.h"

namespace {

// A record with the given total dragon levels, egg count and crowns; `marker` tells the copies apart.
KV_SaveData Copy(int levels, int eggs, int crowns, int marker) {
    KV_SaveData r;
    // Cleared by hand so that a record asked for with 0 levels really has none, whatever a new
    // record starts with.
    r.dragonPersistence[0].dragonShards = 0;
    // The levels are dealt out ten to a dragon: 12 gives 10 to the first and 2 to the second. The
    // index is not checked, so the total must fit the dragons in the record.
    for (int i = 0; levels > 0; ++i, levels -= 10) r.dragonPersistence[size_t(i)].dragonShards = std::min(levels, 10);
    for (int i = 0; i < eggs; ++i) r.eggItems.push_back({1, 3600, -1, 1, false});
    r.crowns = crowns;
    // gamesPlayed plays no part in choosing the winner, so it can carry the marker that tells
    // which copy was loaded.
    r.gamesPlayed = marker;
    r.hasPlayed = true;
    return r;
}

const int kLocal = 1, kCloud = 2;
const char* kMergeLines[] = {"LOCAL had more dragons", "CLOUD had more dragons", "LOCAL had more eggs",
                             "CLOUD had more eggs",    "LOCAL had more crowns",  "CLOUD had more crowns",
                             "LOCAL didnt exist"};

// Counts which of the merge messages occur, not how often: a message logged twice still counts
// once. A result of 1 means a single reason was given for the choice.
int MergeLinesIn(const std::vector<std::string>& log) {
    int n = 0;
    for (const char* line : kMergeLines) n += Contains(log, line) ? 1 : 0;
    return n;
}

TEST(PersistenceCloud, TheMergeKeepsTheWholeRecordThatWinsByLevelsThenEggsThenCrowns) {
    struct Side {
        int levels, eggs, crowns;
    };
    struct Case {
        const char* name;
        Side local, cloud;
        int winner;
        const char* line;
    };
    // The losing side is often far ahead on a lower criterion, such as 900 crowns against 10, to
    // show that a later one is looked at only on a tie. With all three equal the local copy stays,
    // under the message about crowns.
    const Case cases[] = {
        {"more levels win over eggs and crowns",
         {12, 1, 10},
         {11, 9, 900},
         kLocal,
         "READING: LOCAL had more dragons. LOADING LOCAL SAVE"},
        {"the cloud with more levels",
         {11, 9, 900},
         {12, 1, 10},
         kCloud,
         "READING: CLOUD had more dragons. LOADING CLOUD SAVE"},
        {"equal levels, local more eggs",
         {12, 5, 10},
         {12, 4, 900},
         kLocal,
         "READING: LOCAL had more eggs. LOADING LOCAL SAVE"},
        {"equal levels, cloud more eggs despite fewer crowns",
         {12, 4, 900},
         {12, 5, 10},
         kCloud,
         "READING: CLOUD had more eggs. LOADING CLOUD SAVE"},
        {"equal crowns keep the local copy",
         {12, 4, 300},
         {12, 4, 300},
         kLocal,
         "READING: LOCAL had more crowns. LOADING LOCAL SAVE"},
        {"the cloud with more crowns",
         {12, 4, 200},
         {12, 4, 300},
         kCloud,
         "READING: CLOUD had more crowns. LOADING CLOUD SAVE"},
        {"the local copy with more crowns",
         {12, 4, 300},
         {12, 4, 200},
         kLocal,
         "READING: LOCAL had more crowns. LOADING LOCAL SAVE"},
    };
    for (const Case& c : cases) {
        PersistenceWorld w;
        // Both copies are in place before the start, because the comparison happens during it.
        w.WriteLocal(Copy(c.local.levels, c.local.eggs, c.local.crowns, kLocal));
        w.WriteCloud(Copy(c.cloud.levels, c.cloud.eggs, c.cloud.crowns, kCloud));
        w.StartUp(true);
        auto log = TakeLog();
        EXPECT_TRUE(Contains(log, "User logged in succesfully!")) << c.name;
        EXPECT_TRUE(Contains(log, "PERSISTENCE ►  Saved game opened successfully!")) << c.name;
        EXPECT_TRUE(Contains(log, c.line)) << c.name;
        EXPECT_EQ(MergeLinesIn(log), 1) << c.name;
        EXPECT_TRUE(Contains(log, "PERSISTENCE: Loading LOCAL data")) << c.name;
        // The winner is built again from the table, so crowns and eggs can be checked against one
        // whole side.
        const KV_SaveData winner = c.winner == kLocal ? Copy(c.local.levels, c.local.eggs, c.local.crowns, kLocal)
                                                      : Copy(c.cloud.levels, c.cloud.eggs, c.cloud.crowns, kCloud);
        EXPECT_EQ(w.pm->saveData.gamesPlayed, c.winner) << c.name;
        EXPECT_EQ(w.pm->saveData.crowns, winner.crowns) << c.name << ": fields are never mixed";
        EXPECT_EQ(w.pm->saveData.eggItems.size(), winner.eggItems.size()) << c.name;
        EXPECT_EQ(w.ReadLocal().gamesPlayed, c.winner) << c.name << ": the file holds the chosen copy";
        // The title must be reached once, neither skipped nor entered a second time after the
        // cloud has answered.
        EXPECT_EQ(w.titleCalls, 1) << c.name;
    }
}

TEST(PersistenceCloud, AnEmptyCloudCopyLoadsTheLocalFileUnchanged) {
    PersistenceWorld w;
    w.WriteLocal(Copy(5, 2, 300, kLocal));
    const auto before = ReadBytes(w.SaveFile());
    w.WriteCloudText("");
    w.StartUp(true);
    auto log = TakeLog();
    // Comparing bytes is stricter than comparing fields, since it also notices a file rewritten
    // with the same content.
    EXPECT_EQ(ReadBytes(w.SaveFile()), before);
    EXPECT_EQ(w.pm->saveData.gamesPlayed, kLocal);
    EXPECT_EQ(MergeLinesIn(log), 0);
    EXPECT_FALSE(Contains(log, "READING:"));
}

TEST(PersistenceCloud, WithoutALocalSaveTheCloudCopyIsTaken) {
    PersistenceWorld w;
    w.WriteCloud(Copy(20, 3, 50, kCloud));
    w.StartUp(true);
    EXPECT_TRUE(Contains(TakeLog(), "READING: LOCAL didnt exist, but there was a CLOUD save. LOADING CLOUD SAVE"));
    EXPECT_EQ(w.pm->saveData.gamesPlayed, kCloud);
    // The cloud record must also reach the local file, so that the next start finds it even when
    // signed out.
    EXPECT_EQ(w.ReadLocal().gamesPlayed, kCloud);
}

TEST(PersistenceCloud, AnUnreadableLocalFileIsKeptAsideWhenTheCloudCopyIsTaken) {
    PersistenceWorld w;
    // Five bytes are less than the 16-byte random vector a save file begins with, so they cannot
    // be decoded.
    WriteBytes(w.SaveFile(), {1, 2, 3, 4, 5});
    w.WriteCloud(Copy(20, 3, 50, kCloud));
    w.StartUp(true);
    // The unreadable file is renamed and not overwritten; exactly one file with this prefix must
    // remain beside the new save.
    EXPECT_EQ(w.folder.Names(w.SaveFile().filename().string() + ".unreadable-").size(), 1u);
    EXPECT_EQ(w.pm->saveData.gamesPlayed, kCloud);
}

TEST(PersistenceCloud, ACloudCopyThatCannotBeReadNeverReplacesTheLocalFile) {
    // The texts fail at different stages: not JSON, JSON cut short, a wrong type name, a wrong
    // type of field, nesting a million levels deep, and a valid record padded beyond the size
    // limit.
    const std::string texts[] = {
        "not a save at all",
        "{\"SaveData\":{\"__type\":\"KV_SaveData\",\"value\":{\"crowns\":",
        nlohmann::json{{"SaveData", {{"__type", "KV_Settings"}, {"value", nlohmann::json::object()}}}}.dump(),
        nlohmann::json{{"SaveData", {{"__type", "KV_SaveData"}, {"value", {{"crowns", "many"}}}}}}.dump(),
        "{\"SaveData\":" + std::string(1'000'000, '{'),
        // A winning copy, but larger than a save file may hold: once written, neither copy could be read.
        KV_SaveSerializer::ToText(Copy(20, 3, 50, kCloud)) + std::string(KV_SaveCodec::kMaxTextSize, ' '),
    };
    for (const std::string& text : texts) {
        PersistenceWorld w;
        w.WriteLocal(Copy(1, 0, 10, kLocal));  // a cloud copy that read would win on every count
        // Taken before the start, so the check below can tell whether the file was touched at all.
        const auto before = ReadBytes(w.SaveFile());
        w.WriteCloudText(text);
        w.StartUp(true);
        auto log = TakeLog();
        const std::string name = text.substr(0, 60);
        EXPECT_TRUE(Contains(log, "KEEPING LOCAL SAVE")) << name;
        EXPECT_EQ(ReadBytes(w.SaveFile()), before) << name << ": the local file is as it was";
        EXPECT_EQ(w.pm->saveData.gamesPlayed, kLocal) << name;
        EXPECT_EQ(w.titleCalls, 1) << name;
    }

    // The same kind of broken copy without a local save: the game begins with a new record of 100
    // crowns, and the start writes no file for it.
    PersistenceWorld w;
    w.WriteCloudText(texts[0]);
    w.StartUp(true);
    EXPECT_TRUE(Contains(TakeLog(), "CLOUD data cannot be read"));
    EXPECT_FALSE(std::filesystem::exists(w.SaveFile())) << "no local save and a broken cloud copy: a fresh game";
    EXPECT_EQ(w.pm->saveData.crowns, 100);
}

TEST(PersistenceCloud, FailedCloudStepsFallBackToTheLocalFile) {
    struct Case {
        const char* name;
        // A pointer to a member names the step that is to fail; the text stored in that member
        // comes back as the error.
        std::string FolderSavedGames::*fail;
        const char* line;
    };
    const Case cases[] = {
        {"open", &FolderSavedGames::failOpen, "PERSISTENCE ►  Open saved game failed with error: no network"},
        {"read", &FolderSavedGames::failRead, "READING: COULD NOT READ CLOUD DATA, LOADING LOCAL"},
    };
    for (const Case& c : cases) {
        PersistenceWorld w;
        w.WriteLocal(Copy(3, 1, 70, kLocal));
        // With 30 levels against 3 this copy would win if it were read, so the local marker at the
        // end proves the fallback.
        w.WriteCloud(Copy(30, 1, 70, kCloud));
        (w.cloud->*c.fail) = "no network";
        w.StartUp(true);
        auto log = TakeLog();
        EXPECT_TRUE(Contains(log, c.line)) << c.name;
        EXPECT_TRUE(Contains(log, "PERSISTENCE: Loading LOCAL data")) << c.name;
        EXPECT_EQ(w.pm->saveData.gamesPlayed, kLocal) << c.name;
        EXPECT_EQ(w.titleCalls, 1) << c.name;
    }

    PersistenceWorld w;
    w.WriteLocal(Copy(3, 1, 70, kLocal));
    // The read step is called directly with a saved game marked as not open, which an ordinary
    // start would not hand to it here. It too must load the local file.
    w.pm->ReadSavedGame(SavedGame{KV_PersistenceManager::kSavedGameName, false});
    EXPECT_TRUE(Contains(TakeLog(), "READING: COULD NOT OPEN CLOUD DATA, LOADING LOCAL"));
    EXPECT_EQ(w.pm->saveData.gamesPlayed, kLocal);
}

TEST(PersistenceCloud, ASignedInSaveWritesTheLocalFileThenTheSaveTextToTheCloud) {
    PersistenceWorld w;
    w.StartUp(true);
    w.pm->saveData.crowns = 999;
    // Empties the log, so the writes counted below belong to this save and not to the start.
    TakeLog();
    w.pm->SaveGame();
    // The local file is written within the call, but the cloud part still waits for its answers,
    // so the save counts as running until frames have passed.
    EXPECT_TRUE(w.pm->isSaving);
    w.Frames(5);
    auto log = TakeLog();
    int localWrites = 0;
    for (auto& line : log) localWrites += line.find("PERSITENCE: Save LOCAL data") != std::string::npos;
    EXPECT_EQ(localWrites, 2) << "once in SaveGame, once before the cloud write";
    EXPECT_TRUE(Contains(log, "PERSISTENCE ►  Cloud Saved Game Data has been written successfully!"));
    KV_SaveFile::RawRead local = w.pm->File().ReadText();
    ASSERT_TRUE(local.exists && local.ok()) << local.error;
    auto cloud = ReadBytes(w.CloudFile());
    // The local file is decoded before the comparison and the cloud file is taken as it lies,
    // because the cloud copy is neither compressed nor encrypted.
    EXPECT_EQ(std::string(cloud.begin(), cloud.end()), local.text) << "the cloud holds the plain save text";
    EXPECT_EQ(w.ReadLocal().crowns, 999);
}

TEST(PersistenceCloud, FailedCloudSavesKeepTheLocalSave) {
    {
        PersistenceWorld w;
        w.StartUp(true);
        // Set after the start, so only the save meets the failure and not the opening done while
        // starting.
        w.cloud->failOpen = "offline";
        w.pm->saveData.crowns = 555;
        w.pm->SaveGame();
        w.Frames(5);
        EXPECT_TRUE(Contains(TakeLog(), "Open saved game failed with error: offline"));
        EXPECT_EQ(w.ReadLocal().crowns, 555);
        EXPECT_FALSE(std::filesystem::exists(w.CloudFile()));
    }
    {
        PersistenceWorld w;
        w.StartUp(true);
        w.cloud->failWrite = "quota exceeded";
        w.pm->SaveGame();
        w.Frames(5);
        EXPECT_TRUE(Contains(TakeLog(), "PERSISTENCE ►  Writing saved game data failed with error: quota exceeded"));
        // A failed write must leave no cloud file behind, not even a partial one under the final
        // name.
        EXPECT_FALSE(std::filesystem::exists(w.CloudFile()));
    }
    {
        PersistenceWorld w;
        w.StartUp(true);
        // Goes straight to the write step with a saved game marked as not open, which must be
        // noticed before its one byte reaches the cloud copy.
        w.pm->WriteSavedGame(SavedGame{KV_PersistenceManager::kSavedGameName, false}, std::vector<uint8_t>{'x'});
        w.Frames(5);
        EXPECT_TRUE(
            Contains(TakeLog(), "PERSISTENCE ►  The Saved Game is not open, trying to opening it again and save."));
        EXPECT_FALSE(std::filesystem::exists(w.CloudFile()));
    }
}

TEST(PersistenceCloud, SignedOutTheCloudIsNeverTouched) {
    PersistenceWorld w;
    // This copy would beat a new record on levels, so staying at 100 crowns shows that it was not
    // read.
    w.WriteCloud(Copy(30, 1, 70, kCloud));
    const auto cloudBefore = ReadBytes(w.CloudFile());
    w.StartUp(false);
    w.pm->SaveGame();
    w.Frames(5);
    EXPECT_EQ(w.pm->saveData.crowns, 100);
    EXPECT_EQ(ReadBytes(w.CloudFile()), cloudBefore);
    EXPECT_FALSE(Contains(TakeLog(), "Saved game opened"));
}

}  // namespace

namespace {

// The cloud folder itself at fault: the local file is the game's, whatever the cloud does.
TEST(PersistenceCloud, ABrokenCloudFolderNeverTouchesTheLocalSave) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(PersistenceWorld&)> spoil;
        const char* startLine;  // logged while starting, or null
        const char* saveLine;   // logged by a signed-in save
    };
    // Each case damages the folder with ordinary file operations, so the real error paths run and
    // not the failures set by hand elsewhere. A start line of null means that the damage does not
    // show until something is written.
    const Case cases[] = {
        {"a file where the cloud folder should be",
         [](PersistenceWorld& w) { WriteText(w.CloudFile().parent_path(), "not a folder"); },
         "Open saved game failed with error: cannot create", "Open saved game failed with error: cannot create"},
        {"a full cloud disk",
         [](PersistenceWorld& w) {
             fs::create_directories(w.CloudFile().parent_path());
             // On Linux each write to /dev/full fails for lack of space. The link takes the
             // temporary name the cloud copy is written under, so the write fails before any copy
             // is replaced.
             fs::create_symlink("/dev/full", w.CloudFile().string() + ".tmp");
         },
         nullptr, "Writing saved game data failed with error: cannot write"},
        {"a folder in the cloud copy's place",
         [](PersistenceWorld& w) { fs::create_directories(w.CloudFile() / "inside"); },
         "READING: COULD NOT READ CLOUD DATA, LOADING LOCAL",
         "Writing saved game data failed with error: cannot replace"},
        {"the cloud copy holding encrypted bytes",
         [](PersistenceWorld& w) {
             fs::create_directories(w.CloudFile().parent_path());
             // The local save is encrypted while the cloud expects plain text, so the start cannot
             // read this copy. The next save replaces it, which is why that one is expected to
             // succeed.
             fs::copy_file(w.SaveFile(), w.CloudFile());
         },
         "CLOUD data cannot be read", "Cloud Saved Game Data has been written successfully!"},
    };
    for (const Case& c : cases) {
        PersistenceWorld w;
        w.WriteLocal(Copy(3, 1, 70, kLocal));
        const auto before = ReadBytes(w.SaveFile());
        // Done after the local save exists, since one case copies it, and before the start that
        // has to cope with the damage.
        c.spoil(w);
        w.StartUp(true);
        auto log = TakeLog();
        if (c.startLine) {
            EXPECT_TRUE(Contains(log, c.startLine)) << c.name;
        }
        EXPECT_TRUE(Contains(log, "PERSISTENCE: Loading LOCAL data")) << c.name;
        EXPECT_EQ(ReadBytes(w.SaveFile()), before) << c.name << ": the local file is as it was";
        EXPECT_EQ(w.pm->saveData.gamesPlayed, kLocal) << c.name;
        EXPECT_EQ(w.titleCalls, 1) << c.name;

        // The second half makes an ordinary save with the damage still in place; the marker must
        // survive in the file next to the new crowns.
        w.pm->saveData.crowns = 4242;
        w.pm->SaveGame();
        w.Frames(5);
        EXPECT_TRUE(Contains(TakeLog(), c.saveLine)) << c.name;
        const KV_SaveData local = w.ReadLocal();
        EXPECT_EQ(local.crowns, 4242) << c.name << ": the local save goes on";
        EXPECT_EQ(local.gamesPlayed, kLocal) << c.name;
    }
}

}  // namespace

namespace {

// The record in the cloud copy (crowns -1 when there is none that reads).
int32_t CloudCrowns(const PersistenceWorld& w) {
    // The overload with an error code does not throw. A missing copy, or a folder in its place,
    // therefore gives -1, the same as text that cannot be parsed.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(w.CloudFile(), ec)) return -1;
    const std::vector<uint8_t> bytes = ReadBytes(w.CloudFile());
    KV_SaveData r;
    return KV_SaveSerializer::FromText(std::string(bytes.begin(), bytes.end()), r).ok() ? r.crowns : -1;
}

// Saves in a row, each asking for its cloud copy before the one before has reached the disk: the
// cloud ends with the last record, and every save hears once how its copy went.
TEST(PersistenceCloud, SavesInARowLeaveTheLastRecordInTheCloudAndEachIsToldOnce) {
    struct Case {
        const char* name;
        bool broken;
        const char* line;
        int32_t cloudCrowns;
    };
    const Case cases[] = {
        {"a working cloud", false, "Cloud Saved Game Data has been written successfully!", 703},
        {"a folder in the cloud copy's place", true, "Writing saved game data failed with error: cannot replace", -1},
    };
    for (const Case& c : cases) {
        PersistenceWorld w;
        w.StartUp(true);
        // The folder appears after the start, so the start is a normal one and only the three
        // saves run into it.
        if (c.broken) std::filesystem::create_directories(w.CloudFile() / "inside");
        TakeLog();
        for (int i = 1; i <= 3; ++i) {
            w.pm->saveData.crowns = 700 + i;
            w.pm->SaveGame();
            // A single frame lies between the saves, so they overlap and carry 701, 702 and 703.
            // The cloud must end with 703 even if the disk work finishes late.
            w.rt.Frame(0.1);  // no time for the disk between the saves
        }
        w.Frames(6);
        const auto log = TakeLog();
        // Three lines for three saves: a save overtaken by a newer one still gets its answer, and
        // none gets two.
        EXPECT_EQ(LinesWith(log, c.line), 3) << c.name;
        EXPECT_EQ(LinesWith(log, "Writing saved game data failed"), c.broken ? 3 : 0) << c.name;
        EXPECT_EQ(CloudCrowns(w), c.cloudCrowns) << c.name;
        EXPECT_EQ(w.ReadLocal().crowns, 703) << c.name << ": the local save never waits for the cloud";
    }
}

// The cloud copy is on its way to the disk when the game goes to the background or quits: both
// wait for it, as they wait for the local file.
TEST(PersistenceCloud, GoingToTheBackgroundAndQuittingWaitForTheCloudCopy) {
    struct Case {
        const char* name;
        std::function<void(PersistenceWorld&)> leave;
    };
    const Case cases[] = {
        {"to the background", [](PersistenceWorld& w) { w.pm->OnApplicationPause(true); }},
        {"quitting",
         [](PersistenceWorld& w) {
             Object::Destroy(w.pm);
             // The frame after the call lets the destruction take effect, so the wait for the disk
             // happens before the check.
             w.rt.Frame(0.1);
         }},
    };
    for (const Case& c : cases) {
        PersistenceWorld w;
        w.StartUp(true);
        w.pm->saveData.crowns = 808;
        w.pm->SaveGame();
        // Just enough frames for the open to be answered and the write to begin. The check follows
        // directly after leaving, so finding 808 means that leaving itself waited for the disk.
        for (int i = 0; i < PersistenceWorld::kAnswerFrames; ++i) w.rt.Frame(0.1);  // the open's answer
        c.leave(w);
        EXPECT_EQ(CloudCrowns(w), 808) << c.name;
    }
}

}  // namespace
