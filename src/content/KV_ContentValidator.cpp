/*
 * Checks a loaded database against the rules of the game and collects each broken rule as an error
 * instead of stopping at the first. Validate runs the checks in a fixed order; they read the
 * shared database and add to one error list through Fail. The dragon, skill and egg checks are
 * here, and the skill rules table ties the first two together. RunContentValidation joins loading
 * and checking: the rules run only on content that loaded without errors, and its return value
 * tells whether any problem was found.
 */
#include "content/KV_ContentValidator.h"

#include <iostream>
#include <map>
#include <set>
#include <tuple>

#include "dragon/KV_SkillRules.h"
#include "content/KV_ContentLoader.h"

namespace {
// The two control types that count as flapping. CheckDragons uses this for skills whose rule needs
// flaps.
bool Flaps(ControllerType type) { return type == ControllerType::Tap || type == ControllerType::RTap; }
}  // namespace

std::string KV_ContentValidator::Label(const char* what, int32_t id) {
    return std::string(what) + " " + std::to_string(id);
}

// The database is kept by reference, so it must outlive the validator; the folder and the options
// are kept as own values.
KV_ContentValidator::KV_ContentValidator(const KV_Database& db, std::filesystem::path contentDir,
                                         KV_ValidationOptions options)
    : db_(db), contentDir_(std::move(contentDir)), options_(std::move(options)) {}

// Clearing first lets the same validator run again without repeating old errors. The order of the
// calls is the order of the report.
std::vector<KV_ContentError> KV_ContentValidator::Validate() {
    errors_.clear();
    CheckDragons();
    CheckSkills();
    CheckEggs();
    CheckPowerUps();
    CheckWorlds();
    CheckThemes();
    CheckRoyalsAndChests();
    CheckQuests();
    CheckProgressTree();
    CheckStore();
    CheckSounds();
    CheckEffects();
    if (options_.checkLocalization) CheckLocalization();
    if (options_.checkSprites) CheckSprites();
    return errors_;
}

void KV_ContentValidator::Fail(const std::string& file, const std::string& record, const std::string& rule) {
    errors_.push_back({file, record, rule});
}

bool KV_ContentValidator::SkillInUse(int32_t skillId) const {
    for (const KV_Dragon& d : db_.dragons)
        if (d.skill && d.skill->id == skillId) return true;
    return false;
}

void KV_ContentValidator::CheckDragons() {
    const char* file = KV_ContentLoader::DragonsFile;
    if (db_.dragons.empty()) Fail(file, "-", "there are no dragons");
    // Having fewer dragons than the save has room for is fine; only the 68th breaks this rule.
    if (db_.dragons.size() > size_t(SavedDragonCount))
        Fail(file, "-",
             std::to_string(db_.dragons.size()) + " dragons, but the save keeps room for " +
                 std::to_string(SavedDragonCount));
    // Maps a look, made of the upper flap picture and the red, green and blue of both colours, to
    // the first dragon that has it.
    std::map<std::tuple<std::string, float, float, float, float, float, float>, int32_t> looks;
    for (size_t i = 0; i < db_.dragons.size(); ++i) {
        const KV_Dragon& d = db_.dragons[i];
        std::string record = Label("dragon", d.id);
        // Ids must equal position plus one, which also rules out gaps and duplicates. With ids 1,
        // 2, 4 the third position expects 3 and fails, and so does each later dragon that is
        // shifted the same way.
        if (d.id != int32_t(i) + 1)
            Fail(file, record,
                 "ids must run 1, 2, 3 ... in list order: position " + std::to_string(i + 1) + " holds id " +
                     std::to_string(d.id));
        if (d.dragonUp.empty() || d.dragonDown.empty()) Fail(file, record, "both flap pictures are needed");
        if (d.horizontalSpeed <= 0 || d.verticalSpeed <= 0) Fail(file, record, "speeds must be above 0");
        if (d.gravity <= 0) Fail(file, record, "gravity must be above 0");
        // These two types travel to the touched point in a set time. By the formula in the
        // message, verticalSpeed 8 gives 0.2 s, while 10 gives 0 and fails.
        if ((d.controlType == ControllerType::GoToTap || d.controlType == ControllerType::Follow) &&
            d.MoveToTouchTime() <= 0.0f)
            Fail(file, record,
                 "a move-to-touch dragon needs verticalSpeed below 10 (it moves in 1 - verticalSpeed / 10 s)");
        if (d.tailTime <= 0 || d.tailMinVertexDistance <= 0)
            Fail(file, record, "the tail needs a positive time and vertex distance");
        if (d.skill) {
            const KV_SkillRule* rule = KV_SkillRules::Find(d.skill->id);
            // A skill with no entry in the rules table puts no demand on the control type.
            if (rule && rule->needsFlaps && !Flaps(d.controlType))
                Fail(file, record,
                     "skill " + std::to_string(d.skill->id) + " works through flaps, but a " +
                         std::string(ToString(d.controlType)) + " dragon never flaps");
        }
        auto look = std::make_tuple(d.dragonUp.path, d.primaryColor.r, d.primaryColor.g, d.primaryColor.b,
                                    d.secondaryColor.r, d.secondaryColor.g, d.secondaryColor.b);
        // emplace keeps the first owner of a look, so a third identical dragon is also reported
        // against the first one.
        auto [it, fresh] = looks.emplace(look, d.id);
        if (!fresh)
            Fail(file, record,
                 "looks exactly like dragon " + std::to_string(it->second) + " (same picture and colours)");
    }
}

// General rules apply to each skill; the ones after the table lookup only to skills whose effect
// has an entry in KV_SkillRules.
void KV_ContentValidator::CheckSkills() {
    const char* file = KV_ContentLoader::SkillsFile;
    std::set<int32_t> seen;
    for (const KV_Skill& s : db_.skills) {
        std::string record = Label("skill", s.id);
        if (!seen.insert(s.id).second) Fail(file, record, "the id is used twice");
        if (s.localizedName.empty() || s.localizedDescription.empty())
            Fail(file, record, "the skill needs a localized name and description");
        // Both ends of the cooldown range are tested, since either may be the smaller one. Skills
        // without a button are free to leave them at 0.
        if (s.isActive && (s.minValueCooldown <= 0 || s.maxValueCooldown <= 0))
            Fail(file, record, "a button skill needs a cooldown above 0 at every level");
        const KV_SkillRule* rule = KV_SkillRules::Find(s.id);
        if (!rule) continue;
        if (!rule->Accepts(s.activateCondition)) {
            std::string wanted;
            // Collects the names of the accepted conditions for the message. The enum values are
            // used directly as bits of the mask, so two set bits read as "A or B".
            for (const auto& entry : ActivateConditionNames)
                if ((rule->acceptedConditions & uint32_t(entry.value)) != 0)
                    wanted += (wanted.empty() ? "" : " or ") + std::string(entry.name);
            Fail(file, record,
                 "its effect never runs under " + std::string(ToString(s.activateCondition)) + "; it needs " + wanted);
        }
        if (rule->isActive != s.isActive)
            Fail(file, record,
                 rule->isActive ? "its effect is a button effect, so isActive must be true"
                                : "it has no button effect, so isActive must be false");
        // A 0 in this list stands for no power-up and is skipped; the same holds for forcedPowerUp
        // below.
        for (int32_t granted : rule->grantedPowerUps)
            if (granted != 0 && !db_.FindPowerUp(granted))
                Fail(file, record, "it grants power-up " + std::to_string(granted) + ", which does not exist");
        if (rule->forcedPowerUp != 0 && !db_.FindPowerUp(rule->forcedPowerUp))
            Fail(file, record, "it forces power-up " + std::to_string(rule->forcedPowerUp) + ", which does not exist");
    }
}

void KV_ContentValidator::CheckEggs() {
    const char* file = KV_ContentLoader::EggsFile;
    // The count must match exactly, unlike the dragons, where it is only an upper limit.
    if (db_.eggs.size() != size_t(EggCount))
        Fail(file, "-",
             std::to_string(db_.eggs.size()) + " eggs, but the game needs the " + std::to_string(EggCount) +
                 " eggs of the id table (1 to 6 by rarity, 7 to 13 by type)");
    for (size_t i = 0; i < db_.eggs.size(); ++i) {
        const KV_Egg& e = db_.eggs[i];
        std::string record = Label("egg", e.id);
        if (e.id != int32_t(i) + 1)
            Fail(file, record,
                 "ids must run 1, 2, 3 ... in list order: position " + std::to_string(i + 1) + " holds id " +
                     std::to_string(e.id));
        // Ids 1 to 6 map to rarity values 0 to 5, so egg 3 needs the pool with value 2 and
        // typePool All. The range test also keeps the enum casts in the message within those
        // values.
        if (e.id >= 1 && e.id <= 6 && (int32_t(e.rarityPool) != e.id - 1 || e.typePool != typeDragonPool::All))
            Fail(file, record,
                 "egg " + std::to_string(e.id) + " is the " + std::string(ToString(DragonRarity(e.id - 1))) +
                     " egg: rarityPool " + std::string(ToString(DragonRarity(e.id - 1))) + " and typePool All");
        // The type eggs follow at an offset of 7: egg 9 needs the type pool with value 2 and
        // rarityPool All. Ids outside 1 to 13 skip both tests but fail the position or the count
        // rule.
        if (e.id >= 7 && e.id <= 13 && (int32_t(e.typePool) != e.id - 7 || e.rarityPool != rarityDragonPool::All))
            Fail(file, record,
                 "egg " + std::to_string(e.id) + " is the " + std::string(ToString(DragonType(e.id - 7))) +
                     " egg: typePool " + std::string(ToString(DragonType(e.id - 7))) + " and rarityPool All");
        if (e.incubationTime < 0) Fail(file, record, "incubationTime must not be negative");
        // Catches pools that are set correctly but match no dragon in the list.
        if (e.Candidates().empty()) Fail(file, record, "no dragon can hatch from this egg");
    }
}

int RunContentValidation(const std::filesystem::path& contentDir, const std::filesystem::path& assetsDir) {
    KV_ContentLoader loader(contentDir);
    std::unique_ptr<KV_Database> db = loader.Load();
    std::vector<KV_ContentError> errors = loader.errors();
    // With load errors present the rules are skipped, so the report holds the loader's errors
    // alone. db is dereferenced only when there are none, here and in the summary below.
    if (errors.empty()) {
        // Only the picture folder is set; the other options keep their defaults, so all checks run
        // in full.
        KV_ValidationOptions options;
        options.assetsDir = assetsDir;
        errors = KV_ContentValidator(*db, contentDir, options).Validate();
    }
    for (const KV_ContentError& error : errors) std::cout << error.ToString() << "\n";
    if (errors.empty()) {
        std::cout << "content is sound: " << db->dragons.size() << " dragons, " << db->skills.size() << " skills, "
                  << db->eggs.size() << " eggs, " << db->worlds.size() << " worlds, " << db->themes.size()
                  << " themes\n";
        return 0;
    }
    std::cout << errors.size() << (errors.size() == 1 ? " problem" : " problems") << " in " << contentDir.string()
              << "\n";
    return 1;
}
