#pragma once
// The content registry: every content record of the game, loaded once from the JSON files of the
// content folder and read-only afterwards. Records refer to each other through pointers into the
// database's own lists, so the database is neither copied nor moved once built.

#include <filesystem>
#include <memory>
#include <vector>

#include "collection/KV_Egg.h"
#include "collection/KV_Nest.h"
#include "dragon/KV_Dragon.h"
#include "dragon/KV_Skill.h"
#include "meta/KV_CrownsPack.h"
#include "meta/KV_ProgressTree.h"
#include "meta/KV_Quest.h"
#include "content/KV_ContentError.h"
#include "platform/core/Result.h"
#include "powerups/KV_PowerUp.h"
#include "presentation/KV_AudioClip.h"
#include "presentation/KV_ParticleEffect.h"
#include "world/KV_Chest.h"
#include "world/KV_Royal.h"
#include "world/KV_Theme.h"
#include "world/KV_World.h"

class KV_Database {
public:
    KV_Database() = default;
    KV_Database(const KV_Database&) = delete;
    KV_Database& operator=(const KV_Database&) = delete;

    // The registry's ten lists, in order.
    std::vector<KV_Dragon> dragons;
    std::vector<KV_Skill> skills;
    std::vector<KV_Egg> eggs;
    std::vector<KV_PowerUp> powerUps;
    std::vector<KV_CrownsPack> crownsPacks;  ///< smallest to largest
    std::vector<KV_World> worlds;
    std::vector<KV_Theme> themes;
    std::vector<KV_Nest> nests;
    std::vector<KV_Quest> quests;
    std::vector<KV_ProgressTree> progressTrees;  ///< one tree, shared by all dragons

    // Content the scenes and managers refer to beside the registry.
    std::vector<KV_Royal> royals;
    std::vector<KV_Chest> chests;
    std::vector<KV_AudioClip> audioClips;
    std::vector<KV_ParticleEffect> particleEffects;
    std::vector<const KV_Egg*> dailyEggs;  ///< pool of the daily offers, the quest egg and free offers

    // Exact look-ups: nullptr when no record carries the id or name.
    const KV_Dragon* FindDragon(int32_t id) const;
    const KV_Skill* FindSkill(int32_t id) const;
    const KV_Egg* FindEgg(int32_t id) const;
    const KV_PowerUp* FindPowerUp(int32_t id) const;
    const KV_World* FindWorld(int32_t id) const;
    const KV_Theme* FindTheme(int32_t id) const;
    const KV_Quest* FindQuest(int32_t id) const;
    const KV_Royal* FindRoyal(int32_t id) const;
    const KV_Chest* FindChest(int32_t id) const;
    const KV_AudioClip* FindAudioClip(std::string_view name) const;
    const KV_ParticleEffect* FindParticleEffect(std::string_view name) const;

    /// The dragon look-up of the game: the first dragon with `ID` when 0 < ID <= the number of
    /// dragons, otherwise the first dragon of the list. Null only when there are no dragons.
    const KV_Dragon* GetDragon(int32_t ID) const;
    /// Dragons of one type in ascending id (the selection screen then puts unlocked ones first).
    std::vector<const KV_Dragon*> DragonsOfType(DragonType type) const;
    /// The first dragon of the list that flies with `type`, or null.
    const KV_Dragon* FirstDragonFlying(ControllerType type) const;
    /// The egg look-up of the game: the first egg with `ID` when 1 <= ID <= the number of eggs,
    /// otherwise the first egg. Null only when there are no eggs.
    const KV_Egg* GetEgg(int32_t ID) const;
    /// The one progression tree (an empty one when the content has none).
    const KV_ProgressTree& progressTree() const;

    // The loaded content of the process.
    /// ok() when every rule holds; else `error` counts the problems and quotes the first, and
    /// `errors` lists them all.
    struct LoadResult : Result {
        std::vector<KV_ContentError> errors;
    };
    /// Loads and checks the content folder; on success it becomes what Get() returns. Each
    /// problem is logged as "file: record: rule" and the previous content stays in place.
    /// With `assetsDir`, every picture the content names must exist under assetsDir/sprites.
    static LoadResult Load(const std::filesystem::path& contentDir, const std::filesystem::path& assetsDir = {});
    static bool IsLoaded();
    /// The loaded content; before a successful Load an empty database (and an error is logged).
    static const KV_Database& Get();
    /// Makes `database` the loaded content (tests build small ones by hand).
    static void Install(std::unique_ptr<KV_Database> database);
    /// Forgets the loaded content (tests).
    static void Reset();

    /// The content and assets folders of the source tree.
    static std::filesystem::path DefaultContentDir();
    static std::filesystem::path DefaultAssetsDir();
};
