#pragma once
// The content rules the game relies on, checked over a loaded database, its localization tables
// and the pictures it names. Each broken rule becomes one "file: record: rule" error.

#include <filesystem>
#include <string>
#include <vector>

#include "content/KV_ContentError.h"
#include "content/KV_Database.h"

struct KV_ValidationOptions {
    std::filesystem::path assetsDir;  ///< holds sprites/
    bool checkSprites = true;         ///< every named picture exists under assetsDir/sprites
    bool parseSprites = true;         ///< ... and reads as an SVG the renderer can draw
    bool checkLocalization = true;    ///< every key used is in every language of contentDir/localization
    /// Also the names the game code asks for (KV_RequestedNames: sounds, effects, screen texts and
    /// pictures), not only those the records use. Small test contents turn it off.
    bool requestedNames = true;
};

class KV_ContentValidator {
public:
    // Fixed sizes of the save record and the screens.
    static constexpr int32_t SavedDragonCount = 67;  ///< per-dragon entries in the save
    static constexpr int32_t SavedWorldCount = 8;    ///< explored flags in the save
    static constexpr int32_t NestCount = 10;
    static constexpr int32_t CrownsPackCount = 6;
    static constexpr int32_t EggCount = 13;  ///< six rarity eggs, then seven type eggs

    KV_ContentValidator(const KV_Database& db, std::filesystem::path contentDir, KV_ValidationOptions options);

    /// Runs every check; an empty result means the content is sound.
    std::vector<KV_ContentError> Validate();

private:
    void CheckDragons();
    void CheckSkills();
    void CheckEggs();
    void CheckPowerUps();
    void CheckWorlds();
    void CheckTileTemplate(const KV_World& world);
    void CheckThemes();
    void CheckRoyalsAndChests();
    void CheckQuests();
    void CheckProgressTree();
    void CheckStore();
    void CheckSounds();
    void CheckEffects();
    void CheckLocalization();
    void CheckSprites();

    void Fail(const std::string& file, const std::string& record, const std::string& rule);
    /// "<what> <id>", how a record is named in a report.
    static std::string Label(const char* what, int32_t id);
    /// True when some dragon flies with a skill of this id.
    bool SkillInUse(int32_t skillId) const;

    const KV_Database& db_;
    std::filesystem::path contentDir_;
    KV_ValidationOptions options_;
    std::vector<KV_ContentError> errors_;
};

/// Loads and checks a content folder and the pictures it names under assetsDir/sprites, printing
/// each failure as "file: record: rule". Returns 0 when everything is sound, 1 otherwise
/// (the program's --validate-content).
int RunContentValidation(const std::filesystem::path& contentDir, const std::filesystem::path& assetsDir);
