// The records of the dragon, collection, power-up, meta and presentation files.
#include "content/KV_ContentLoader.h"
#include "content/KV_ContentLoaderDetail.h"

namespace {
// Reads "id" first so that later errors name the record.
bool ReadId(KV_RecordReader& r, int32_t& id, const char* what) {
    // On failure the reader keeps its "entry i" label. The callers ignore the result and read the
    // remaining fields anyway, so one pass can report several problems of the same record.
    if (!r.Required("id", id)) return false;
    r.SetRecord(std::string(what) + " " + std::to_string(id));
    return true;
}
}  // namespace

// Sounds have no id; other records refer to them by name. This list must therefore be filled
// before any record that names a sound, such as a power-up.
void KV_ContentLoader::LoadAudioClips(KV_Database& db) {
    ForEachRecord(AudioClipsFile, "sound", [&](KV_RecordReader& r) {
        KV_AudioClip clip;
        if (r.Required("name", clip.name)) r.SetRecord("sound \"" + clip.name + "\"");
        r.Required("clips", clip.clips);
        r.Enum("type", clip.type, AudioClipTypeNames);
        // The record is stored even if a field failed. References to it by name can then still
        // resolve, so one bad field does not set off further errors in other files; the error list
        // is what marks the database as unusable.
        db.audioClips.push_back(std::move(clip));
    });
}

// Effects are labelled by name, as sounds are, because they have no id either. Until the name is
// read, an error carries the position instead, such as "effect entry 4", counted from 0.
void KV_ContentLoader::LoadEffects(KV_Database& db) {
    ForEachRecord(EffectsFile, "effect", [&](KV_RecordReader& r) {
        KV_ParticleEffect effect;
        if (r.Required("name", effect.name)) r.SetRecord("effect \"" + effect.name + "\"");
        r.Required("poolSize", effect.poolSize);
        r.Optional("looping", effect.looping);
        r.Required("preset", effect.preset);
        r.Required("sprite", effect.sprite);
        r.Required("count", effect.count);
        r.Required("duration", effect.duration);
        r.Required("radius", effect.radius);
        r.Required("primaryColor", effect.primaryColor);
        r.Required("secondaryColor", effect.secondaryColor);
        db.particleEffects.push_back(std::move(effect));
    });
}

// Runs before the dragons, each of which keeps a pointer to its skill in this list. Adding skills
// later could move the vector's storage and leave those pointers dangling.
void KV_ContentLoader::LoadSkills(KV_Database& db) {
    ForEachRecord(SkillsFile, "skill", [&](KV_RecordReader& r) {
        KV_Skill s;
        ReadId(r, s.id, "skill");
        r.Required("name", s.name);
        r.Required("description", s.description);
        r.Required("localizedName", s.localizedName);
        r.Required("localizedDescription", s.localizedDescription);
        r.Optional("hasPrimaryValueModifiers", s.hasPrimaryValueModifiers);
        r.Optional("prefixValuePrimary", s.prefixValuePrimary);
        r.Optional("suffixValuePrimary", s.suffixValuePrimary);
        r.Optional("hasSecondaryValueModifiers", s.hasSecondaryValueModifiers);
        r.Optional("prefixValueSecondary", s.prefixValueSecondary);
        r.Optional("suffixValueSecondary", s.suffixValueSecondary);
        r.Required("minValuePrimary", s.minValuePrimary);
        r.Required("maxValuePrimary", s.maxValuePrimary);
        r.Optional("minValueSecondary", s.minValueSecondary);
        r.Optional("maxValueSecondary", s.maxValueSecondary);
        r.Optional("isActive", s.isActive);
        r.Optional("minValueCooldown", s.minValueCooldown);
        r.Optional("maxValueCooldown", s.maxValueCooldown);
        r.Enum("activateCondition", s.activateCondition, ActivateConditionNames);
        r.Required("icon", s.icon);
        r.Optional("isProgrammed", s.isProgrammed);
        r.Optional("increaseRoyalAppearenceChance", s.increaseRoyalAppearenceChance);
        r.Optional("increaseChestAppearenceChance", s.increaseChestAppearenceChance);
        r.Optional("increaseEggAppearenceChance", s.increaseEggAppearenceChance);
        r.Optional("increasePowerUpAppearenceChance", s.increasePowerUpAppearenceChance);
        r.Optional("increasePortalAppearenceChance", s.increasePortalAppearenceChance);
        db.skills.push_back(std::move(s));
    });
}

// The order of the reads matters for the tail: its type and size come first, then the defaults set
// from code, then the optional fields that may replace them. The skill is resolved against the
// list loaded earlier.
void KV_ContentLoader::LoadDragons(KV_Database& db) {
    ForEachRecord(DragonsFile, "dragon", [&](KV_RecordReader& r) {
        KV_Dragon d;
        ReadId(r, d.id, "dragon");
        r.Required("name", d.name);
        r.Enum("type", d.type, DragonTypeNames);
        r.Enum("rarity", d.rarity, DragonRarityNames);
        r.Enum("controlType", d.controlType, ControllerTypeNames);
        r.Required("horizontalSpeed", d.horizontalSpeed);
        r.Required("verticalSpeed", d.verticalSpeed);
        r.Optional("gravity", d.gravity);
        r.Optional("canRotate", d.canRotate);
        r.Optional("qForward", d.qForward);
        r.Optional("qDown", d.qDown);
        r.Required("description", d.description);
        r.Required("localizedDescription", d.localizedDescription);
        r.Required("dragonUp", d.dragonUp);
        r.Required("dragonDown", d.dragonDown);
        r.Required("isWinged", d.isWinged);
        r.Required("primaryColor", d.primaryColor);
        r.Required("secondaryColor", d.secondaryColor);
        r.Required("tailPosition", d.tailPosition);
        r.Enum("tailType", d.tailType, TailTypeNames);
        d.SetTailShape();  // the table of the tail type, unless the record draws its own
        r.Optional("tailShape", d.tailShape);
        r.Required("tailColor", d.tailColor);
        r.Enum("tailSize", d.tailSize, TailSizeNames);
        // Comes after the tail size is read and before the optional "tailTime". Placed any later,
        // it could overwrite the time given by the record.
        d.SetTailTime();
        r.Optional("tailTime", d.tailTime);
        r.Optional("tailMinVertexDistance", d.tailMinVertexDistance);
        // Stays null when the id is missing or matches no skill. The dragon is still added to the
        // list, so code that walks the dragons of a failed load may meet a null skill.
        d.skill = ReadRef(r, "skill", db.skills, "skill");
        r.Required("skillColor", d.skillColor);
        db.dragons.push_back(std::move(d));
    });
}

void KV_ContentLoader::LoadEggs(KV_Database& db) {
    ForEachRecord(EggsFile, "egg", [&](KV_RecordReader& r) {
        KV_Egg e;
        ReadId(r, e.id, "egg");
        r.Required("sortId", e.sortId);
        r.Required("name", e.name);
        r.Required("incubationTime", e.incubationTime);
        r.Required("shopIcon", e.shopIcon);
        // Each egg keeps the plain address of the database being filled and does not own it. The
        // database must outlive its eggs and stay where it is; copying or moving it would leave
        // the eggs pointing at the old object.
        e.database = &db;
        // Each pool is read with its own name table. Besides the single rarities and types, both
        // tables accept "All".
        r.Enum("rarityPool", e.rarityPool, RarityDragonPoolNames);
        r.Enum("typePool", e.typePool, TypeDragonPoolNames);
        r.Required("material", e.material);
        r.Optional("eggScale", e.eggScale);
        db.eggs.push_back(std::move(e));
    });
}

void KV_ContentLoader::LoadPowerUps(KV_Database& db) {
    ForEachRecord(PowerUpsFile, "power-up", [&](KV_RecordReader& r) {
        KV_PowerUp p;
        ReadId(r, p.id, "power-up");
        r.Required("name", p.name);
        r.Required("description", p.description);
        r.Required("chance", p.chance);
        r.Required("sprite", p.sprite);
        r.Required("primaryColor", p.primaryColor);
        r.Required("secondaryColor", p.secondaryColor);
        r.Required("dramaticBackgroundColor", p.dramaticBackgroundColor);
        r.Optional("isActive", p.isActive);
        r.Optional("isPassive", p.isPassive);
        r.Required("duration", p.duration);
        r.Optional("radius", p.radius);
        r.Required("power", p.power);
        r.Optional("ticks", p.ticks);
        r.Optional("newCameraOrthographicSize", p.newCameraOrthographicSize);
        r.Optional("newTimeScale", p.newTimeScale);
        r.Optional("givesExtraLife", p.givesExtraLife);
        r.Optional("givesExtraShield", p.givesExtraShield);
        // The three sounds may be left out, which gives null without an error, so code that plays
        // them must expect null. A misspelt name is still reported.
        p.powerUpPickUpSound = ReadClip(r, "powerUpPickUpSound", db, false);
        p.powerUpActiveSound = ReadClip(r, "powerUpActiveSound", db, false);
        p.powerUpDestroySound = ReadClip(r, "powerUpDestroySound", db, false);
        r.Required("powerUpPickupParticles", p.powerUpPickupParticles);
        db.powerUps.push_back(std::move(p));
    });
}

void KV_ContentLoader::LoadCrownsPacks(KV_Database& db) {
    // Packs carry no id, so they are numbered from 1 in the order read. The number follows the
    // place in the database list: "crowns pack 3" is element 2. An entry that is not an object
    // gets no number, because the parser is not run for it.
    int index = 0;
    ForEachRecord(CrownsPacksFile, "crowns pack", [&](KV_RecordReader& r) {
        r.SetRecord("crowns pack " + std::to_string(++index));
        KV_CrownsPack pack;
        r.Required("shopIcon", pack.shopIcon);
        r.Required("amount", pack.amount);
        db.crownsPacks.push_back(std::move(pack));
    });
}

// Only the id comes from the file; the nest's other members keep the values they are constructed
// with.
void KV_ContentLoader::LoadNests(KV_Database& db) {
    ForEachRecord(NestsFile, "nest", [&](KV_RecordReader& r) {
        KV_Nest nest;
        ReadId(r, nest.id, "nest");
        db.nests.push_back(nest);
    });
}

void KV_ContentLoader::LoadQuests(KV_Database& db) {
    ForEachRecord(QuestsFile, "quest", [&](KV_RecordReader& r) {
        KV_Quest q;
        ReadId(r, q.id, "quest");
        r.Required("localizedDescription", q.localizedDescription);
        r.Enum("type", q.type, QuestTypeNames);
        r.Required("icon", q.icon);
        // All the objectives of a quest arrive as one field, so a fault in it is reported against
        // the quest as a whole.
        r.Required("objectivesByDifficulty", q.objectivesByDifficulty);
        db.quests.push_back(std::move(q));
    });
}

// This file holds one object with a list inside, not a list of records, so the shared record loop
// does not fit. The same steps are done by hand: one reader for the outer object and another for
// each entry, each finished separately so that unknown fields are reported at both levels.
void KV_ContentLoader::LoadProgressTree(KV_Database& db) {
    Json root;
    if (!ReadFile(ProgressTreeFile, root)) return;
    KV_RecordReader tree(root, ProgressTreeFile, "progression tree", errors_);
    if (!tree.RequireObject()) return;
    KV_ProgressTree result;
    const Json* entries = tree.Raw("TableListWithIndexLabels");
    if (!entries || !entries->is_array()) {
        tree.Fail("field \"TableListWithIndexLabels\" must be a list of entries");
    } else {
        for (size_t i = 0; i < entries->size(); ++i) {
            KV_RecordReader r((*entries)[i], ProgressTreeFile, "tree entry " + std::to_string(i), errors_);
            // A malformed entry is dropped and the others move up, so an entry's index in the
            // result can be lower than the one in the error label.
            if (!r.RequireObject()) continue;
            KV_ProgressReward reward;
            r.Required("progress", reward.progress);
            r.Enum("rewardType", reward.rewardType, RewardTypeNames);
            r.Optional("quantity", reward.quantity);
            r.Enum("rank", reward.rank, RankNames, false);
            r.Finish();
            result.TableListWithIndexLabels.push_back(reward);
        }
    }
    tree.Finish();
    // Reached even when the list of entries was missing or of the wrong kind, which stores an
    // empty tree. Only an unreadable file or an outer value that is not an object leaves the
    // database without one.
    db.progressTrees.push_back(std::move(result));
}

void KV_ContentLoader::LoadDailyEggs(KV_Database& db) {
    Json root;
    if (!ReadFile(DailyEggsFile, root)) return;
    // The file is a bare list of egg ids, while the reader looks fields up by key. Wrapping it
    // turns [1, 4] into an object whose "dailyEggs" is [1, 4], so the usual reference lookup and
    // its error texts can be used.
    const Json wrapped = Json::object({{"dailyEggs", root}});
    KV_RecordReader r(wrapped, DailyEggsFile, "daily eggs", errors_);
    // The pointers lead into the egg list, which must be complete by now. File order is kept, and
    // an id listed twice appears twice.
    db.dailyEggs = ReadRefs(r, "dailyEggs", db.eggs, "egg");
}
