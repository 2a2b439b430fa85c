/*
 * Keeps one content database for the whole process and answers look-ups on it by searching its
 * lists from the front. Load() reads the folder, validates the result only if reading gave no
 * errors, and replaces the current database only when both steps succeed. Get() hands out that
 * database, or a lasting empty one when nothing is loaded. Load(), Install() and Reset() destroy
 * the database they replace, so references and record pointers taken from it must not be kept
 * across those calls.
 */
#include "content/KV_Database.h"

#include <algorithm>

#include "content/KV_ContentLoader.h"
#include "content/KV_ContentValidator.h"
#include "platform/core/GameFiles.h"
#include "platform/log/Log.h"
#include "presentation/KV_LogTags.h"

namespace {
// The static inside the function is built on first use, so it is ready even when called during
// start-up. Returning a reference lets callers replace or clear the pointer itself.
std::unique_ptr<KV_Database>& Loaded() {
    static std::unique_ptr<KV_Database> loaded;
    return loaded;
}

bool warnedUnloaded = false;  // asking before loading is logged once per load or reset

// A linear search in which the first match wins. The result points into the vector, so it holds
// only while the list is neither resized nor destroyed.
template <class T>
const T* FindById(const std::vector<T>& list, int32_t id) {
    auto it = std::find_if(list.begin(), list.end(), [id](const T& r) { return r.id == id; });
    return it == list.end() ? nullptr : &*it;
}

template <class T>
const T* FindByName(const std::vector<T>& list, std::string_view name) {
    // The comparison is exact, including upper and lower case.
    auto it = std::find_if(list.begin(), list.end(), [name](const T& r) { return r.name == name; });
    return it == list.end() ? nullptr : &*it;
}
}  // namespace

const KV_Dragon* KV_Database::FindDragon(int32_t id) const { return FindById(dragons, id); }
const KV_Skill* KV_Database::FindSkill(int32_t id) const { return FindById(skills, id); }
const KV_Egg* KV_Database::FindEgg(int32_t id) const { return FindById(eggs, id); }
const KV_PowerUp* KV_Database::FindPowerUp(int32_t id) const { return FindById(powerUps, id); }
const KV_World* KV_Database::FindWorld(int32_t id) const { return FindById(worlds, id); }
const KV_Theme* KV_Database::FindTheme(int32_t id) const { return FindById(themes, id); }
const KV_Quest* KV_Database::FindQuest(int32_t id) const { return FindById(quests, id); }
const KV_Royal* KV_Database::FindRoyal(int32_t id) const { return FindById(royals, id); }
const KV_Chest* KV_Database::FindChest(int32_t id) const { return FindById(chests, id); }
const KV_AudioClip* KV_Database::FindAudioClip(std::string_view name) const { return FindByName(audioClips, name); }
const KV_ParticleEffect* KV_Database::FindParticleEffect(std::string_view name) const {
    return FindByName(particleEffects, name);
}

const KV_Dragon* KV_Database::GetDragon(int32_t ID) const {
    if (dragons.empty()) return nullptr;
    // The id must pass a range test before the search. With three dragons of ids 1, 2 and 9,
    // GetDragon(9) gives the first dragon although FindDragon(9) finds a record; GetDragon(3)
    // passes the range, finds nothing and falls back too. Testing ID > 0 first keeps a negative id
    // from turning into a huge size_t.
    if (ID > 0 && static_cast<size_t>(ID) <= dragons.size())
        if (const KV_Dragon* dragon = FindDragon(ID)) return dragon;
    return &dragons.front();
}

const KV_Dragon* KV_Database::FirstDragonFlying(ControllerType type) const {
    for (const KV_Dragon& dragon : dragons)
        if (dragon.controlType == type) return &dragon;
    return nullptr;
}

std::vector<const KV_Dragon*> KV_Database::DragonsOfType(DragonType type) const {
    std::vector<const KV_Dragon*> result;
    for (const KV_Dragon& dragon : dragons)
        if (dragon.type == type) result.push_back(&dragon);
    // Sorts only the pointers; the dragons list keeps its order. Being stable, the sort leaves
    // dragons with equal ids in list order.
    std::stable_sort(result.begin(), result.end(),
                     [](const KV_Dragon* a, const KV_Dragon* b) { return a->id < b->id; });
    return result;
}

const KV_Egg* KV_Database::GetEgg(int32_t ID) const {
    if (eggs.empty()) return nullptr;
    // The same range test and fallback as in GetDragon, so an unknown id yields the first egg and
    // not null.
    if (ID >= 1 && static_cast<size_t>(ID) <= eggs.size())
        if (const KV_Egg* egg = FindEgg(ID)) return egg;
    return &eggs.front();
}

const KV_ProgressTree& KV_Database::progressTree() const {
    // The shared empty tree lives until the program ends, so the returned reference is valid even
    // without content.
    static const KV_ProgressTree empty;
    return progressTrees.empty() ? empty : progressTrees.front();
}

KV_Database::LoadResult KV_Database::Load(const std::filesystem::path& contentDir,
                                          const std::filesystem::path& assetsDir) {
    KV_ContentLoader loader(contentDir);
    std::unique_ptr<KV_Database> database = loader.Load();
    LoadResult result;
    result.errors = loader.errors();
    // Validation needs a completely read database; after a read error it would report follow-on
    // problems that stem from the missing records.
    if (result.errors.empty()) {
        KV_ValidationOptions options;
        options.assetsDir = assetsDir;
        // Without an assets folder there is nowhere to look for pictures, so the sprite check is
        // switched on only when a path was given.
        options.checkSprites = !assetsDir.empty();
        options.parseSprites = false;
        result.errors = KV_ContentValidator(*database, contentDir, options).Validate();
    }
    for (const KV_ContentError& error : result.errors) Log(LogTag::ContentError, error.ToString(), LogLevel::Error);
    // A single problem is quoted in full; three give "3 content problems, the first: ..." while
    // the errors list keeps them all.
    if (!result.errors.empty())
        result.error = result.errors.size() == 1
                           ? "a content problem: " + result.errors.front().ToString()
                           : std::to_string(result.errors.size()) +
                                 " content problems, the first: " + result.errors.front().ToString();
    if (result.ok()) {
        // The previous content is destroyed here. The local pointer is empty after the move, so
        // the log line below must read through Loaded().
        Loaded() = std::move(database);
        Log(LogTag::Content, "Loaded " + std::to_string(Loaded()->dragons.size()) + " dragons, " +
                                 std::to_string(Loaded()->worlds.size()) + " worlds from " + contentDir.string());
    }
    return result;
}

bool KV_Database::IsLoaded() { return Loaded() != nullptr; }

const KV_Database& KV_Database::Get() {
    static const KV_Database empty;
    if (!Loaded()) {
        // Only the first early request is logged; later ones return the empty database silently
        // until Reset() clears the flag.
        if (!warnedUnloaded)
            Log(LogTag::ContentError, "The content was asked for before it was loaded", LogLevel::Error);
        warnedUnloaded = true;
        return empty;
    }
    return *Loaded();
}

// Takes ownership without running the validator. Passing null leaves nothing loaded.
void KV_Database::Install(std::unique_ptr<KV_Database> database) { Loaded() = std::move(database); }

void KV_Database::Reset() {
    Loaded().reset();
    warnedUnloaded = false;
}

std::filesystem::path KV_Database::DefaultContentDir() { return GameFiles::Content(); }
std::filesystem::path KV_Database::DefaultAssetsDir() { return GameFiles::Assets(); }
