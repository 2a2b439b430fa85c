#pragma once
// Reads the JSON files of a content folder into a KV_Database. Records refer to each other by
// integer id (sounds by name); the loader resolves every reference once, into pointers into the
// database's lists. Every problem of shape or reference is collected as "file: record: rule";
// the content rules themselves are checked afterwards by KV_ContentValidator.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/KV_ContentError.h"
#include "content/KV_Database.h"
#include "content/KV_RecordReader.h"

class KV_ContentLoader {
public:
    explicit KV_ContentLoader(std::filesystem::path contentDir);

    /// Reads every content file. Always returns a database; when errors() is not empty it is
    /// incomplete and must not be used by the game.
    std::unique_ptr<KV_Database> Load();
    const std::vector<KV_ContentError>& errors() const { return errors_; }

    // The files of a content folder.
    static constexpr const char* AudioClipsFile = "audio_clips.json";
    static constexpr const char* EffectsFile = "effects.json";
    static constexpr const char* SkillsFile = "skills.json";
    static constexpr const char* DragonsFile = "dragons.json";
    static constexpr const char* EggsFile = "eggs.json";
    static constexpr const char* PowerUpsFile = "powerups.json";
    static constexpr const char* CrownsPacksFile = "crowns_packs.json";
    static constexpr const char* ChestsFile = "chests.json";
    static constexpr const char* RoyalsFile = "royals.json";
    static constexpr const char* ThemesFile = "themes.json";
    static constexpr const char* WorldsFile = "worlds.json";
    static constexpr const char* NestsFile = "nests.json";
    static constexpr const char* QuestsFile = "quests.json";
    static constexpr const char* ProgressTreeFile = "progress_tree.json";
    static constexpr const char* DailyEggsFile = "daily_eggs.json";

private:
    using Json = nlohmann::json;

    /// Parses one file; false (with an error naming the line) when it is missing or not JSON.
    bool ReadFile(const char* file, Json& out);
    /// For a file holding a list of records: runs `parse(reader)` on each, labelled "<what> entry i"
    /// until the record names itself, then reports its unknown fields.
    template <class Parse>
    void ForEachRecord(const char* file, const char* what, Parse&& parse);

    void LoadAudioClips(KV_Database& db);
    void LoadEffects(KV_Database& db);
    void LoadSkills(KV_Database& db);
    void LoadDragons(KV_Database& db);
    void LoadEggs(KV_Database& db);
    void LoadPowerUps(KV_Database& db);
    void LoadCrownsPacks(KV_Database& db);
    void LoadChests(KV_Database& db);
    void LoadRoyals(KV_Database& db);
    void LoadThemes(KV_Database& db);
    void LoadWorlds(KV_Database& db);
    void ReadTileTemplate(KV_RecordReader reader, KV_TileTemplate& tile, const KV_Database& db);
    void LoadNests(KV_Database& db);
    void LoadQuests(KV_Database& db);
    void LoadProgressTree(KV_Database& db);
    void LoadDailyEggs(KV_Database& db);

    /// A sound referenced by name; nullptr (and an error) when no record has that name.
    const KV_AudioClip* ReadClip(KV_RecordReader& reader, std::string_view key, const KV_Database& db, bool required);
    std::vector<const KV_AudioClip*> ReadClips(KV_RecordReader& reader, std::string_view key, const KV_Database& db);
    /// A record of `list` referenced by id; nullptr (and an error) when no record has that id.
    template <class T>
    const T* ReadRef(KV_RecordReader& reader, std::string_view key, const std::vector<T>& list, const char* what);
    template <class T>
    std::vector<const T*> ReadRefs(KV_RecordReader& reader, std::string_view key, const std::vector<T>& list,
                                   const char* what, bool required = true);

    std::filesystem::path dir_;
    std::vector<KV_ContentError> errors_;
};
