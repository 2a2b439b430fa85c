// Content rules of quests, the progression tree, the store, nests, daily eggs, sounds and effects.
#include <set>

#include "content/KV_ContentLoader.h"
#include "content/KV_ContentValidator.h"
#include "presentation/KV_RequestedNames.h"

namespace {
// Lists only the quest types that CheckQuests refuses, so a type added to the enum passes until it
// is named here.
bool Reported(QuestType type) {
    return type != QuestType::PlayGamesWithCertainDragonType && type != QuestType::PlayGamesWithCertainDragonRarity &&
           type != QuestType::PlayGamesWithCertainWorld;
}
}  // namespace

void KV_ContentValidator::CheckQuests() {
    const char* file = KV_ContentLoader::QuestsFile;
    // A failed rule does not end the check. The loop below still runs over whatever quests exist,
    // so one run can report several problems.
    if (db_.quests.size() < 3) Fail(file, "-", "the pool needs at least three quests (one of each difficulty a day)");
    std::set<int32_t> seen;
    for (const KV_Quest& q : db_.quests) {
        std::string record = Label("quest", q.id);
        // insert() yields false in its second part when the id is already in the set, so the first
        // record with an id passes and each later one is reported.
        if (!seen.insert(q.id).second) Fail(file, record, "the id is used twice");
        if (!Reported(q.type))
            Fail(file, record, "nothing reports " + std::string(ToString(q.type)) + ", so it never advances");
        const auto& o = q.objectivesByDifficulty;
        // Equal neighbours pass: 3, 3, 5 is accepted, while 3, 2, 5 fails because Medium falls
        // below Easy. With Easy above 0 and no fall after it, all three objectives are positive.
        if (o[0] <= 0 || o[1] < o[0] || o[2] < o[1])
            Fail(file, record, "objectives must be above 0 and not fall from Easy to Medium to Hard");
    }
}

void KV_ContentValidator::CheckProgressTree() {
    const char* file = KV_ContentLoader::ProgressTreeFile;
    // The early return matters because progressTree() hides a wrong count: it gives an empty tree
    // when there is none and the first tree when there are several. Going on would add a second,
    // misleading error or check just one of the trees.
    if (db_.progressTrees.size() != 1) {
        Fail(file, "-", "there must be exactly one progression tree");
        return;
    }
    const auto& entries = db_.progressTree().TableListWithIndexLabels;
    if (entries.empty()) Fail(file, "-", "the tree has no entries");
    if (entries.size() > size_t(KV_ProgressTree::MaxEntries))
        Fail(file, "-",
             std::to_string(entries.size()) + " entries, but each dragon keeps only " +
                 std::to_string(KV_ProgressTree::MaxEntries) + " collected flags");
    for (size_t i = 0; i < entries.size(); ++i) {
        const KV_ProgressReward& e = entries[i];
        std::string record = "tree entry " + std::to_string(i);
        // Together with the rising rule below, a first entry at 0 keeps each later threshold above
        // 0.
        if (i == 0 && e.progress != 0) Fail(file, record, "the first entry is the start of the track and must be at 0");
        // The comparison is strict, so thresholds 0, 50, 50 fail at index 2. Testing i > 0 first
        // keeps entries[i - 1] inside the list.
        if (i > 0 && e.progress <= entries[i - 1].progress)
            Fail(file, record,
                 "thresholds must rise: " + std::to_string(e.progress) + " does not exceed " +
                     std::to_string(entries[i - 1].progress));
        // Entry 0 is exempt, as it marks the start of the track. Quantities of other reward types
        // are not tested here.
        if (i > 0 && e.rewardType == RewardType::Crowns && e.quantity <= 0)
            Fail(file, record, "a crowns entry needs a quantity above 0");
        // A card exactly at its rank's threshold passes. Entries of rank Normal are skipped before
        // a threshold is looked up.
        if (e.rank != Rank::Normal && e.progress < KV_ProgressTree::RankThreshold(e.rank))
            Fail(file, record,
                 "the " + std::string(ToString(e.rank)) + " card lies below the " + std::string(ToString(e.rank)) +
                     " threshold");
    }
}

void KV_ContentValidator::CheckStore() {
    if (db_.crownsPacks.size() != size_t(CrownsPackCount))
        Fail(KV_ContentLoader::CrownsPacksFile, "-",
             std::to_string(db_.crownsPacks.size()) + " crowns packs, but the store and the save have six");
    for (size_t i = 0; i < db_.crownsPacks.size(); ++i) {
        // The label counts from 1 while the index counts from 0, so index 0 is reported as "crowns
        // pack 1".
        std::string record = "crowns pack " + std::to_string(i + 1);
        int32_t amount = db_.crownsPacks[i].amount;
        if (amount <= 0) Fail(KV_ContentLoader::CrownsPacksFile, record, "the amount must be above 0");
        // Two equal amounts fail as well: 100, 100 is refused at the second pack. This upholds the
        // smallest to largest order that the database declares for the list.
        if (i > 0 && amount <= db_.crownsPacks[i - 1].amount)
            Fail(KV_ContentLoader::CrownsPacksFile, record, "packs go from the smallest to the largest amount");
    }
    if (db_.nests.size() != size_t(NestCount))
        Fail(KV_ContentLoader::NestsFile, "-", std::to_string(db_.nests.size()) + " nests, but the save keeps ten");
    // Matching each id to its position also rules out duplicates, so no separate set is needed.
    // Ids 0, 2, 1 give two errors, for positions 1 and 2.
    for (size_t i = 0; i < db_.nests.size(); ++i)
        if (db_.nests[i].id != int32_t(i))
            Fail(KV_ContentLoader::NestsFile, Label("nest", db_.nests[i].id),
                 "nest ids must equal their index 0 to 9; position " + std::to_string(i) + " holds id " +
                     std::to_string(db_.nests[i].id));
    std::set<int32_t> daily;
    // The set gathers ids and not list entries, so an egg listed twice counts once: a pool with
    // ids 4, 4, 7 has only two different eggs and fails. Entries must not be null.
    for (const KV_Egg* egg : db_.dailyEggs) daily.insert(egg->id);
    if (daily.size() < 3)
        Fail(KV_ContentLoader::DailyEggsFile, "daily eggs",
             "the pool needs at least three different egg ids (the three daily offers differ)");
}

void KV_ContentValidator::CheckSounds() {
    const char* file = KV_ContentLoader::AudioClipsFile;
    std::set<std::string> seen;
    for (const KV_AudioClip& clip : db_.audioClips) {
        std::string record = "sound \"" + clip.name + "\"";
        // FindAudioClip returns the first record with a name, so a second one under the same name
        // could not be reached through it.
        if (!seen.insert(clip.name).second) Fail(file, record, "the name is used twice");
        if (clip.clips.empty()) Fail(file, record, "the sound needs at least one variant");
        // An empty list and an empty entry are separate rules: a list holding one empty text
        // passes the test above and fails here.
        for (const std::string& variant : clip.clips)
            if (variant.empty()) Fail(file, record, "a variant has no synthesiser name");
    }
    // With requestedNames off, the condition stops before the look-up and no missing name is
    // reported.
    for (std::string_view name : KV_RequestedNames::sounds)
        if (options_.requestedNames && !db_.FindAudioClip(name))
            Fail(file, "sound \"" + std::string(name) + "\"", "the game plays it, but no record has this name");
    // A missing record is not reported by this loop; it looks at the type only when the look-up
    // found a clip.
    for (std::string_view music : {Sound::PowerUpTheme, Sound::AC_Theme_Store})
        if (const KV_AudioClip* clip = db_.FindAudioClip(music); clip && clip->type != AudioClipType::BGM)
            Fail(file, "sound \"" + std::string(music) + "\"", "music must be a BGM sound");
}

void KV_ContentValidator::CheckEffects() {
    const char* file = KV_ContentLoader::EffectsFile;
    std::set<std::string> seen;
    for (const KV_ParticleEffect& e : db_.particleEffects) {
        std::string record = "effect \"" + e.name + "\"";
        if (!seen.insert(e.name).second) Fail(file, record, "the name is used twice");
        if (e.poolSize < 1) Fail(file, record, "a pool needs at least one emitter");
        // A count of 0 is accepted, but a duration of 0 is not.
        if (e.count < 0 || e.duration <= 0)
            Fail(file, record, "an effect needs a duration above 0 and a count of at least 0");
    }
    // Reports a missing effect under the file and record that name it, because that is where the
    // wrong name stands. The effects file appears only in the message text.
    auto need = [&](const std::string& name, const char* referrerFile, const std::string& referrer) {
        if (!db_.FindParticleEffect(name))
            Fail(referrerFile, referrer, "effect \"" + name + "\" does not exist in " + std::string(file));
    };
    // These names come from code and have no content record behind them, so the effects file
    // itself serves as the referrer.
    for (std::string_view name : KV_RequestedNames::effects)
        if (options_.requestedNames) need(std::string(name), file, "effect \"" + std::string(name) + "\"");
    // References from worlds, royals, chests and power-ups are checked whatever requestedNames
    // says, as they come from the content itself.
    for (const KV_World& w : db_.worlds)
        need(w.towerDestructionParticles, KV_ContentLoader::WorldsFile, Label("world", w.id));
    for (const KV_Royal& r : db_.royals) need(r.deathParticles, KV_ContentLoader::RoyalsFile, Label("royal", r.id));
    for (const KV_Chest& c : db_.chests)
        need(c.brokenChestParticles, KV_ContentLoader::ChestsFile, Label("chest", c.id));
    for (const KV_PowerUp& p : db_.powerUps)
        need(p.powerUpPickupParticles, KV_ContentLoader::PowerUpsFile, Label("power-up", p.id));
}
